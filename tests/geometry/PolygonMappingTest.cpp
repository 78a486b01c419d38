/*
 * Checks how real vertices become integer pixel points. A list goes through ScaleRealPolygon,
 * which subtracts an origin, multiplies by a scale and rounds each coordinate into a TPointArray;
 * FlipPolygonY may then turn the rows in place, and ToVector copies the result out for comparison.
 * MapCoordinateExtended serves as the reference for values near rounding ties and range ends, and
 * many tests repeat their work for every entry of BothMappings. The failure tests check the kind
 * of error, its message and what the output holds afterwards. ScaleRealPoint is held to the same
 * results as mapping and flipping a list.
 */
#include "geometry/PolygonLibrary.h"

#include "geometry/CoordinateMapping.h"
#include "tests/geometry/Mappings.h"
#include "tests/support/ThrowsWithMessage.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <ostream>
#include <random>
#include <span>
#include <vector>

namespace PolygonLibrary {

// GoogleTest finds this printer by argument-dependent lookup, so it has to stand in TPoint's own
// namespace; in the unnamed namespace below it would not be found.
void PrintTo(const TPoint& P, std::ostream* Out)
{
    *Out << "(" << P.X << ", " << P.Y << ")";
}

} // namespace PolygonLibrary

namespace {

using PolygonLibrary::FlipPolygonY;
using PolygonLibrary::ScaleRealPoint;
using PolygonLibrary::ScaleRealPolygon;
using PolygonLibrary::TMapping;
using PolygonLibrary::TPoint;
using PolygonLibrary::TPointArray;
using PolygonLibrary::TRealPoint;

// Returns an independent copy, so a result taken before a flip can still be compared after the
// array has been changed in place.
std::vector<TPoint> ToVector(const TPointArray& Points)
{
    const std::span<const TPoint> View(Points);
    return {View.begin(), View.end()};
}

// The triangle's picture: 600 × 400 pixels for the window 0..450 by 0..300.
const double PictureScale = 600.0 / 450.0;

TEST(ScaleRealPolygon, MapsOntoThePictureAndFlipsWithItsHeight)
{
    // Exact equality is intended: both quotients are 4/3 rounded once to double, so a single
    // constant can serve as the scale of either axis.
    EXPECT_EQ(PictureScale, 400.0 / 300.0);
    EXPECT_EQ(PictureScale, 1.3333333333333333);
    const std::vector<TRealPoint> Corners = {{0, 0}, {450, 300}, {8.1, 8}};
    for (const TMapping Mapping : BothMappings) {
        TPointArray Points;
        ScaleRealPolygon(Corners, Points, 0, PictureScale, 0, PictureScale, Mapping);
        FlipPolygonY(400, std::span<TPoint>(Points));
        // The third corner shows rounding before the flip: 8.1 × 4/3 = 10.8 gives column 11, 8 ×
        // 4/3 = 10.67 gives row 11, and 400 - 11 = 389.
        EXPECT_EQ(ToVector(Points), (std::vector<TPoint>{{0, 400}, {600, 0}, {11, 389}})) << MappingName(Mapping);
    }
}

TEST(ScaleRealPolygon, LeavesTheRasterUnflipped)
{
    const std::vector<TRealPoint> Corners = {{0, 0}, {450, 300}};
    for (const TMapping Mapping : BothMappings) {
        TPointArray Points;
        // The scales differ per axis, so swapping them would show. Without a flip y = 0 stays row
        // 0, and the far corner lands on 1024, one past the last cell of a raster 1024 wide.
        ScaleRealPolygon(Corners, Points, 0, 1024.0 / 450, 0, 1024.0 / 300, Mapping);
        EXPECT_EQ(ToVector(Points), (std::vector<TPoint>{{0, 0}, {1024, 1024}})) << MappingName(Mapping);
    }
}

TEST(ScaleRealPolygon, RoundsHalvesToEven)
{
    const std::vector<TRealPoint> Xs = {{0.5, 0}, {1.5, 0}, {2.5, 0}, {3.5, 0}, {-0.5, 0}, {-1.5, 0}, {-2.5, 0}};
    for (const TMapping Mapping : BothMappings) {
        TPointArray Points;
        // With origin 0 and scale 1 the coordinate itself is what gets rounded, so 0.5 gives 0
        // while 1.5 and 2.5 both give 2.
        ScaleRealPolygon(Xs, Points, 0, 1, 0, 1, Mapping);
        std::vector<std::int32_t> Columns;
        for (const TPoint& P : ToVector(Points))
            Columns.push_back(P.X);
        EXPECT_EQ(Columns, (std::vector<std::int32_t>{0, 2, 2, 4, 0, -2, -2})) << MappingName(Mapping);
    }
}

TEST(ScaleRealPolygon, KeepsTheDifferenceExtendedBeforeRounding)
{
    // 3.5 - 2^-60 is exact in extended precision and rounds to 3; rounded to double first it
    // would be the tie 3.5 and go to 4.
    const std::vector<TRealPoint> Vertex = {{3.5, 3.5}};
    for (const TMapping Mapping : BothMappings) {
        TPointArray Points;
        ScaleRealPolygon(Vertex, Points, 0x1p-60, 1, 0, 1, Mapping);
        // Only x has the origin 2^-60. The origin of y is 0, so y remains the exact tie 3.5 and
        // goes to the even 4, the value x would also take if its difference were rounded to double
        // first.
        EXPECT_EQ(ToVector(Points).front(), (TPoint{3, 4})) << MappingName(Mapping);
    }
}

// The double evaluation decides most coordinates; wherever it does, it must give the extended
// evaluation's cell. Coordinates placed within a few units in the last place of a half, where the
// two evaluations' roundings differ, and near the ends of the 32-bit range test its margin.
TEST(ScaleRealPolygon, AgreesWithTheExtendedEvaluationNearHalvesAndRangeEnds)
{
    // The fixed seed repeats the same cases from run to run with the same standard library.
    std::mt19937_64 Random(20261225);
    std::uniform_real_distribution<double> Origins(-1000, 1000);
    std::uniform_real_distribution<double> Scales(1e-3, 1e6);
    std::uniform_int_distribution<std::int64_t> Cells(-2147483648LL, 2147483647LL);
    std::uniform_int_distribution<int> Nudges(-8, 8);
    std::vector<TRealPoint> Vertices;
    std::vector<double> Origin;
    std::vector<double> Scale;
    for (int i = 0; i < 20000; ++i) {
        const double O = Origins(Random);
        const double S = Scales(Random);
        // Near a half of a cell anywhere in the range, or of a small one, as pictures have.
        const double Half = (i % 2 == 0 ? static_cast<double>(Cells(Random)) : static_cast<double>(Cells(Random) % 2048)) + 0.5;
        // Solves (C - O) × S = Half for C. The division and the addition each round, so C lands
        // close to the half and not necessarily on it.
        double C = Half / S + O;
        // Walks Step towards 0, moving C by one representable double per turn. The sign of Step
        // holds until the end, so -3 moves C three doubles down.
        for (int Step = Nudges(Random); Step != 0; Step += Step < 0 ? 1 : -1)
            C = std::nextafter(C, Step < 0 ? -INFINITY : INFINITY);
        Vertices.push_back({C, C});
        Origin.push_back(O);
        Scale.push_back(S);
    }
    int Compared = 0;
    for (std::size_t i = 0; i < Vertices.size(); ++i) {
        std::int32_t Expected;
        // A half at the very end of the range can round out of 32 bits, as 2147483647.5 does to
        // 2147483648. Such a vertex has no expected cell here; the tests further down cover
        // failures.
        try {
            Expected = PolygonLibrary::MapCoordinateExtended(Vertices[i].x, Origin[i], Scale[i]);
        } catch (const RunTime::EInvalidOp&) {
            continue;
        }
        ++Compared;
        TPointArray Points;
        // Every vertex has its own origin and scale, so each is mapped as a list of one.
        ScaleRealPolygon(std::span<const TRealPoint>(&Vertices[i], 1), Points, Origin[i], Scale[i], Origin[i], Scale[i]);
        ASSERT_EQ(ToVector(Points).front(), (TPoint{Expected, Expected}))
            << std::hexfloat << Vertices[i].x << " from " << Origin[i] << " at " << Scale[i];
    }
    // Guards against the skipping above: if most vertices were rejected, the loop would pass while
    // comparing almost nothing.
    EXPECT_GT(Compared, 10000);
}

// A list is judged a block of vertices at a time: blocks with vertices beside a half, among
// blocks of ordinary ones and a short last block, map every vertex as the extended evaluation does.
TEST(ScaleRealPolygon, ListsOfDecidedAndUndecidedBlocksMapEveryVertexExactly)
{
    constexpr double Origin = -0.75;
    constexpr double Scale = 1000.0 / 3;
    std::vector<TRealPoint> Vertices;
    // In blocks of 256, 1000 vertices make three full blocks and a last one of 232.
    for (int i = 0; i < 1000; ++i) {
        // Every vertex of the second block and every 97th elsewhere lies a few ulps from a half.
        const bool BesideAHalf = (i >= 256 && i < 512) || i % 97 == 5;
        // Inverts the mapping for cell i % 700, so x maps back to about that cell plus 0.5 or 0.3.
        double x = (i % 700 + (BesideAHalf ? 0.5 : 0.3)) / Scale + Origin;
        if (BesideAHalf)
            for (int Step = i % 5 - 2; Step != 0; Step += Step < 0 ? 1 : -1)
                x = std::nextafter(x, Step < 0 ? -INFINITY : INFINITY);
        // The negated value lies beside a half whenever x does: it maps to 500 minus x's mapped
        // value, since 1.5 × 1000 / 3 = 500. An x near 10.5 gives a y near 489.5.
        Vertices.push_back({x, -x});
    }
    for (const TMapping Mapping : BothMappings) {
        TPointArray Points;
        ScaleRealPolygon(Vertices, Points, Origin, Scale, Origin, Scale, Mapping);
        const std::vector<TPoint> Mapped = ToVector(Points);
        // Must stop the test on a mismatch, because the loop below indexes Mapped by the positions
        // of Vertices.
        ASSERT_EQ(Mapped.size(), Vertices.size());
        for (std::size_t i = 0; i < Vertices.size(); ++i)
            ASSERT_EQ(Mapped[i], (TPoint{PolygonLibrary::MapCoordinateExtended(Vertices[i].x, Origin, Scale),
                                         PolygonLibrary::MapCoordinateExtended(Vertices[i].y, Origin, Scale)}))
                << MappingName(Mapping) << ", vertex " << i << std::hexfloat << " at " << Vertices[i].x;
    }
}

// The double evaluation rounds each value once more, to a multiple of 2^-16, and decides it
// unless that multiple is a half or lies outside -2^30 to 2^30: values in steps of 2^-17 around
// such an edge fall on both sides of it, x and y on opposite sides of 0, and each must map as
// the extended evaluation does, or fail as it does.
struct TQuickEdge {
    const char* Name;
    // The edge itself, in mapped cells; the test steps to both sides of it.
    double Centre;
    friend void PrintTo(const TQuickEdge& Edge, std::ostream* Out) { *Out << Edge.Name; }
};

class ScaleRealPolygonQuickEdges : public ::testing::TestWithParam<TQuickEdge> {};

TEST_P(ScaleRealPolygonQuickEdges, AgreeWithTheExtendedEvaluation)
{
    for (int Step = -5; Step <= 5; ++Step) {
        // Exact in double even near 2^31, where a step of 2^-17 needs 49 significant bits. Odd
        // steps lie midway between two multiples of 2^-16, where the additional rounding is itself
        // a tie.
        const double Value = GetParam().Centre + Step * 0x1p-17;
        const std::vector<TRealPoint> Vertex{{Value, -Value}};
        for (const TMapping Mapping : BothMappings) {
            TPointArray Points;
            std::int32_t X, Y;
            // One coordinate out of range fails the whole point. At 2^31 - 0.5, x ties to 2^31 and
            // does not fit, although y rounds to -2^31, which does.
            try {
                X = PolygonLibrary::MapCoordinateExtended(Value, 0, 1);
                Y = PolygonLibrary::MapCoordinateExtended(-Value, 0, 1);
            } catch (const RunTime::EInvalidOp&) {
                EXPECT_TRUE(ThrowsWithMessage<RunTime::EInvalidOp>(
                    [&] { ScaleRealPolygon(Vertex, Points, 0, 1, 0, 1, Mapping); }, "Invalid floating point operation"))
                    << MappingName(Mapping) << std::hexfloat << ", " << Value;
                continue;
            }
            ScaleRealPolygon(Vertex, Points, 0, 1, 0, 1, Mapping);
            EXPECT_EQ(ToVector(Points).front(), (TPoint{X, Y})) << MappingName(Mapping) << std::hexfloat << ", " << Value;
        }
    }
}

// The names become test name suffixes, which GoogleTest requires to be unique and made of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(HalvesAndRangeEnds, ScaleRealPolygonQuickEdges,
                         ::testing::Values(TQuickEdge{"HalfToEvenZero", 0.5}, TQuickEdge{"HalfToEvenTwo", 2.5},
                                           TQuickEdge{"HalfOfAPictureCell", 1023.5},
                                           TQuickEdge{"HalfBelowTheQuickRangeEnd", 0x1p30 - 0.5},
                                           TQuickEdge{"HalfBelowThat", 0x1p30 - 1.5},
                                           TQuickEdge{"QuickRangeEnd", 0x1p30},
                                           TQuickEdge{"HalfAboveTheQuickRangeEnd", 0x1p30 + 0.5},
                                           TQuickEdge{"HalfBelow32Bits", 0x1p31 - 0.5},
                                           TQuickEdge{"HalfAbove32Bits", 0x1p31 + 0.5}),
                         [](const auto& Info) { return Info.param.Name; });

