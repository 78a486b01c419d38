// The picture control: keeps its own copy of the picture handed to it and shows it from its
// top-left corner, neither stretched nor centred. The picture is drawn at the screen's device
// pixels, so on a HiDPI screen it is as sharp as the screen allows.
#pragma once

#include <QImage>
#include <QWidget>

class TImage : public QWidget {
    Q_OBJECT

public:
    TImage(QWidget* Parent, int Left, int Top, int Width, int Height);

    // The size in device pixels that a picture for this control has.
    QSize PictureSize() const;
    void SetPicture(const QImage& Picture);
    const QImage& Picture() const { return FPicture; }

protected:
    void paintEvent(QPaintEvent* Event) override;

private:
    QImage FPicture;
};

// About LogicalSize × DevicePixelRatio, with exactly the aspect of LogicalSize: every view
// window follows from the picture's width over its height, so the report texts stay the same
// at every ratio. At ratio 1 it is LogicalSize.
QSize PictureDeviceSize(QSize LogicalSize, qreal DevicePixelRatio);
