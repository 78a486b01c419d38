#include "raster/Polyline.h"

#include "raster/SegmentCells.h"

namespace Raster {

void DrawPolyline(TBitRaster& Outline, std::span<const PolygonLibrary::TPoint> Points)
{
    for (std::size_t i = 1; i < Points.size(); ++i)
        ForEachSegmentCell(Points[i - 1], Points[i], Outline.Width(), Outline.Height(),
                           [&Outline](std::int32_t X, std::int32_t Y) { Outline.Set(X, Y); });
}

} // namespace Raster
