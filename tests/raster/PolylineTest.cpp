#include "raster/Polyline.h"

#include "geometry/CoordinateMapping.h"
#include "raster/RegionRaster.h"
#include "tests/geometry/Mappings.h"
#include "tests/raster/ReferenceRaster.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

namespace {

using PolygonLibrary::TMapping;
using PolygonLibrary::TPoint;
using PolygonLibrary::TRealPoint;

// Every word of the raster: each row's outline words, then its outside words.
std::vector<std::uint64_t> AllWords(const RasterArea::TRegionRaster& Raster)
{
    const std::uint64_t* First = Raster.OutlineRow(0);
    return {First, First + 2 * Raster.WordsPerRow() * static_cast<std::size_t>(Raster.Height())};
}

// The words of a raster whose outline holds exactly the given cells and whose outside is empty.
std::vector<std::uint64_t> WordsWithOutline(std::int32_t Width, std::int32_t Height, const std::vector<TPoint>& Cells)
{
    const std::size_t WordsPerRow = (static_cast<std::size_t>(Width) + 63) / 64;
    std::vector<std::uint64_t> Words(2 * WordsPerRow * static_cast<std::size_t>(Height), 0);
    for (const TPoint& Cell : Cells)
        Words[2 * WordsPerRow * static_cast<std::size_t>(Cell.Y) + static_cast<std::size_t>(Cell.X) / 64] |=
            std::uint64_t{1} << (Cell.X % 64);
    return Words;
}

// A step to a neighbouring cell draws its start cell, and only where that lies inside: one word a
// row, so that a start cell at x = Width would stand in bit 0 of the row's first outside word.
struct TStepCase {
    const char* Name;
    TPoint From;
    TPoint To;
    std::vector<TPoint> Marked;
    friend void PrintTo(const TStepCase& Case, std::ostream* Out) { *Out << Case.Name; }
};

class PolylineOneCellSteps : public ::testing::TestWithParam<TStepCase> {};

TEST_P(PolylineOneCellSteps, MarkAndCountTheStartCellOnlyInsideTheRaster)
{
    const TStepCase& Case = GetParam();
    RasterArea::TRegionRaster Raster(64, 3);
    EXPECT_EQ(RasterArea::DrawPolyline(Raster, std::vector<TPoint>{Case.From, Case.To}),
              static_cast<std::int64_t>(Case.Marked.size()));
    EXPECT_EQ(AllWords(Raster), WordsWithOutline(64, 3, Case.Marked));
}

INSTANTIATE_TEST_SUITE_P(
    BesideTheEdges, PolylineOneCellSteps,
    ::testing::Values(TStepCase{"FromJustRightLeftwards", {64, 1}, {63, 1}, {}},
                      TStepCase{"FromJustRightUpAndLeft", {64, 1}, {63, 0}, {}},
                      TStepCase{"FromJustRightDownAndLeft", {64, 1}, {63, 2}, {}},
                      TStepCase{"FromJustRightDownwards", {64, 1}, {64, 2}, {}},
                      TStepCase{"FromJustLeftRightwards", {-1, 1}, {0, 1}, {}},
                      TStepCase{"FromJustAboveDownwards", {10, -1}, {10, 0}, {}},
                      TStepCase{"FromJustBelowUpwards", {10, 3}, {10, 2}, {}},
                      TStepCase{"FromBeyondTheLastCorner", {64, 3}, {63, 2}, {}},
                      TStepCase{"FromTheLastColumnOutwards", {63, 1}, {64, 1}, {{63, 1}}},
                      TStepCase{"FromTheFirstColumnOutwards", {0, 2}, {-1, 2}, {{0, 2}}},
                      TStepCase{"FromTheLastRowOutwards", {5, 2}, {6, 3}, {{5, 2}}}),
    [](const auto& Info) { return Info.param.Name; });

// A walk of Count vertices on cell centres, mostly single steps, many straight back to the cell
// before and many staying on their cell, as a fine polygon's vertices are; the last vertex of each
// block steps straight back, and the first of each later block is a spike to the far side, so that
// every block's first and last vertex changes the outline.
std::vector<TRealPoint> WanderingWalk(std::size_t Count)
{
    std::vector<TRealPoint> Vertices;
    std::int32_t X = 20, Y = 20, BackX = 0, BackY = 0;
    std::uint32_t State = 12345;
    for (std::size_t i = 0; i < Count; ++i) {
        const std::size_t InBlock = i % PolygonLibrary::MappingBlockSize;
        if (InBlock == 0 && i > 0) {
            Vertices.push_back({39 - X + 0.25, 39 - Y - 0.25});
            continue;
        }
        State = State * 1103515245 + 12345;
        const std::uint32_t Choice = (State >> 16) % 6;
        std::int32_t dx = 0, dy = 0;
        if (Choice == 0 || InBlock == PolygonLibrary::MappingBlockSize - 1) {
            dx = -BackX;
            dy = -BackY;
        } else if (Choice <= 2) {
            dx = static_cast<std::int32_t>((State >> 8) % 3) - 1;
            dy = static_cast<std::int32_t>((State >> 4) % 3) - 1;
        }
        // The walk stays inside the 40 × 40 raster.
        if (X + dx < 1 || X + dx > 38)
            dx = -dx;
        if (Y + dy < 1 || Y + dy > 38)
            dy = -dy;
        X += dx;
        Y += dy;
        BackX = dx;
        BackY = dy;
        Vertices.push_back({X + 0.25, Y - 0.25});
    }
    return Vertices;
}

// The vertices in blocks of every shape: one short block, a whole one, a whole one and one more
// vertex, and several with a short last block.
class DrawMappedPolylineWalks : public ::testing::TestWithParam<std::size_t> {};

TEST_P(DrawMappedPolylineWalks, DrawTheCellsOfTheExtendedMappingsPointsEitherWay)
{
    const std::vector<TRealPoint> Walk = WanderingWalk(GetParam());
    std::vector<TPoint> Points;
    for (const TRealPoint& Vertex : Walk)
        Points.push_back(PolygonLibrary::MapPointExtended(Vertex, 0, 1, 0, 1));
    const auto Expected = ReferenceRaster::OutlineGrid<std::uint8_t>(40, 40, Points, 1, 0);
    std::vector<TPoint> OutlineCells;
    for (std::int32_t Y = 0; Y < 40; ++Y)
        for (std::int32_t X = 0; X < 40; ++X)
            if (Expected.Cells[static_cast<std::size_t>(Y) * 40 + static_cast<std::size_t>(X)] == 0)
                OutlineCells.push_back({X, Y});
    for (const TMapping Mapping : BothMappings) {
        RasterArea::TRegionRaster Raster(40, 40);
        EXPECT_EQ(RasterArea::DrawMappedPolyline(Raster, Walk, 0, 1, 0, 1, Mapping),
                  static_cast<std::int64_t>(OutlineCells.size()))
            << MappingName(Mapping);
        EXPECT_EQ(AllWords(Raster), WordsWithOutline(40, 40, OutlineCells)) << MappingName(Mapping);
    }
}

INSTANTIATE_TEST_SUITE_P(BlockShapes, DrawMappedPolylineWalks, ::testing::Values(7, 255, 256, 257, 513, 1000),
                         [](const auto& Info) { return std::to_string(Info.param) + "Vertices"; });

} // namespace
