#include "geometry/PolygonLibrary.h"

#include "tests/support/ThrowsWithMessage.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <ostream>
#include <vector>

namespace {

using PolygonLibrary::PolygonCentroid;
using PolygonLibrary::RealPoint;
using PolygonLibrary::TRealPoint;
using Polygon = std::vector<TRealPoint>;

struct TCentroidCase {
    const char* Name;
    Polygon Vertices;
    double Area;
    TRealPoint Centroid;
    friend void PrintTo(const TCentroidCase& Case, std::ostream* Out) { *Out << Case.Name; }
};

class PolygonCentroidRows : public ::testing::TestWithParam<TCentroidCase> {};

TEST_P(PolygonCentroidRows, GivesTheExactAreaAndCentroid)
{
    const TCentroidCase& Case = GetParam();
    double Area = 0;
    TRealPoint Centroid{};
    PolygonCentroid(Case.Vertices, Area, Centroid);
    EXPECT_EQ(Area, Case.Area);
    EXPECT_EQ(Centroid.x, Case.Centroid.x);
    EXPECT_EQ(Centroid.y, Case.Centroid.y);
}

TEST_P(PolygonCentroidRows, ReversingNegatesTheAreaAndKeepsTheCentroid)
{
    Polygon Reversed = GetParam().Vertices;
    std::reverse(Reversed.begin(), Reversed.end());
    double Area = 0;
    TRealPoint Centroid{};
    PolygonCentroid(Reversed, Area, Centroid);
    EXPECT_EQ(Area, -GetParam().Area);
    EXPECT_EQ(Centroid.x, GetParam().Centroid.x);
    EXPECT_EQ(Centroid.y, GetParam().Centroid.y);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, PolygonCentroidRows,
    ::testing::Values(
        TCentroidCase{"UnitSquareCounterclockwise", {{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}}, 1, {0.5, 0.5}},
        TCentroidCase{"UnitSquareClockwise", {{0, 0}, {0, 1}, {1, 1}, {1, 0}, {0, 0}}, -1, {0.5, 0.5}},
        TCentroidCase{"RightTriangleIsTheSmallestList", {{0, 0}, {4, 0}, {0, 3}, {0, 0}}, 6, {1.3333333333333333, 1}},
        TCentroidCase{"OffsetSquare", {{1, 1}, {2, 1}, {2, 2}, {1, 2}, {1, 1}}, 1, {1.5, 1.5}},
        // Without the closing entry the edge back to the start is missing from every sum.
        TCentroidCase{"UnclosedListLacksItsClosingEdge", {{1, 1}, {2, 1}, {2, 2}, {1, 2}}, 1.5, {11.0 / 9, 12.0 / 9}},
        TCentroidCase{"RepeatedEntryChangesNothing", {{0, 0}, {1, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}}, 1, {0.5, 0.5}},
        TCentroidCase{"ConvexOctagon",
                      {{25, 70}, {45, 90}, {65, 90}, {85, 70}, {85, 50}, {65, 30}, {45, 30}, {25, 50}, {25, 70}},
                      -2800,
                      {55, 60}},
        // The last digits of the centroid follow from keeping 3 × A2 extended; a double divisor
        // gives 154.66666666666666.
        TCentroidCase{"ScaleneTriangle",
                      {{8.1, 8.0}, {15.2, 290.1}, {440.7, 50.4}, {8.1, 8.0}},
                      -60867.71,
                      {154.66666666666669, 116.16666666666669}}),
    [](const auto& Info) { return Info.param.Name; });

TEST(PolygonCentroid, TranslationMovesTheCentroidWithTheShape)
{
    // Integer coordinates keep every sum exact, so the moved centroid is exact too.
    const Polygon Octagon = {{25, 70}, {45, 90}, {65, 90}, {85, 70}, {85, 50}, {65, 30}, {45, 30}, {25, 50}, {25, 70}};
    Polygon Moved;
    for (const TRealPoint& P : Octagon)
        Moved.push_back(RealPoint(P.x + 1000, P.y - 64));
    double Area = 0;
    TRealPoint Centroid{};
    PolygonCentroid(Moved, Area, Centroid);
    EXPECT_EQ(Area, -2800);
    EXPECT_EQ(Centroid.x, 1055);
    EXPECT_EQ(Centroid.y, -4);
}

TEST(RealPoint, KeepsItsArgumentsBitForBitInFieldOrder)
{
    const TRealPoint P = RealPoint(0.1, 0.2);
    EXPECT_EQ(P.x, 0.1);
    EXPECT_EQ(P.y, 0.2);
    EXPECT_EQ(static_cast<const void*>(&P.x), static_cast<const void*>(&P));
}

// Sentinels show which outputs a failing call wrote.
constexpr double UntouchedArea = 12345.5;
constexpr TRealPoint UntouchedCentroid{-7.25, 99.5};

template <typename ExceptionClass>
void ExpectFailure(const Polygon& Vertices, const std::string& Message, double AreaAfter, TRealPoint CentroidAfter)
{
    double Area = UntouchedArea;
    TRealPoint Centroid = UntouchedCentroid;
    EXPECT_TRUE(ThrowsWithMessage<ExceptionClass>([&] { PolygonCentroid(Vertices, Area, Centroid); }, Message));
    EXPECT_EQ(Area, AreaAfter);
    EXPECT_EQ(Centroid.x, CentroidAfter.x);
    EXPECT_EQ(Centroid.y, CentroidAfter.y);
}

TEST(PolygonCentroidFailure, FewerThanFourEntriesAreDegenerateAndWriteNothing)
{
    const char* Message = "PolygonCentroid:  Polygon is degenerate";
    ExpectFailure<PolygonLibrary::EPolygonError>({}, Message, UntouchedArea, UntouchedCentroid);
    ExpectFailure<PolygonLibrary::EPolygonError>({{3, 4}}, Message, UntouchedArea, UntouchedCentroid);
    ExpectFailure<PolygonLibrary::EPolygonError>({{0, 0}, {1, 0}, {0, 0}}, Message, UntouchedArea, UntouchedCentroid);
}

TEST(PolygonCentroidFailure, ZeroAreaWritesZeroAreaButNoCentroid)
{
    const char* Message = "PolygonCentroid:  Zero Area.";
    ExpectFailure<PolygonLibrary::EPolygonError>({{0, 0}, {1, 1}, {2, 2}, {0, 0}}, Message, 0, UntouchedCentroid);
    // Two lobes of opposite orientation and equal size cancel.
    ExpectFailure<PolygonLibrary::EPolygonError>({{0, 0}, {1, 1}, {1, 0}, {0, 1}, {0, 0}}, Message, 0,
                                                 UntouchedCentroid);
}

TEST(PolygonCentroidFailure, CrossTermBeyondDoubleRangeOverflowsAndWritesNothing)
{
    ExpectFailure<RunTime::EOverflow>({{1e200, 1e200}, {-1e200, 1e200}, {0, -1e200}, {1e200, 1e200}},
                                      "Floating point overflow", UntouchedArea, UntouchedCentroid);
}

TEST(PolygonCentroidFailure, RunningSumBeyondDoubleRangeOverflowsAndWritesNothing)
{
    // Each cross term is 1e308, which fits; their sum does not.
    ExpectFailure<RunTime::EOverflow>({{0, 0}, {1e154, 0}, {1e154, 1e154}, {0, 1e154}, {0, 0}},
                                      "Floating point overflow", UntouchedArea, UntouchedCentroid);
}

TEST(PolygonCentroidFailure, NotANumberVertexIsAnInvalidOperation)
{
    const double NaN = std::numeric_limits<double>::quiet_NaN();
    ExpectFailure<RunTime::EInvalidOp>({{0, 0}, {NaN, 0}, {1, 1}, {0, 0}}, "Invalid floating point operation",
                                       UntouchedArea, UntouchedCentroid);
}

// An infinite coordinate is no fault by itself: the first edge's sums become infinite quietly, and
// the second edge's area sum adds +∞ to −∞, the first invalid operation, as a trap would report it.
TEST(PolygonCentroidFailure, InfiniteVertexFailsAtTheFirstInvalidOperation)
{
    const double Infinity = std::numeric_limits<double>::infinity();
    ExpectFailure<RunTime::EInvalidOp>({{1, 1}, {Infinity, 2}, {1, 3}, {1, 1}}, "Invalid floating point operation",
                                       UntouchedArea, UntouchedCentroid);
}

// Two unit squares far out on either side, of opposite orientation, cancel exactly; a tiny triangle
// at the origin leaves A2 = 2^-1020, so the first moment over 3 × A2 leaves the double range.
// Edges from the origin have no cross term, so the pieces do not interact.
Polygon TinyAreaWithFarMoment(bool AlongY)
{
    const double X = 1 << 20;
    const double E = std::ldexp(1.0, -510);
    Polygon Vertices = {{0, 0},  {X, 0},  {X + 1, 0},      {X + 1, 1},      {X, 1}, {X, 0}, {0, 0},
                        {-X, 0}, {-X - 1, 0}, {-X - 1, 1}, {-X, 1},         {-X, 0}, {0, 0},
                        {E, 0},  {0, E},  {0, 0}};
    if (AlongY) {
        // Mirroring in the diagonal swaps the axes and turns the orientation; the order of the
        // sums, on which the cancellation depends, stays.
        for (TRealPoint& P : Vertices)
            P = RealPoint(P.y, P.x);
    }
    return Vertices;
}

TEST(PolygonCentroidFailure, CentroidXBeyondDoubleRangeKeepsTheNewArea)
{
    ExpectFailure<RunTime::EOverflow>(TinyAreaWithFarMoment(false), "Floating point overflow", std::ldexp(1.0, -1021),
                                      UntouchedCentroid);
}

TEST(PolygonCentroidFailure, CentroidYBeyondDoubleRangeComesAfterXIsStored)
{
    ExpectFailure<RunTime::EOverflow>(TinyAreaWithFarMoment(true), "Floating point overflow", -std::ldexp(1.0, -1021),
                                      TRealPoint{0, UntouchedCentroid.y});
}

} // namespace
