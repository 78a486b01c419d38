#include "screen/CentroidCross.h"

#include "raster/PictureColours.h"
#include "runtime/IntegerMath.h"

void DrawCentroidCross(QPainter& Painter, PolygonLibrary::TPoint Centre, std::int32_t Arm)
{
    // A centroid far outside the picture can lie within Arm of the 32-bit range.
    const std::int32_t Top = RunTime::CheckedSub(Centre.Y, Arm);
    const std::int32_t Bottom = RunTime::CheckedAdd(Centre.Y, Arm);
    const std::int32_t Left = RunTime::CheckedSub(Centre.X, Arm);
    const std::int32_t Right = RunTime::CheckedAdd(Centre.X, Arm);
    // Flat caps end each stroke at the given points; a two-pixel stroke covers the pixel row or
    // column on each side of the centre line, so the cross spans Cx - 1 .. Cx and Cy - 1 .. Cy.
    Painter.setPen(QPen(QColor::fromRgb(RasterArea::clBlue), 2, Qt::SolidLine, Qt::FlatCap));
    Painter.drawLine(QPoint(Centre.X, Top), QPoint(Centre.X, Bottom));
    Painter.drawLine(QPoint(Left, Centre.Y), QPoint(Right, Centre.Y));
}
