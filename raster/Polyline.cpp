#include "raster/Polyline.h"

#include "geometry/CoordinateMapping.h"
#include "raster/SegmentCells.h"

#include <array>
#include <bit>
#include <cstdint>
#include <iterator>

namespace RasterArea {

namespace {

using PolygonLibrary::MappingBlockSize;
using PolygonLibrary::TPoint;
using PolygonLibrary::TRealPoint;

// A place on the outline as a word and a bit: a step moves the bit, or the word by one or by a
// row, in place of a row's address multiplied out per cell: about 4 µs of non-convex 2's display
// of 84 µs (5 %, bench_display). The index is unsigned, so the step past a segment's last cell may
// leave the raster without leaving the arithmetic's range. A fault in a step shows in the random
// outlines of OutsideRegion and PixelCountAreaAgainstByteRaster.
class TOutlineCursor {
public:
    TOutlineCursor(TRegionRaster& Cells, TPoint Cell)
        : FWords(Cells.OutlineRow(0)), FRowStride(2 * Cells.WordsPerRow())
    {
        Start(Cell.X, Cell.Y);
    }

    void Start(std::int32_t X, std::int32_t Y) noexcept
    {
        FIndex = static_cast<std::size_t>(Y) * FRowStride + (static_cast<std::size_t>(X) >> 6);
        FBit = std::uint64_t{1} << (X & 63);
    }
    // Puts the cell on the outline; answers 1 when it was not on it before, else 0.
    int Mark() noexcept
    {
        const int WasOff = (FWords[FIndex] & FBit) == 0;
        FWords[FIndex] |= FBit;
        FNewCells += WasOff;
        return WasOff;
    }
    void StepX(std::int32_t Step) noexcept
    {
        if (Step > 0) {
            FBit = std::rotl(FBit, 1);
            FIndex += FBit & 1;
        } else {
            FBit = std::rotr(FBit, 1);
            FIndex -= FBit >> 63;
        }
    }
    void StepY(std::int32_t Step) noexcept { FIndex += Step > 0 ? FRowStride : 0 - FRowStride; }

    std::int64_t NewCells() const noexcept { return FNewCells; }

private:
    std::uint64_t* const FWords;
    const std::size_t FRowStride;
    std::size_t FIndex = 0;
    std::uint64_t FBit = 0;
    std::int64_t FNewCells = 0;
};

class TOutline {
public:
    explicit TOutline(TRegionRaster& Cells) : FCells(Cells) {}

    void Segment(TPoint From, TPoint To)
    {
        // A fine polygon maps many vertices onto the cell of the one before; such a segment draws nothing.
        if (From == To)
            return;
        // A step to a neighbouring cell draws its start cell alone, without the segment walk: most
        // segments of a fine polygon are such steps, and a typed N = 4096 takes 270 µs in place of
        // 305 (11 %, bench_display). A fault shows in PolylineOneCellSteps and
        // DrawMappedPolylineWalks.
        const std::int64_t dx = std::int64_t{To.X} - From.X;
        const std::int64_t dy = std::int64_t{To.Y} - From.Y;
        if (static_cast<std::uint64_t>(dx + 1) <= 2 && static_cast<std::uint64_t>(dy + 1) <= 2) {
            if (static_cast<std::uint32_t>(From.X) < static_cast<std::uint32_t>(FCells.Width()) &&
                static_cast<std::uint32_t>(From.Y) < static_cast<std::uint32_t>(FCells.Height()))
                FNewCells += TOutlineCursor(FCells, From).Mark();
            return;
        }
        FNewCells += WalkSegmentCells(From, To, FCells.Width(), FCells.Height(), TOutlineCursor(FCells, From)).NewCells();
    }

    std::int64_t NewCells() const noexcept { return FNewCells; }

private:
    TRegionRaster& FCells;
    std::int64_t FNewCells = 0;
};

// The outline through the cells of a list of vertices, one vertex at a time.
class TVertexPath {
public:
    TVertexPath(TOutline& Outline, TPoint First) : FOutline(Outline), FLast(First) {}

    // Most vertices of a fine polygon share the cell of the one before; the cells are compared whole.
    void LineTo(TPoint Cell)
    {
        if (std::bit_cast<std::uint64_t>(Cell) == std::bit_cast<std::uint64_t>(FLast))
            return;
        FOutline.Segment(FLast, Cell);
        FLast = Cell;
    }

private:
    TOutline& FOutline;
    TPoint FLast;
};

// A block's points are mapped first and drawn after: the quick mapping's are known only once the
// whole block is judged. Keeping only the cells where the path moves, with no branch per vertex,
// saved about 10 µs of the 65536-gon's estimate, 0.35 % of a typed N = 65536: too little for a
// second test for repeated cells beside LineTo's.
void DrawBlock(std::span<const TRealPoint> Vertices, double xMin, double xScale, double yMin, double yScale,
               PolygonLibrary::TMapping Mapping, TVertexPath& Path)
{
    std::array<TPoint, MappingBlockSize> Cells;
    PolygonLibrary::MapBlock(Vertices, xMin, xScale, yMin, yScale, Mapping, Cells.data());
    for (std::size_t i = 0; i < Vertices.size(); ++i)
        Path.LineTo(Cells[i]);
}

} // namespace

std::int64_t DrawPolyline(TRegionRaster& Cells, std::span<const PolygonLibrary::TPoint> Points)
{
    TOutline Outline(Cells);
    for (std::size_t i = 1; i < Points.size(); ++i)
        Outline.Segment(Points[i - 1], Points[i]);
    return Outline.NewCells();
}

std::int64_t DrawMappedPolyline(TRegionRaster& Cells, std::span<const TRealPoint> Polygon, double xMin,
                                double xScale, double yMin, double yScale, PolygonLibrary::TMapping Mapping)
{
    PolygonLibrary::CheckHigh(std::ssize(Polygon) - 1);
    TOutline Outline(Cells);
    if (Polygon.empty())
        return 0;
    // The first vertex is mapped first; mapped again in its block, it draws nothing.
    TVertexPath Path(Outline, PolygonLibrary::MapPointExtended(Polygon[0], xMin, xScale, yMin, yScale));
    PolygonLibrary::ForEachMappingBlock(Polygon, [&](std::span<const TRealPoint> Block) {
        DrawBlock(Block, xMin, xScale, yMin, yScale, Mapping, Path);
    });
    return Outline.NewCells();
}

} // namespace RasterArea