TEST(ScaleRealPolygon, EmptyListGivesAnEmptyArray)
{
    for (const TMapping Mapping : BothMappings) {
        // Starts with three entries, so a size of 0 shows that the earlier contents were replaced
        // and not merely left alone.
        TPointArray Points(3);
        ScaleRealPolygon({}, Points, 0, 1, 0, 1, Mapping);
        EXPECT_EQ(Points.size(), 0u) << MappingName(Mapping);
        EXPECT_NO_THROW(FlipPolygonY(400, std::span<TPoint>(Points)));
    }
}

TEST(ScaleRealPolygon, MapsTheLargestList)
{
    // 65537 entries have the indices 0 to 65536, and the last of them is the one checked: 1 × 3 =
    // 3 and 2 × 5 = 10.
    const std::vector<TRealPoint> Vertices(65537, TRealPoint{1, 2});
    for (const TMapping Mapping : BothMappings) {
        TPointArray Points;
        ScaleRealPolygon(Vertices, Points, 0, 3, 0, 5, Mapping);
        ASSERT_EQ(Points.size(), 65537u) << MappingName(Mapping);
        EXPECT_EQ(Points[65536], (TPoint{3, 10})) << MappingName(Mapping);
    }
}

// A failing mapping hands nothing back: the caller's array keeps what it held.
class ScaleRealPolygonFailure : public ::testing::Test {
protected:
    // Fills the array with one recognisable point before each test, so an emptied or partly
    // overwritten array would be noticed.
    void SetUp() override
    {
        const std::vector<TRealPoint> Earlier = {{7, 9}};
        ScaleRealPolygon(Earlier, Points, 0, 1, 0, 1);
    }
    void ExpectPointsUntouched() { EXPECT_EQ(ToVector(Points), (std::vector<TPoint>{{7, 9}})); }

