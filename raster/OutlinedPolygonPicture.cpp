#include "raster/OutlinedPolygonPicture.h"

#include "raster/OutsideFill.h"
#include "raster/Polyline.h"
#include "raster/RegionRaster.h"

namespace Raster {

void PaintOutlinedPolygon(const TCellRaster<std::uint32_t>& Picture, std::span<const PolygonLibrary::TPoint> Points,
                          std::uint32_t Background, std::uint32_t Outline, std::uint32_t Outside)
{
    if (Picture.Width <= 0 || Picture.Height <= 0)
        return;
    TRegionRaster Cells(Picture.Width, Picture.Height);
    DrawPolyline(Cells, Points);
    // With the outline in the background colour every cell is a border cell and the fill stops at once.
    if (Background != Outline)
        FillOutside(Cells);

    for (std::int32_t Y = 0; Y < Picture.Height; ++Y) {
        std::uint32_t* Row = Picture.Row(Y);
        const std::uint64_t* OutlineRow = Cells.OutlineRow(Y);
        const std::uint64_t* OutsideRow = Cells.OutsideRow(Y);
        for (std::int32_t X = 0; X < Picture.Width; ++X) {
            const std::uint64_t Bit = std::uint64_t{1} << (X & 63);
            const std::size_t w = static_cast<std::size_t>(X) >> 6;
            Row[X] = (OutlineRow[w] & Bit) ? Outline : (OutsideRow[w] & Bit) ? Outside : Background;
        }
    }
}

} // namespace Raster
