#include "screen/CentroidCross.h"

#include "raster/PictureColours.h"

void DrawCentroidCross(QPainter& Painter, PolygonLibrary::TPoint Centre, std::int32_t Arm)
{
    // Flat caps end each stroke at the given points; a two-pixel stroke covers the pixel row or
    // column on each side of the centre line, so the cross spans Cx - 1 .. Cx and Cy - 1 .. Cy.
    Painter.setPen(QPen(QColor::fromRgb(RasterArea::clBlue), 2, Qt::SolidLine, Qt::FlatCap));
    Painter.drawLine(QPoint(Centre.X, Centre.Y - Arm), QPoint(Centre.X, Centre.Y + Arm));
    Painter.drawLine(QPoint(Centre.X - Arm, Centre.Y), QPoint(Centre.X + Arm, Centre.Y));
}