    TPointArray Points;
};

TEST_F(ScaleRealPolygonFailure, MoreThan65537EntriesIsARangeError)
{
    // One entry over the limit, with coordinates that all map without fault, so the count alone
    // can cause the error.
    const std::vector<TRealPoint> Vertices(65538, TRealPoint{1, 2});
    for (const TMapping Mapping : BothMappings) {
        EXPECT_TRUE(ThrowsWithMessage<RunTime::ERangeError>(
            [&] { ScaleRealPolygon(Vertices, Points, 0, 1, 0, 1, Mapping); }, "Range check error"))
            << MappingName(Mapping);
        ExpectPointsUntouched();
    }
}

TEST_F(ScaleRealPolygonFailure, CoordinateOutside32BitsIsAnInvalidOperation)
{
    // The last vertex fails after storage for all of them was obtained; the sanitizer build
    // shows that it is released.
    const std::vector<TRealPoint> Vertices = {{1, 1}, {2, 2}, {3e9, 0}};
    for (const TMapping Mapping : BothMappings) {
        EXPECT_TRUE(ThrowsWithMessage<RunTime::EInvalidOp>(
            [&] { ScaleRealPolygon(Vertices, Points, 0, 1, 0, 1, Mapping); }, "Invalid floating point operation"))
            << MappingName(Mapping);
        ExpectPointsUntouched();
    }
}

