// The picture control: keeps its own copy of the picture handed to it and shows it from its
// top-left corner, one picture pixel per logical pixel, neither stretched nor centred.
#pragma once

#include <QImage>
#include <QWidget>

class TImage : public QWidget {
    Q_OBJECT

public:
    TImage(QWidget* Parent, int Left, int Top, int Width, int Height);

    void SetPicture(const QImage& Picture);
    const QImage& Picture() const { return FPicture; }

protected:
    void paintEvent(QPaintEvent* Event) override;

private:
    QImage FPicture;
};
