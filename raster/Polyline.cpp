#include "raster/Polyline.h"

#include "geometry/CoordinateMapping.h"
#include "raster/SegmentCells.h"

#include <algorithm>
#include <array>
#include <iterator>

namespace RasterArea {

namespace {

using PolygonLibrary::TPoint;
using PolygonLibrary::TRealPoint;

class TOutline {
public:
    explicit TOutline(TRegionRaster& Cells) : FCells(Cells) {}

    void Segment(TPoint From, TPoint To)
    {
        // A fine polygon maps many vertices onto the cell of the one before; such a segment draws nothing.
        if (From == To)
            return;
        ForEachSegmentCell(From, To, FCells.Width(), FCells.Height(),
                           [this](std::int32_t X, std::int32_t Y) { FNewCells += FCells.SetOutline(X, Y); });
    }

    std::int64_t NewCells() const noexcept { return FNewCells; }

private:
    TRegionRaster& FCells;
    std::int64_t FNewCells = 0;
};

// The vertices are mapped a block at a time, first all in double arithmetic in one pass of
// vector operations; only a block with an undecided coordinate is mapped again one coordinate
// after the other, so that the first failing one raises.
constexpr std::size_t BlockSize = 256;

void MapBlock(std::span<const TRealPoint> Vertices, double xMin, double xScale, double yMin, double yScale,
              std::array<TPoint, BlockSize>& Points)
{
    using namespace PolygonLibrary;
    const TCoordinatePair Origin{xMin, yMin};
    const TCoordinatePair Scale{xScale, yScale};
    std::array<TCoordinatePair, BlockSize> Whole;
    TDecidedPair Decided = ~TDecidedPair{};
    for (std::size_t i = 0; i < Vertices.size(); ++i)
        Decided &= MapPairQuickly(Vertices[i], Origin, Scale, Whole[i]);
    if ((Decided[0] & Decided[1]) < 0) {
        for (std::size_t i = 0; i < Vertices.size(); ++i)
            Points[i] = DecidedCell(Whole[i]);
        return;
    }
    for (std::size_t i = 0; i < Vertices.size(); ++i)
        Points[i] = MapPoint(Vertices[i], xMin, xScale, yMin, yScale);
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
                                double xScale, double yMin, double yScale)
{
    PolygonLibrary::CheckHigh(std::ssize(Polygon) - 1);
    TOutline Outline(Cells);
    std::array<TPoint, BlockSize> Points;
    TPoint Last{};
    for (std::size_t Start = 0; Start < Polygon.size(); Start += BlockSize) {
        const std::span<const TRealPoint> Block = Polygon.subspan(Start, std::min(BlockSize, Polygon.size() - Start));
        MapBlock(Block, xMin, xScale, yMin, yScale, Points);
        std::size_t i = 0;
        if (Start == 0)
            Last = Points[i++];
        for (; i < Block.size(); ++i) {
            Outline.Segment(Last, Points[i]);
            Last = Points[i];
        }
    }
    return Outline.NewCells();
}

} // namespace RasterArea