TEST_F(ScaleRealPolygonFailure, NotANumberCoordinateIsAnInvalidOperation)
{
    // The NaN stands in y beside a valid x, whereas the previous test fails in x; between them
    // both axes are covered.
    const std::vector<TRealPoint> Vertices = {{1, std::numeric_limits<double>::quiet_NaN()}};
    for (const TMapping Mapping : BothMappings) {
        EXPECT_TRUE(ThrowsWithMessage<RunTime::EInvalidOp>(
            [&] { ScaleRealPolygon(Vertices, Points, 0, 1, 0, 1, Mapping); }, "Invalid floating point operation"))
            << MappingName(Mapping);
        ExpectPointsUntouched();
    }
}

TEST(FlipPolygonY, TwiceRestoresTheRows)
{
    TPointArray Points;
    // A flip replaces Y by 400 - Y and so undoes itself: -5 becomes 405 and then -5 again. The row
    // 1e9 flips to a large negative number that still fits in 32 bits.
    const std::vector<TRealPoint> Vertices = {{1, -5}, {2, 0}, {3, 400}, {4, 1e9}};
    ScaleRealPolygon(Vertices, Points, 0, 1, 0, 1);
    const std::vector<TPoint> Before = ToVector(Points);
    FlipPolygonY(400, std::span<TPoint>(Points));
    EXPECT_EQ(ToVector(Points), (std::vector<TPoint>{{1, 405}, {2, 400}, {3, 0}, {4, 400 - 1000000000}}));
    FlipPolygonY(400, std::span<TPoint>(Points));
    EXPECT_EQ(ToVector(Points), Before);
}

