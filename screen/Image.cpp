#include "screen/Image.h"

#include <QPainter>

TImage::TImage(QWidget* Parent, int Left, int Top, int Width, int Height) : QWidget(Parent)
{
    setGeometry(Left, Top, Width, Height);
}

void TImage::SetPicture(const QImage& Picture)
{
    FPicture = Picture;
    update();
}

void TImage::paintEvent(QPaintEvent*)
{
    QPainter Painter(this);
    Painter.drawImage(QPoint(0, 0), FPicture);
}
