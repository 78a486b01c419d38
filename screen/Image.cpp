#include "screen/Image.h"

#include <QPainter>

#include <numeric>

TImage::TImage(QWidget* Parent, int Left, int Top, int Width, int Height) : QWidget(Parent)
{
    setGeometry(Left, Top, Width, Height);
}

QSize TImage::PictureSize() const
{
    return PictureDeviceSize(size(), devicePixelRatioF());
}

void TImage::SetPicture(const QImage& Picture)
{
    FPicture = Picture;
    if (width() > 0)
        FPicture.setDevicePixelRatio(qreal(Picture.width()) / width());
    update();
}

void TImage::paintEvent(QPaintEvent*)
{
    QPainter Painter(this);
    Painter.drawImage(QPoint(0, 0), FPicture);
}

QSize PictureDeviceSize(QSize LogicalSize, qreal DevicePixelRatio)
{
    // The largest common unit of width and height, scaled to a whole number of device pixels:
    // 600 × 400 is 3 × 2 units of 200, 250 device pixels each at 1.25.
    const int Unit = std::gcd(LogicalSize.width(), LogicalSize.height());
    if (Unit == 0)
        return LogicalSize;
    const int DeviceUnit = qMax(1, qRound(Unit * DevicePixelRatio));
    return QSize(LogicalSize.width() / Unit * DeviceUnit, LogicalSize.height() / Unit * DeviceUnit);
}