TEST(FlipPolygonY, OverflowStopsAtTheFailingPoint)
{
    std::vector<TPoint> Points = {{1, 0}, {2, -1}, {3, 5}};
    EXPECT_TRUE(ThrowsWithMessage<RunTime::EIntOverflow>(
        [&] { FlipPolygonY(std::numeric_limits<std::int32_t>::max(), Points); }, "Integer overflow"));
    // The flip works in place and does not roll back: the first point is already flipped when
    // 2147483647 - (-1) overflows at the second, and the third is never reached. A failing
    // ScaleRealPolygon, by contrast, leaves its output as it was.
    EXPECT_EQ(Points, (std::vector<TPoint>{{1, std::numeric_limits<std::int32_t>::max()}, {2, -1}, {3, 5}}));
}

TEST(ScaleRealPoint, AgreesWithMappingAndFlippingTheList)
{
    const std::vector<TRealPoint> Vertices = {{8.1, 8},    {15.2, 290.1}, {440.7, 50.4}, {154.66666666666669, 116.16666666666669},
                                              {0.375, 0.375}, {-3.75, 1e6}, {450, 300}};
    // Pairs of x and y scale. With the origin -0.25, some results lie outside the picture: x =
    // -3.75 at scale 30 gives column -105.
    const double Scales[][2] = {{PictureScale, PictureScale}, {30, 400.0 / 15}, {8, 2}};
    for (const auto& Scale : Scales) {
        TPointArray Points;
        ScaleRealPolygon(Vertices, Points, -0.25, Scale[0], 25, Scale[1]);
        FlipPolygonY(400, std::span<TPoint>(Points));
        for (std::size_t i = 0; i < Vertices.size(); ++i)
            EXPECT_EQ(ScaleRealPoint(Vertices[i], 400, -0.25, Scale[0], 25, Scale[1]), Points[i]) << "vertex " << i;
    }
}

TEST(ScaleRealPoint, GivesTheOctagonsCentroidPixel)
{
    // 55 × 600 / 112.5 = 293.33 gives column 293; (60 - 25) × 400 / 75 = 186.67 gives row 187,
    // flipped to 400 - 187 = 213.
    EXPECT_EQ(ScaleRealPoint({55, 60}, 400, 0, 600 / 112.5, 25, 400.0 / 75), (TPoint{293, 213}));
}

TEST(ScaleRealPoint, FlipOutside32BitsIsAnIntegerOverflow)
{
    // The row -2000000000 itself fits in 32 bits, so the mapping succeeds and it is the flip,
    // 2000000000 + 2000000000, that overflows.
    EXPECT_TRUE(ThrowsWithMessage<RunTime::EIntOverflow>(
        [] { ScaleRealPoint({0, -2e9}, 2000000000, 0, 1, 0, 1); }, "Integer overflow"));
}

TEST(ScaleRealPoint, CoordinateOutside32BitsIsAnInvalidOperation)
{
    // Here the mapping fails before any flip, so the error is the one the list version raises for
    // such a coordinate, not an integer overflow.
    EXPECT_TRUE(ThrowsWithMessage<RunTime::EInvalidOp>([] { ScaleRealPoint({3e9, 0}, 400, 0, 1, 0, 1); },
                                                       "Invalid floating point operation"));
}

} // namespace
