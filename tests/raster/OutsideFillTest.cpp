#include "raster/OutsideFill.h"
#include "raster/Polyline.h"

#include "tests/raster/ReferenceRaster.h"
#include "tests/support/RandomPolygon.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <ostream>
#include <vector>

namespace {

using PolygonLibrary::TPoint;

// The byte cells of the estimate: 1 background, 0 outline, 2 outside.
ReferenceRaster::TGrid<std::uint8_t> ModelCells(std::int32_t Width, std::int32_t Height,
                                                const std::vector<TPoint>& Points)
{
    RasterArea::TRegionRaster Raster(Width, Height);
    RasterArea::DrawPolyline(Raster, Points);
    RasterArea::FillOutside(Raster);
    ReferenceRaster::TGrid<std::uint8_t> Cells(Width, Height, 1);
    for (std::int32_t Y = 0; Y < Height; ++Y) {
        // The bits past Width stand for no cell; a fill that runs to the row's end leaves them clear.
        EXPECT_EQ(Raster.OutsideRow(Y)[Raster.WordsPerRow() - 1] & ~Raster.LastWordMask(), 0u) << "row " << Y;
        for (std::int32_t X = 0; X < Width; ++X) {
            EXPECT_FALSE(Raster.IsOutline(X, Y) && Raster.IsOutside(X, Y))
                << "outside fill entered (" << X << ", " << Y << ")";
            if (Raster.IsOutline(X, Y))
                Cells.At(X, Y) = 0;
            else if (Raster.IsOutside(X, Y))
                Cells.At(X, Y) = 2;
        }
    }
    return Cells;
}

ReferenceRaster::TGrid<std::uint8_t> ReferenceCells(std::int32_t Width, std::int32_t Height,
                                                    const std::vector<TPoint>& Points)
{
    auto Cells = ReferenceRaster::OutlineGrid<std::uint8_t>(Width, Height, Points, 1, 0);
    ReferenceRaster::BorderFloodFill<std::uint8_t>(Cells, 0, 2);
    return Cells;
}

struct TRegionCase {
    const char* Name;
    std::int32_t Width;
    std::int32_t Height;
    std::vector<TPoint> Points;
    friend void PrintTo(const TRegionCase& Case, std::ostream* Out) { *Out << Case.Name; }
};

class OutsideRegionRows : public ::testing::TestWithParam<TRegionCase> {};

TEST_P(OutsideRegionRows, MatchesABreadthFirstFill)
{
    const TRegionCase& Case = GetParam();
    EXPECT_EQ(ModelCells(Case.Width, Case.Height, Case.Points).Cells,
              ReferenceCells(Case.Width, Case.Height, Case.Points).Cells);
}

// A comb whose gaps open downwards: the region runs down past it, then up into each gap.
std::vector<TPoint> Comb(std::int32_t Teeth, std::int32_t Height)
{
    const std::int32_t Bottom = Height - 2;
    std::vector<TPoint> Points{{2, Bottom}};
    for (std::int32_t i = 0; i < Teeth; ++i) {
        const std::int32_t x = 2 + 8 * i;
        Points.push_back({x + 4, Bottom});
        Points.push_back({x + 4, 3});
        Points.push_back({x + 6, 3});
        Points.push_back({x + 6, Bottom});
        Points.push_back({x + 8, Bottom});
    }
    Points.push_back({2 + 8 * Teeth, 1});
    Points.push_back({2, 1});
    Points.push_back({2, Bottom});
    return Points;
}

// A square spiral corridor wound inwards: every turn needs the region to change direction.
std::vector<TPoint> Spiral(std::int32_t Size)
{
    std::vector<TPoint> Points;
    std::int32_t Low = 1;
    std::int32_t High = Size - 2;
    Points.push_back({Low + 2, Low});
    while (High - Low > 6) {
        Points.push_back({High, Low});
        Points.push_back({High, High});
        Points.push_back({Low, High});
        Points.push_back({Low, Low + 3});
        Low += 3;
        High -= 3;
        Points.push_back({Low, Low});
    }
    return Points;
}

// Every cell of a path from corner to corner, the corners joined by straight or diagonal lines:
// a fine polygon whose segments are single steps.
std::vector<TPoint> UnitSteps(const std::vector<TPoint>& Corners)
{
    std::vector<TPoint> Points{Corners.front()};
    for (std::size_t i = 1; i < Corners.size(); ++i) {
        const TPoint To = Corners[i];
        while (Points.back() != To) {
            const TPoint From = Points.back();
            Points.push_back({From.X + (To.X > From.X) - (To.X < From.X), From.Y + (To.Y > From.Y) - (To.Y < From.Y)});
        }
    }
    return Points;
}

INSTANTIATE_TEST_SUITE_P(
    Outlines, OutsideRegionRows,
    ::testing::Values(
        // Diagonal one-cell edges: the fill must not slip across a corner.
        TRegionCase{"DiamondOfDiagonals", 70, 70, {{35, 2}, {67, 34}, {35, 66}, {3, 34}, {35, 2}}},
        TRegionCase{"DiamondAcrossWordBoundaries", 200, 131, {{100, 1}, {190, 65}, {100, 129}, {10, 65}, {100, 1}}},
        TRegionCase{"ShallowAndSteepTriangle", 130, 90, {{5, 80}, {120, 70}, {60, 3}, {5, 80}}},
        TRegionCase{"OutlineThroughCellZero", 65, 40, {{0, 0}, {60, 10}, {30, 35}, {0, 0}}},
        TRegionCase{"OutlineCutsOffACorner", 64, 64, {{40, -5}, {70, 25}, {70, -5}, {40, -5}}},
        TRegionCase{"BandFromBorderToBorder", 129, 40, {{-5, 10}, {140, 12}, {140, 20}, {-5, 18}, {-5, 10}}},
        TRegionCase{"OpenPolylineLeavesAGap", 64, 64, {{10, 10}, {50, 10}, {50, 50}, {10, 50}, {10, 12}}},
        TRegionCase{"FigureEight", 100, 80, {{10, 10}, {90, 70}, {90, 10}, {10, 70}, {10, 10}}},
        TRegionCase{"CombWithGapsOpenBelow", 2 + 8 * 20 + 4, 60, Comb(20, 60)},
        TRegionCase{"InwardSpiral", 97, 97, Spiral(97)},
        TRegionCase{"SingleColumn", 1, 30, {{0, 5}, {3, 5}, {3, 9}, {0, 9}, {0, 5}}},
        TRegionCase{"SingleRow", 150, 1, {{70, 0}, {70, 5}, {75, 5}, {75, 0}}},
        TRegionCase{"NoOutline", 1024, 1024, {}},
        // Single steps that leave the raster and come back: only the cells inside are drawn.
        TRegionCase{"UnitStepDiamondOverTheCorner", 20, 20, UnitSteps({{3, -5}, {11, 3}, {3, 11}, {-5, 3}, {3, -5}})},
        TRegionCase{"UnitStepBandAcrossTheRaster", 25, 20, UnitSteps({{-3, 5}, {30, 5}, {30, 15}, {-3, 15}, {-3, 5}})}),
    [](const auto& Info) { return Info.param.Name; });

TEST(OutsideRegion, MatchesABreadthFirstFillForRandomSelfCrossingOutlines)
{
    // Widths around the 64-cell word boundaries.
    TRandomSequence Random(2024);
    const std::int32_t Widths[] = {1, 2, 63, 64, 65, 127, 128, 129, 191};
    for (int Case = 0; Case < 150; ++Case) {
        const std::int32_t Width = Widths[Case % 9];
        const std::int32_t Height = Random.Whole(1, 90);
        const std::vector<TPoint> Points = RandomClosedPolygon(Random, 3, 14, [&] {
            const std::int32_t X = Random.Whole(-10, Width + 10);
            return TPoint{X, Random.Whole(-10, Height + 10)};
        });
        ASSERT_EQ(ModelCells(Width, Height, Points).Cells, ReferenceCells(Width, Height, Points).Cells)
            << "case " << Case << ", " << Width << " x " << Height;
    }
}

TEST(OutsideRegion, NeverCrossesADiagonalOutline)
{
    // A diamond of 45-degree edges: its cells are those with |x - cx| + |y - cy| = r, touching
    // each other only at corners, which the fill may not pass.
    for (const std::int32_t CentreX : {35, 64, 100}) {
        const std::int32_t CentreY = 35;
        const std::int32_t R = 30;
        RasterArea::TRegionRaster Raster(200, 70);
        RasterArea::DrawPolyline(Raster, std::vector<TPoint>{{CentreX, CentreY - R},
                                                         {CentreX + R, CentreY},
                                                         {CentreX, CentreY + R},
                                                         {CentreX - R, CentreY},
                                                         {CentreX, CentreY - R}});
        RasterArea::FillOutside(Raster);
        for (std::int32_t Y = 0; Y < 70; ++Y)
            for (std::int32_t X = 0; X < 200; ++X) {
                const std::int32_t Distance = std::abs(X - CentreX) + std::abs(Y - CentreY);
                ASSERT_EQ(Raster.IsOutline(X, Y), Distance == R) << X << ", " << Y;
                ASSERT_EQ(Raster.IsOutside(X, Y), Distance > R) << X << ", " << Y;
            }
    }
}

TEST(Polyline, ClosedListClosesItsOutline)
{
    // The last segment ends on point 0's cell, which the first segment drew; an open list
    // leaves its own last point's cell out.
    const std::vector<TPoint> Closed{{3, 3}, {20, 5}, {12, 18}, {3, 3}};
    const std::vector<TPoint> Open{{3, 3}, {20, 5}, {12, 18}};
    RasterArea::TRegionRaster ClosedRaster(24, 24);
    RasterArea::TRegionRaster OpenRaster(24, 24);
    RasterArea::DrawPolyline(ClosedRaster, Closed);
    RasterArea::DrawPolyline(OpenRaster, Open);
    for (const TPoint& Vertex : Closed)
        EXPECT_TRUE(ClosedRaster.IsOutline(Vertex.X, Vertex.Y)) << Vertex.X << ", " << Vertex.Y;
    EXPECT_FALSE(OpenRaster.IsOutline(12, 18));
    RasterArea::FillOutside(ClosedRaster);
    EXPECT_FALSE(ClosedRaster.IsOutside(12, 10));
    EXPECT_TRUE(ClosedRaster.IsOutside(23, 23));
}

} // namespace
