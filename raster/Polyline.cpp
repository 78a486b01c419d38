#include "raster/Polyline.h"

#include "raster/SegmentCells.h"

namespace RasterArea {

std::int64_t DrawPolyline(TRegionRaster& Cells, std::span<const PolygonLibrary::TPoint> Points)
{
    std::int64_t NewCells = 0;
    for (std::size_t i = 1; i < Points.size(); ++i) {
        const PolygonLibrary::TPoint From = Points[i - 1];
        const PolygonLibrary::TPoint To = Points[i];
        // A fine polygon maps many vertices onto the cell of the one before; such a segment draws nothing.
        if (From.X == To.X && From.Y == To.Y)
            continue;
        ForEachSegmentCell(From, To, Cells.Width(), Cells.Height(),
                           [&](std::int32_t X, std::int32_t Y) { NewCells += Cells.SetOutline(X, Y); });
    }
    return NewCells;
}

} // namespace RasterArea
