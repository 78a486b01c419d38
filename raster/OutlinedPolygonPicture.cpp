#include "raster/OutlinedPolygonPicture.h"

#include "raster/OutsideFill.h"
#include "raster/Polyline.h"
#include "raster/RegionRaster.h"

#include <algorithm>
#include <bit>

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

    // Nearly every word of a row lies wholly outside or wholly enclosed, so it is painted as one
    // run of 64 cells; only the few words that the outline crosses go cell by cell.
    const std::size_t Words = Cells.WordsPerRow();
    for (std::int32_t Y = 0; Y < Picture.Height; ++Y) {
        std::uint32_t* Row = Picture.Row(Y);
        const std::uint64_t* OutlineRow = Cells.OutlineRow(Y);
        const std::uint64_t* OutsideRow = Cells.OutsideRow(Y);
        for (std::size_t w = 0; w < Words; ++w) {
            std::uint32_t* Run = Row + w * 64;
            const std::uint64_t Columns = w + 1 < Words ? ~std::uint64_t{0} : Cells.LastWordMask();
            const int Count = std::popcount(Columns);
            const std::uint64_t OutlineBits = OutlineRow[w];
            const std::uint64_t OutsideBits = OutsideRow[w];
            if (OutlineBits == 0 && (OutsideBits == 0 || OutsideBits == Columns)) {
                std::fill_n(Run, Count, OutsideBits == 0 ? Background : Outside);
                continue;
            }
            for (int Bit = 0; Bit < Count; ++Bit)
                Run[Bit] = ((OutlineBits >> Bit) & 1) ? Outline : ((OutsideBits >> Bit) & 1) ? Outside : Background;
        }
    }
}

} // namespace Raster
