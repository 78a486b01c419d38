#include "raster/PixelCountArea.h"

#include "catalogue/ShapeCatalogue.h"
#include "errors/Errors.h"
#include "extended/Rounding.h"
#include "tests/geometry/Mappings.h"
#include "tests/raster/ReferenceRaster.h"
#include "tests/support/RandomPolygon.h"
#include "tests/support/ThrowsWithMessage.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <ostream>
#include <span>
#include <vector>

namespace {

using PolygonLibrary::RealPoint;
using PolygonLibrary::TMapping;
using PolygonLibrary::TRealPoint;
using RasterArea::PixelCountArea;

std::vector<TRealPoint> Closed(std::vector<TRealPoint> Points)
{
    Points.push_back(Points.front());
    return Points;
}

struct TAreaCase {
    const char* Name;
    std::int32_t Width;
    std::int32_t Height;
    double xMin, xMax, yMin, yMax;
    std::vector<TRealPoint> Polygon;
    double Fraction;
    double Expected;
    friend void PrintTo(const TAreaCase& Case, std::ostream* Out) { *Out << Case.Name; }
};

class PixelCountAreaRows : public ::testing::TestWithParam<TAreaCase> {};

TEST_P(PixelCountAreaRows, GivesTheExactEstimate)
{
    const TAreaCase& Case = GetParam();
    for (const TMapping Mapping : BothMappings)
        EXPECT_EQ(PixelCountArea(Case.Width, Case.Height, Case.xMin, Case.xMax, Case.yMin, Case.yMax, Case.Polygon,
                                 Case.Fraction, Mapping),
                  Case.Expected)
            << MappingName(Mapping);
}

INSTANTIATE_TEST_SUITE_P(
    EdgeCases, PixelCountAreaRows,
    ::testing::Values(
        // 2048 outline cells at 0.5 plus 511 × 511 enclosed.
        TAreaCase{"SquareOnCellCorners", 1024, 1024, 0, 1024, 0, 1024,
                  Closed({RealPoint(256, 256), RealPoint(768, 256), RealPoint(768, 768), RealPoint(256, 768)}), 0.5,
                  262145.0},
        // Cell (0, 0) inside: the fill floods the square's visible interior instead.
        TAreaCase{"CellZeroInsideMeasuresTheRest", 1024, 1024, 0, 1024, 0, 1024,
                  Closed({RealPoint(-10, -10), RealPoint(512, -10), RealPoint(512, 512), RealPoint(-10, 512)}), 0.5,
                  785919.0},
        // The far sides map to column and row 1024, outside; cell (0, 0) is on the outline.
        TAreaCase{"WindowCorners", 1024, 1024, 0, 1, 0, 1,
                  Closed({RealPoint(0, 0), RealPoint(1, 0), RealPoint(1, 1), RealPoint(0, 1)}), 0.5,
                  0.99902439117431640625},
        TAreaCase{"CollinearThereAndBack", 1024, 1024, 0, 1024, 0, 1024,
                  {RealPoint(100, 100), RealPoint(200, 100), RealPoint(100, 100)}, 0.5, 50.0},
        TAreaCase{"OutlineBesideTheWindow", 1024, 1024, 0, 1024, 0, 1024,
                  Closed({RealPoint(2000, 0), RealPoint(3000, 0), RealPoint(3000, 500)}), 0.5, 0.0},
        TAreaCase{"WindowInsideThePolygon", 1024, 1024, 0, 1024, 0, 1024,
                  Closed({RealPoint(-5000, -5000), RealPoint(5000, -5000), RealPoint(5000, 5000),
                          RealPoint(-5000, 5000)}),
                  0.5, 0.0},
        // Through cell (0, 0): nothing is filled, so everything but the outline counts whole:
        // 1048576 - 40 outline cells + Round(40 × 0.5).
        TAreaCase{"SmallSquareAtCellZero", 1024, 1024, 0, 1024, 0, 1024,
                  Closed({RealPoint(0, 0), RealPoint(10, 0), RealPoint(10, 10), RealPoint(0, 10)}), 0.5, 1048556.0},
        // From border to border: the fill cannot pass the band, so rows 111 to 1023 stay whole:
        // 913 × 1024 + 9 × 1022 enclosed + Round(2066 outline cells × 0.5).
        TAreaCase{"BandFromBorderToBorder", 1024, 1024, 0, 1024, 0, 1024,
                  Closed({RealPoint(0, 100), RealPoint(1023, 100), RealPoint(1023, 110), RealPoint(0, 110)}), 0.5,
                  945143.0}),
    [](const auto& Info) { return Info.param.Name; });

const std::vector<TRealPoint> Square = Closed({RealPoint(256, 256), RealPoint(768, 256), RealPoint(768, 768),
                                               RealPoint(256, 768)});
const std::vector<TRealPoint> SingleVertex{RealPoint(5, 5)};
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double Infinity = std::numeric_limits<double>::infinity();

INSTANTIATE_TEST_SUITE_P(
    UnusableArguments, PixelCountAreaRows,
    ::testing::Values(TAreaCase{"ZeroWidth", 0, 1024, 0, 1024, 0, 1024, Square, 0.5, -1.0},
                      TAreaCase{"NegativeHeight", 1024, -1, 0, 1024, 0, 1024, Square, 0.5, -1.0},
                      TAreaCase{"EmptyXRange", 1024, 1024, 5, 5, 0, 1024, Square, 0.5, -1.0},
                      TAreaCase{"ReversedYRange", 1024, 1024, 0, 1024, 1024, 0, Square, 0.5, -1.0},
                      // The window is judged before the list.
                      TAreaCase{"BadWindowAndNoVertex", 1024, 1024, 0, -1, 0, 1024, {}, 0.5, -1.0},
                      TAreaCase{"BadWindowAndSingleVertex", 1024, 1024, 0, 1024, 0, 0, SingleVertex, 0.5, -1.0},
                      // Width is tested first, so a NaN range is never compared.
                      TAreaCase{"ZeroWidthWithNaNRange", 0, 1024, 0, NaN, 0, 1024, Square, 0.5, -1.0},
                      TAreaCase{"NoVertex", 1024, 1024, 0, 1024, 0, 1024, {}, 0.5, 0.0},
                      TAreaCase{"SingleVertex", 1024, 1024, 0, 1024, 0, 1024, SingleVertex, 0.5, 0.0},
                      // Without an edge no raster is made (2^62 cells would fail) and the weight is never read.
                      TAreaCase{"SingleVertexWithHugeRaster", 2147483647, 2147483647, 0, 1, 0, 1, SingleVertex,
                                NaN, 0.0}),
    [](const auto& Info) { return Info.param.Name; });

// Each outline cell counts with the weight Fraction: the 256..768 square has 2048 outline and
// 261121 enclosed cells.
INSTANTIATE_TEST_SUITE_P(
    OutlineWeight, PixelCountAreaRows,
    ::testing::Values(TAreaCase{"ZeroWeight", 1024, 1024, 0, 1024, 0, 1024, Square, 0.0, 261121.0},
                      TAreaCase{"FullWeight", 1024, 1024, 0, 1024, 0, 1024, Square, 1.0, 263169.0},
                      TAreaCase{"QuarterWeight", 1024, 1024, 0, 1024, 0, 1024, Square, 0.25, 261633.0},
                      // 2048 × 2^-12 = 0.5, a tie, rounds to the even 0; 3 × 2^-12 × 2048 = 1.5 to 2.
                      TAreaCase{"HalfCellTieToEvenZero", 1024, 1024, 0, 1024, 0, 1024, Square, 0x1p-12, 261121.0},
                      TAreaCase{"CellAndHalfTieToEvenTwo", 1024, 1024, 0, 1024, 0, 1024, Square, 0x3p-12, 261123.0},
                      TAreaCase{"NegativeWeight", 1024, 1024, 0, 1024, 0, 1024, Square, -1.0, 259073.0},
                      // Window 0..2 by 0..3 on the same cells: every cell is 2/1024 × 3/1024.
                      TAreaCase{"ScaledWindow", 1024, 1024, 0, 2, 0, 3,
                                Closed({RealPoint(0.5, 0.75), RealPoint(1.5, 0.75), RealPoint(1.5, 2.25),
                                        RealPoint(0.5, 2.25)}),
                                0.5, 6.0 * (262145.0 / 1048576.0)}),
    [](const auto& Info) { return Info.param.Name; });

// The ranges and scales are extended expressions rounded once to double where they are stored.
// 1 + 2^-53 + 2^-105 rounds in double to 1 + 2^-52, but in extended to 1 + 2^-53 and from there,
// a tie, to the even 1: the window then measures exactly 1 × 1, on the cells of the square above.
INSTANTIATE_TEST_SUITE_P(
    ExtendedRanges, PixelCountAreaRows,
    ::testing::Values(TAreaCase{"RangeRoundedOnceFromExtended", 1024, 1024, -(0x1p-53 + 0x1p-105), 1, 0, 1,
                                Closed({RealPoint(0.25, 0.25), RealPoint(0.75, 0.25), RealPoint(0.75, 0.75),
                                        RealPoint(0.25, 0.75)}),
                                0.5, 262145.0 / 1048576.0}),
    [](const auto& Info) { return Info.param.Name; });

struct TShapeCase {
    const char* Name;
    std::vector<TRealPoint> Polygon;
    double xMin, xMax, yMin, yMax;
    friend void PrintTo(const TShapeCase& Case, std::ostream* Out) { *Out << Case.Name; }
};

std::vector<TRealPoint> Reversed(std::vector<TRealPoint> Points)
{
    return {Points.rbegin(), Points.rend()};
}

double Shoelace(const std::vector<TRealPoint>& Polygon)
{
    double Twice = 0;
    for (std::size_t i = 0; i + 1 < Polygon.size(); ++i)
        Twice += Polygon[i].x * Polygon[i + 1].y - Polygon[i + 1].x * Polygon[i].y;
    return Twice / 2;
}

// Perimeter in cells along each edge's longer axis: the number of outline cells, bar overlaps.
double OutlineSteps(const std::vector<TRealPoint>& Polygon, double CellWidth, double CellHeight)
{
    double Steps = 0;
    for (std::size_t i = 0; i + 1 < Polygon.size(); ++i)
        Steps += std::max(std::fabs(Polygon[i + 1].x - Polygon[i].x) / CellWidth,
                          std::fabs(Polygon[i + 1].y - Polygon[i].y) / CellHeight);
    return Steps;
}

// The estimate's steps on a byte raster: every vertex mapped by the extended evaluation, cells set
// to 1, the outline drawn with 0, a breadth-first fill with 2 from cell (0, 0), one of 256
// counters incremented per cell.
double ByteRasterEstimate(std::int32_t Width, std::int32_t Height, double xMin, double xMax, double yMin, double yMax,
                          const std::vector<TRealPoint>& Polygon, double Fraction)
{
    // Each range and scale an extended expression rounded once to double, as the estimate stores them.
    const double xRange = static_cast<double>(RunTime::TExtended(xMax) - xMin);
    const double yRange = static_cast<double>(RunTime::TExtended(yMax) - yMin);
    const double xScale = static_cast<double>(RunTime::TExtended(Width) / xRange);
    const double yScale = static_cast<double>(RunTime::TExtended(Height) / yRange);
    PolygonLibrary::TPointArray Mapped;
    PolygonLibrary::ScaleRealPolygon(Polygon, Mapped, xMin, xScale, yMin, yScale, TMapping::Extended);
    const std::span<const PolygonLibrary::TPoint> Points(Mapped);
    auto Cells = ReferenceRaster::OutlineGrid<std::uint8_t>(Width, Height, {Points.begin(), Points.end()}, 1, 0);
    ReferenceRaster::BorderFloodFill<std::uint8_t>(Cells, 0, 2);
    std::int32_t Counters[256] = {};
    for (const std::uint8_t Cell : Cells.Cells)
        ++Counters[Cell];
    const std::int32_t Pixels = RunTime::RoundToInt32(RunTime::TExtended(Counters[0]) * Fraction) + Counters[1];
    return static_cast<double>((RunTime::TExtended(xRange) * yRange) *
                               (RunTime::TExtended(Pixels) / (Width * Height)));
}

class PixelCountAreaShapes : public ::testing::TestWithParam<TShapeCase> {};

TEST_P(PixelCountAreaShapes, MatchesAByteRasterEitherWayRoundAndStaysNearTheExactArea)
{
    const TShapeCase& Case = GetParam();
    const double Expected = ByteRasterEstimate(1024, 1024, Case.xMin, Case.xMax, Case.yMin, Case.yMax, Case.Polygon, 0.5);
    for (const TMapping Mapping : BothMappings) {
        EXPECT_EQ(PixelCountArea(1024, 1024, Case.xMin, Case.xMax, Case.yMin, Case.yMax, Case.Polygon, 0.5, Mapping),
                  Expected)
            << MappingName(Mapping);
        EXPECT_EQ(PixelCountArea(1024, 1024, Case.xMin, Case.xMax, Case.yMin, Case.yMax, Reversed(Case.Polygon), 0.5,
                                 Mapping),
                  Expected)
            << MappingName(Mapping);
    }
    EXPECT_GT(Expected, 0.0);
    // The nearest-cell outline lies within half a cell of the true edge, so along each step of an
    // edge's longer axis at most one cell is counted wrongly (half of the outline cell, up to half
    // of its inner neighbour): the error is below one cell's area per outline step.
    const double CellWidth = (Case.xMax - Case.xMin) / 1024;
    const double CellHeight = (Case.yMax - Case.yMin) / 1024;
    EXPECT_NEAR(Expected, std::fabs(Shoelace(Case.Polygon)),
                OutlineSteps(Case.Polygon, CellWidth, CellHeight) * CellWidth * CellHeight);
}

// A built-in shape of the catalogue in its view window for the layout's 600 × 400 picture.
template <typename TList>
TShapeCase BuiltIn(const char* Name, const TList& List, const ShapeCatalogue::TViewWindow& Window)
{
    const std::span<const TRealPoint> Polygon(List);
    return {Name, {Polygon.begin(), Polygon.end()}, Window.xMin, Window.xMax, Window.yMin, Window.yMax};
}

// 3000 vertices on a ring, every 700th moved onto the corner of four cells.
std::vector<TRealPoint> RingWithHalves()
{
    std::vector<TRealPoint> Points;
    for (int i = 0; i < 3000; ++i) {
        const double Angle = i * (2 * 3.141592653589793 / 3000);
        Points.push_back(RealPoint(512 + 300 * std::cos(Angle), 512 + 300 * std::sin(Angle)));
        if (i % 700 == 350)
            Points.back() = RealPoint(std::floor(Points.back().x) + 0.5, std::floor(Points.back().y) + 0.5);
    }
    return Closed(Points);
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, PixelCountAreaShapes,
    ::testing::Values(
        BuiltIn("ClockwiseTriangle", ShapeCatalogue::ScaleneTriangle, ShapeCatalogue::TriangleWindow(600, 400)),
        BuiltIn("ClockwiseOctagon", ShapeCatalogue::ConvexOctagon, ShapeCatalogue::OctagonWindow(600, 400)),
        BuiltIn("CounterclockwiseFiftyGon", ShapeCatalogue::BuildCircleApproximation(50),
                ShapeCatalogue::CircleWindow(600, 400)),
        BuiltIn("CounterclockwiseNonConvex", ShapeCatalogue::BuildNonConvexPolygon1(),
                ShapeCatalogue::NonConvexPolygon1Window(600, 400)),
        // A window of 20 × 15 units on square cells: the cells are not square in world units.
        BuiltIn("CounterclockwiseNonConvexStretched", ShapeCatalogue::NonConvexPolygon2,
                ShapeCatalogue::NonConvexPolygon2Window()),
        // Runs of some 26 vertices on one cell: each block keeps only the cells where it moves.
        BuiltIn("CounterclockwiseFineCircle", ShapeCatalogue::BuildCircleApproximation(65536),
                ShapeCatalogue::CircleWindow(600, 400)),
        // Blocks with a vertex on a half, which the extended evaluation maps, among decided ones.
        TShapeCase{"FineRingWithHalves", RingWithHalves(), 0, 1024, 0, 1024}),
    [](const auto& Info) { return Info.param.Name; });

TEST(PixelCountAreaFigureEight, CountsBothLoopsWhereTheSignedAreaCancels)
{
    // Two triangles of 300 × 150 / 2 cells each, meeting at (250, 250), run opposite ways.
    const std::vector<TRealPoint> Bowtie = Closed({RealPoint(100, 100), RealPoint(400, 400), RealPoint(400, 100),
                                                   RealPoint(100, 400)});
    ASSERT_EQ(Shoelace(Bowtie), 0.0);
    // Within one cell per outline step, as for the simple shapes: 4 edges of 300 steps.
    for (const TMapping Mapping : BothMappings)
        EXPECT_NEAR(PixelCountArea(1024, 1024, 0, 1024, 0, 1024, Bowtie, 0.5, Mapping), 2 * 300.0 * 150.0 / 2, 1200.0)
            << MappingName(Mapping);
}

TEST(PixelCountAreaAgainstByteRaster, GivesTheSameEstimateForRandomSelfCrossingPolygons)
{
    // Vertices may lie beyond the window on every side.
    TRandomSequence Random(77);
    const std::int32_t Sizes[][2] = {{100, 70}, {64, 64}, {129, 33}, {1, 40}, {200, 3}};
    for (int Case = 0; Case < 100; ++Case) {
        const std::int32_t Width = Sizes[Case % 5][0];
        const std::int32_t Height = Sizes[Case % 5][1];
        const std::vector<TRealPoint> Polygon = RandomClosedPolygon(Random, 3, 11, [&] {
            const double x = Random.Real(-3.2, 6.5);
            return RealPoint(x, Random.Real(-1.5, 2.8));
        });
        const double Fraction = Random.Real(0, 1);
        const double Expected = ByteRasterEstimate(Width, Height, -1, 4, 0, 1.5, Polygon, Fraction);
        for (const TMapping Mapping : BothMappings)
            ASSERT_EQ(PixelCountArea(Width, Height, -1, 4, 0, 1.5, Polygon, Fraction, Mapping), Expected)
                << "case " << Case << ", " << MappingName(Mapping);
    }
}

enum class TFailure { RangeError, IntOverflow, InvalidOp, Overflow, OutOfMemory };

struct TErrorCase {
    const char* Name;
    std::function<void(TMapping)> Call;
    TFailure Expected;
    friend void PrintTo(const TErrorCase& Case, std::ostream* Out) { *Out << Case.Name; }
};

::testing::AssertionResult RaisesAsExpected(const TErrorCase& Case, TMapping Mapping)
{
    const auto Call = [&] { Case.Call(Mapping); };
    switch (Case.Expected) {
    case TFailure::RangeError:
        return ThrowsWithMessage<RunTime::ERangeError>(Call, "Range check error");
    case TFailure::IntOverflow:
        return ThrowsWithMessage<RunTime::EIntOverflow>(Call, "Integer overflow");
    case TFailure::InvalidOp:
        return ThrowsWithMessage<RunTime::EInvalidOp>(Call, "Invalid floating point operation");
    case TFailure::Overflow:
        return ThrowsWithMessage<RunTime::EOverflow>(Call, "Floating point overflow");
    case TFailure::OutOfMemory:
        return ThrowsWithMessage<RunTime::EOutOfMemory>(Call, "Out of memory");
    }
    return ::testing::AssertionFailure() << "no such failure";
}

class PixelCountAreaErrors : public ::testing::TestWithParam<TErrorCase> {};

TEST_P(PixelCountAreaErrors, RaisesTheFirstErrorInOrder)
{
    for (const TMapping Mapping : BothMappings)
        EXPECT_TRUE(RaisesAsExpected(GetParam(), Mapping)) << MappingName(Mapping);
}

// 65538 entries, one more than the pixel-point array holds.
std::vector<TRealPoint> TooManyVertices()
{
    std::vector<TRealPoint> Points(65538, RealPoint(10, 10));
    Points[1] = RealPoint(20, 10);
    return Points;
}

// The outline is drawn while it is mapped, a block of vertices at a time: a list too long is
// refused before its first vertex is mapped, and a vertex failing late fails the whole estimate.
std::vector<TRealPoint> TooManyVerticesTheFirstNaN()
{
    std::vector<TRealPoint> Points = TooManyVertices();
    Points[1] = RealPoint(NaN, 10);
    return Points;
}

std::vector<TRealPoint> RingFailingAtVertex(std::size_t Failing)
{
    std::vector<TRealPoint> Points;
    for (int i = 0; i < 600; ++i)
        Points.push_back(RealPoint(512 + 400 * std::cos(i / 100.0), 512 + 400 * std::sin(i / 100.0)));
    Points[Failing] = RealPoint(3e9, 10);
    return Closed(Points);
}

// Maps to x = 3 × 10^9 cells in the unit window.
const std::vector<TRealPoint> FarVertex = Closed({RealPoint(10, 10), RealPoint(3e9, 10), RealPoint(10, 20)});

// A row's call: the estimate through either mapping.
std::function<void(TMapping)> Estimate(std::int32_t Width, std::int32_t Height, double xMin, double xMax, double yMin,
                                       double yMax, std::vector<TRealPoint> Polygon, double Fraction)
{
    return [=](TMapping Mapping) {
        PixelCountArea(Width, Height, xMin, xMax, yMin, yMax, Polygon, Fraction, Mapping);
    };
}

std::function<void(TMapping)> UnitWindow(std::int32_t Width, std::int32_t Height, std::vector<TRealPoint> Polygon,
                                         double Fraction)
{
    return Estimate(Width, Height, 0, Width, 0, Height, std::move(Polygon), Fraction);
}

constexpr std::int32_t MaxInt32 = std::numeric_limits<std::int32_t>::max();

INSTANTIATE_TEST_SUITE_P(
    Failures, PixelCountAreaErrors,
    ::testing::Values(
        TErrorCase{"MoreThan65537Vertices", UnitWindow(1024, 1024, TooManyVertices(), 0.5), TFailure::RangeError},
        TErrorCase{"CellCoordinateOutside32Bits", UnitWindow(1024, 1024, FarVertex, 0.5), TFailure::InvalidOp},
        TErrorCase{"VertexCountBeforeAnyVertexIsMapped", UnitWindow(1024, 1024, TooManyVerticesTheFirstNaN(), 0.5),
                   TFailure::RangeError},
        TErrorCase{"VertexFailingAfterTheFirstBlockIsDrawn", UnitWindow(1024, 1024, RingFailingAtVertex(400), 0.5),
                   TFailure::InvalidOp},
        TErrorCase{"NaNVertex", UnitWindow(1024, 1024, Closed({RealPoint(1, 1), RealPoint(NaN, 5), RealPoint(9, 9)}), 0.5),
                   TFailure::InvalidOp},
        TErrorCase{"WidthAbove32768", UnitWindow(32769, 4, Square, 0.5), TFailure::RangeError},
        // The width is judged at the count pass, after the mapping.
        TErrorCase{"MappingFailsBeforeTheWidthIsJudged", UnitWindow(32769, 4, FarVertex, 0.5), TFailure::InvalidOp},
        // ... and before the rounding of the outline's share.
        TErrorCase{"WidthJudgedBeforeTheRounding", UnitWindow(32769, 4, Square, NaN), TFailure::RangeError},
        // 2048 outline cells × 1e10 leaves 32 bits.
        TErrorCase{"OutlineShareOutside32Bits", UnitWindow(1024, 1024, Square, 1e10), TFailure::InvalidOp},
        TErrorCase{"NaNFraction", UnitWindow(1024, 1024, Square, NaN), TFailure::InvalidOp},
        TErrorCase{"InfiniteFraction", UnitWindow(1024, 1024, Square, Infinity), TFailure::InvalidOp},
        // 2048 × (2^31 - 1) / 2048 rounds to 2^31 - 1 exactly; the 261121 enclosed cells overflow the sum.
        TErrorCase{"PixelSumOverflow", UnitWindow(1024, 1024, Square, MaxInt32 / 2048.0), TFailure::IntOverflow},
        TErrorCase{"WindowRangeOverflows",
                   Estimate(1024, 1024, -1.7e308, 1.7e308, 0, 1, Square, 0.5), TFailure::Overflow},
        TErrorCase{"InfiniteMinusInfiniteRange",
                   Estimate(1024, 1024, Infinity, Infinity, 0, 1, Square, 0.5), TFailure::InvalidOp},
        TErrorCase{"NaNWindow", Estimate(1024, 1024, 0, 1024, 0, NaN, Square, 0.5), TFailure::InvalidOp},
        // The x range is formed first: its fault decides when both ranges fault.
        TErrorCase{"InvalidXRangeBeforeTheYRangeOverflows",
                   Estimate(1024, 1024, Infinity, Infinity, -1.7e308, 1.7e308, Square, 0.5),
                   TFailure::InvalidOp},
        TErrorCase{"OverflowingXRangeBeforeTheYRangeIsInvalid",
                   Estimate(1024, 1024, -1.7e308, 1.7e308, Infinity, Infinity, Square, 0.5),
                   TFailure::Overflow},
        // A NaN operand is no fault of the subtraction; the NaN range faults only when compared.
        TErrorCase{"YRangeOverflowsBeforeTheNaNXRangeIsCompared",
                   Estimate(1024, 1024, 0, NaN, -1.7e308, 1.7e308, Square, 0.5), TFailure::Overflow},
        // The ranges come before the judgement of the width that would give -1.0.
        TErrorCase{"InvalidRangeBeforeTheZeroWidthIsJudged",
                   Estimate(0, 1024, Infinity, Infinity, 0, 1024, Square, 0.5), TFailure::InvalidOp},
        // 1024 cells over 5e-324 units is a scale beyond the doubles.
        TErrorCase{"ScaleOverflows", Estimate(1024, 1024, 0, 5e-324, 0, 1024, Square, 0.5),
                   TFailure::Overflow},
        // 1e600 square units, held extended until the result is stored as a double.
        TErrorCase{"ResultOverflows",
                   Estimate(1024, 1024, 0, 1e300, 0, 1e300,
                            Closed({RealPoint(1e299, 1e299), RealPoint(9e299, 1e299), RealPoint(9e299, 9e299)}), 0.5),
                   TFailure::Overflow},
        TErrorCase{"RasterCannotBeObtained", UnitWindow(MaxInt32, MaxInt32, Square, 0.5), TFailure::OutOfMemory},
        // The raster comes before the mapping that would reject the list.
        TErrorCase{"RasterBeforeTheVertexCount", UnitWindow(MaxInt32, MaxInt32, TooManyVertices(), 0.5),
                   TFailure::OutOfMemory}),
    [](const auto& Info) { return Info.param.Name; });

// Rasters of 2^31 cells and more: 512 MiB of region bits. The sanitizer's shadow memory and its
// slower code make these too heavy there; the optimised build runs them.
class PixelCountAreaGiantRasters : public ::testing::TestWithParam<TErrorCase> {
protected:
    void SetUp() override
    {
#if defined(__SANITIZE_ADDRESS__)
        GTEST_SKIP() << "2^31-cell rasters run in the optimised build only";
#endif
    }
};

TEST_P(PixelCountAreaGiantRasters, RaisesTheFirstErrorInOrder)
{
    for (const TMapping Mapping : BothMappings)
        EXPECT_TRUE(RaisesAsExpected(GetParam(), Mapping)) << MappingName(Mapping);
}

// Window corners: the outline runs along row 0 and column 0 and nothing is filled, so all other
// cells count as enclosed; 32768 × 65540 cells leave 2^31 + 131072 - 98307 of them.
const std::vector<TRealPoint> WindowCorners = Closed({RealPoint(0, 0), RealPoint(1, 0), RealPoint(1, 1), RealPoint(0, 1)});
// Beside the window: the fill reaches all 2^31 cells of 32768 × 65536.
const std::vector<TRealPoint> BesideTheWindow = Closed({RealPoint(2, 0), RealPoint(3, 0), RealPoint(3, 1)});

INSTANTIATE_TEST_SUITE_P(
    Failures, PixelCountAreaGiantRasters,
    ::testing::Values(
        TErrorCase{"EnclosedCounterOverflows", Estimate(32768, 65540, 0, 1, 0, 1, WindowCorners, 0.5),
                   TFailure::IntOverflow},
        // The counters overflow before the outline's share is rounded.
        TErrorCase{"CounterOverflowBeforeTheRounding",
                   Estimate(32768, 65540, 0, 1, 0, 1, WindowCorners, 1e10), TFailure::IntOverflow},
        // The counter of 2 is checked too, though the result never reads it; 0 × NaN would fail next.
        TErrorCase{"OutsideCounterOverflows", Estimate(32768, 65536, 0, 1, 0, 1, BesideTheWindow, NaN),
                   TFailure::IntOverflow},
        // 2^31 cells: 98303 on the outline, the rest enclosed; every counter fits, the product does not.
        TErrorCase{"CellProductOverflows", Estimate(32768, 65536, 0, 1, 0, 1, WindowCorners, 0.5),
                   TFailure::IntOverflow},
        TErrorCase{"RoundingBeforeTheCellProduct",
                   Estimate(32768, 65536, 0, 1, 0, 1, WindowCorners, 1e10), TFailure::InvalidOp}),
    [](const auto& Info) { return Info.param.Name; });

} // namespace
