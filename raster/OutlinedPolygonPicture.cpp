#include "raster/OutlinedPolygonPicture.h"

#include "raster/OutsideFill.h"
#include "raster/Polyline.h"
#include "raster/RegionRaster.h"

#include <algorithm>
#include <bit>

namespace RasterArea {

namespace {

// A word that the outline crosses holds a few runs of one kind of cell each; the run starting at
// a cell is as long as the trailing ones of its kind's bits shifted down to that cell.
void PaintMixedWord(std::uint32_t* Run, int Count, std::uint64_t OutlineBits, std::uint64_t OutsideBits,
                    std::uint32_t Background, std::uint32_t Outline, std::uint32_t Outside)
{
    const std::uint64_t OutsideOnly = OutsideBits & ~OutlineBits;
    for (int Bit = 0; Bit < Count;) {
        const std::uint64_t OnOutline = OutlineBits >> Bit;
        const std::uint64_t OnOutside = OutsideOnly >> Bit;
        std::uint64_t SameKind;
        std::uint32_t Colour;
        if (OnOutline & 1) {
            SameKind = OnOutline;
            Colour = Outline;
        } else if (OnOutside & 1) {
            SameKind = OnOutside;
            Colour = Outside;
        } else {
            SameKind = ~(OnOutline | OnOutside);
            Colour = Background;
        }
        const int End = std::min(Count, Bit + std::countr_zero(~SameKind));
        std::fill(Run + Bit, Run + End, Colour);
        Bit = End;
    }
}

} // namespace

void PaintOutlinedPolygon(const TCellRaster<std::uint32_t>& Picture, std::span<const PolygonLibrary::TPoint> Points,
                          std::uint32_t Background, std::uint32_t Outline, std::uint32_t Outside)
{
    if (Picture.Width <= 0 || Picture.Height <= 0)
        return;
    TRegionRaster Cells(Picture.Width, Picture.Height);
    DrawPolyline(Cells, Points);
    FillOutside(Cells);

    // Nearly every word of a row lies wholly outside or wholly enclosed, so it is painted as one
    // run of 64 cells; only the few words that the outline crosses go cell by cell: about 4 µs of
    // the triangle's display of 51 µs (8 %, bench_display). A fault shows in
    // OutlinedPolygonPictureRows.
    const std::size_t Words = Cells.WordsPerRow();
    for (std::int32_t Y = 0; Y < Picture.Height; ++Y) {
        std::uint32_t* Row = Picture.Row(Y);
        const std::uint64_t* OutlineRow = Cells.OutlineRow(Y);
        const std::uint64_t* OutsideRow = Cells.OutsideRow(Y);
        for (std::size_t w = 0; w < Words; ++w) {
            std::uint32_t* Run = Row + w * 64;
            const bool LastWord = w + 1 == Words;
            const std::uint64_t Columns = LastWord ? Cells.LastWordMask() : ~std::uint64_t{0};
            const int Count = LastWord ? Picture.Width - static_cast<int>(w * 64) : 64;
            const std::uint64_t OutlineBits = OutlineRow[w];
            const std::uint64_t OutsideBits = OutsideRow[w];
            if (OutlineBits == 0 && (OutsideBits == 0 || OutsideBits == Columns)) {
                std::fill_n(Run, Count, OutsideBits == 0 ? Background : Outside);
                continue;
            }
            PaintMixedWord(Run, Count, OutlineBits, OutsideBits, Background, Outline, Outside);
        }
    }
}

} // namespace RasterArea
