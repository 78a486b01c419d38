// The shape catalogue without the window: the view windows' exact bounds for a 600 × 400
// picture and their faults for a picture of no height, the N-gon's vertices against a
// quadruple-precision reference, the order of its overflow, storage and range checks, and
// Heron's area against the shoelace area and the order of its faults; the N-gon built in chunks
// over 0, 1 and 3 workers against the one-chunk build, bit for bit.
#include "catalogue/ShapeCatalogue.h"

#include "errors/Errors.h"
#include "extended/SinCos.h"
#include "extended/Sqrt.h"
#include "geometry/PolygonLibrary.h"
#include "runtime/Hypot.h"
#include "tests/support/AddressSanitizer.h"
#include "tests/support/QuadOracle.h"
#include "tests/support/ThrowsWithMessage.h"

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <ostream>
#include <string>
#include <tuple>
#include <typeinfo>

namespace {

using namespace ShapeCatalogue;
using PolygonLibrary::TRealPoint;

TEST(ShapeCatalogueTest, ViewWindowsOfA600By400Picture)
{
    const TViewWindow Triangle = TriangleWindow(600, 400);
    EXPECT_EQ(Triangle.xMin, 0);
    EXPECT_EQ(Triangle.xMax, 450);
    EXPECT_EQ(Triangle.yMax, 300);
    EXPECT_EQ(OctagonWindow(600, 400).xMax, 112.5);
    EXPECT_EQ(OctagonWindow(600, 400).yMin, 25);
    // 1.5 × 1.05 lies halfway between two doubles and rounds to the even one, up in magnitude.
    EXPECT_EQ(CircleWindow(600, 400).xMin, -1.5750000000000002);
    EXPECT_EQ(CircleWindow(600, 400).xMax, 1.5750000000000002);
    EXPECT_EQ(CircleWindow(600, 400).yMin, -1.05);
    EXPECT_EQ(NonConvexPolygon1Window(600, 400).xMax, 1.25);
    EXPECT_EQ(NonConvexPolygon1Window(600, 400).xMin, -0.25);
}

TEST(ShapeCatalogueTest, XExtentFollowsTheAspectRatioOfAnyPicture)
{
    // 700 × 300 / 450 = 466.66..., the quotient of the extended division rounded once.
    EXPECT_EQ(TriangleWindow(700, 450).xMax, 1400.0 / 3);
    EXPECT_EQ(NonConvexPolygon1Window(500, 400).xMax, 1.0);
}

TEST(ShapeCatalogueTest, PictureOfNoHeightFailsAtTheWindow)
{
    EXPECT_TRUE(ThrowsWithMessage<RunTime::EZeroDivide>([] { TriangleWindow(600, 0); }, "Floating point division by zero"));
    EXPECT_TRUE(ThrowsWithMessage<RunTime::EZeroDivide>([] { CircleWindow(600, 0); }, "Floating point division by zero"));
    EXPECT_TRUE(ThrowsWithMessage<RunTime::EInvalidOp>([] { NonConvexPolygon1Window(0, 0); },
                                                       "Invalid floating point operation"));
    EXPECT_TRUE(ThrowsWithMessage<RunTime::EIntOverflow>([] { TriangleWindow(8000000, 400); }, "Integer overflow"));
}

TEST(ShapeCatalogueTest, CircleStartsAtOneAndEndsWithinRoundingOfIt)
{
    const PolygonLibrary::TRealPointArray Polygon = BuildCircleApproximation(50);
    const std::span<const TRealPoint> Vertices (Polygon);
    ASSERT_EQ(Vertices.size(), 51u);
    EXPECT_EQ(Vertices[0].x, 1);
    EXPECT_EQ(Vertices[0].y, 0);
    // The closing angle rounds to the double nearest 2π, whose sine is not zero.
    EXPECT_EQ(Vertices[50].x, 1);
    EXPECT_EQ(Vertices[50].y, -2.4492935982947064e-16);
    for (const TRealPoint& Vertex : Vertices)
        EXPECT_NEAR(std::hypot(Vertex.x, Vertex.y), 1, 1e-15); // a few ulps of 1
}

TEST(ShapeCatalogueTest, CircleVerticesAreTheCosineAndSineOfTheirAngles)
{
    for (const std::int32_t N : {3, 4, 50, 999, 65536}) {
        const PolygonLibrary::TRealPointArray Polygon = BuildCircleApproximation(N);
        const std::span<const TRealPoint> Vertices(Polygon);
        ASSERT_EQ(Vertices.size(), static_cast<std::size_t>(N) + 1);
        for (std::int32_t i = 0; i <= N; ++i) {
            const double Angle = static_cast<double>((RunTime::TExtended(i) * RunTime::TwoPi()) / RunTime::TExtended(N));
            // A faithful extended value is within one extended ulp, and rounding it to double moves
            // it by at most half a double ulp, 2^10 extended ulps.
            EXPECT_LE(std::fabs(ErrorInExtendedUlps(TQuad(Vertices[i].x), QuadCos(TQuad(Angle)))), 1025)
                << "N = " << N << ", i = " << i;
            if (i != 0) {
                EXPECT_LE(std::fabs(ErrorInExtendedUlps(TQuad(Vertices[i].y), QuadSin(TQuad(Angle)))), 1025)
                    << "N = " << N << ", i = " << i;
            }
        }
    }
}

// Whether two lists hold the same doubles bit for bit (a NaN or the sign of a zero included).
bool SameBits(const PolygonLibrary::TRealPointArray& First, const PolygonLibrary::TRealPointArray& Second)
{
    const std::span<const TRealPoint> A(First);
    const std::span<const TRealPoint> B(Second);
    return A.size() == B.size() && std::equal(A.begin(), A.end(), B.begin(), [](const TRealPoint& P, const TRealPoint& Q) {
               return std::bit_cast<std::uint64_t>(P.x) == std::bit_cast<std::uint64_t>(Q.x) &&
                      std::bit_cast<std::uint64_t>(P.y) == std::bit_cast<std::uint64_t>(Q.y);
           });
}

PolygonLibrary::TRealPointArray BuildCircleInOneChunk(std::int32_t N)
{
    RunTime::TChunkWorkers NoWorkers(0);
    return BuildCircleApproximation(N, NoWorkers, std::numeric_limits<std::ptrdiff_t>::max());
}

struct TChunkedCircle {
    const char* Name;
    std::int32_t N;
    std::ptrdiff_t ChunkVertices;
};

// N + 1 vertices are cut into chunks, the remainder below one chunk joining the last.
const TChunkedCircle ChunkedCircles[] = {
    {"OneVertexBelowTwoChunks", 62, 32},
    {"TwoChunks", 63, 32},
    {"TwoChunksTheLastOneVertexLonger", 64, 32},
    {"SeveralChunksTheLastOneVertexShort", 32 * 7 - 2, 32},
    {"SeveralChunksTheLastLonger", 1000, 32},
    {"EveryVertexItsOwnChunk", 999, 1},
    {"ProgramChunksOneVertexBelowTwo", 8190, 4096},
    {"ProgramChunksTwo", 8191, 4096},
    {"ProgramChunksLargestN", 65536, 4096},
    {"SmallChunksLargestN", 65536, 100},
};

class ChunkedCircle : public ::testing::TestWithParam<std::tuple<int, TChunkedCircle>> {};

TEST_P(ChunkedCircle, HasTheBitsOfTheOneChunkBuild)
{
    const auto& [Wanted, Case] = GetParam();
    RunTime::TChunkWorkers Workers(Wanted);
    ASSERT_EQ(Workers.Started(), Wanted);
    EXPECT_TRUE(SameBits(BuildCircleApproximation(Case.N, Workers, Case.ChunkVertices), BuildCircleInOneChunk(Case.N)));
}

INSTANTIATE_TEST_SUITE_P(ZeroOneAndThreeWorkers, ChunkedCircle,
                         ::testing::Combine(::testing::Values(0, 1, 3), ::testing::ValuesIn(ChunkedCircles)),
                         [](const auto& Info) {
                             return std::get<1>(Info.param).Name + std::string("With") +
                                    std::to_string(std::get<0>(Info.param)) + "Workers";
                         });

TEST(ShapeCatalogueTest, ProgramsCircleHasTheBitsOfTheOneChunkBuild)
{
    EXPECT_TRUE(SameBits(BuildCircleApproximation(65536), BuildCircleInOneChunk(65536)));
    EXPECT_TRUE(SameBits(BuildCircleApproximation(4096), BuildCircleInOneChunk(4096)));
}

TEST(ShapeCatalogueTest, ZeroGonFailsWithSeveralWorkers)
{
    RunTime::TChunkWorkers Workers(3);
    EXPECT_TRUE(ThrowsWithMessage<RunTime::EInvalidOp>([&] { BuildCircleApproximation(0, Workers, 1); },
                                                       "Invalid floating point operation"));
}

TEST(ShapeCatalogueTest, LargestCircleHasOneVertexPerEdgePlusTheClosingOne)
{
    const PolygonLibrary::TRealPointArray Polygon = BuildCircleApproximation(65536);
    EXPECT_EQ(std::span<const TRealPoint>(Polygon).size(), 65537u);
}

TEST(ShapeCatalogueTest, NegativeNGivesAnEmptyList)
{
    const PolygonLibrary::TRealPointArray Polygon = BuildCircleApproximation(-134217729);
    EXPECT_EQ(std::span<const TRealPoint>(Polygon).size(), 0u);
}

TEST(ShapeCatalogueTest, CircleFailuresInTheOrderOfTheChecks)
{
    EXPECT_TRUE(ThrowsWithMessage<RunTime::EInvalidOp>([] { BuildCircleApproximation(0); },
                                                       "Invalid floating point operation"));
    EXPECT_TRUE(ThrowsWithMessage<RunTime::ERangeError>([] { BuildCircleApproximation(65537); }, "Range check error"));
    // The largest N whose storage size fits: 2^31 - 16 bytes, reserved and left untouched.
    EXPECT_TRUE(ThrowsWithMessage<RunTime::ERangeError>([] { BuildCircleApproximation(134217726); }, "Range check error"));
    // N + 1 = 2^27 vertices of 16 bytes is 2^31 bytes, one beyond the 32-bit range.
    EXPECT_TRUE(ThrowsWithMessage<RunTime::EIntOverflow>([] { BuildCircleApproximation(134217727); }, "Integer overflow"));
    EXPECT_TRUE(ThrowsWithMessage<RunTime::EIntOverflow>([] { BuildCircleApproximation(-134217730); }, "Integer overflow"));
    EXPECT_TRUE(ThrowsWithMessage<RunTime::EIntOverflow>([] { BuildCircleApproximation(2147483647); }, "Integer overflow"));
}

// In an address space of 1 GiB the 2 GiB list of N = 134217726 cannot be obtained.
[[noreturn]] void BuildTheLargestCircleInOneGigabyte()
{
    const rlimit Limit{std::size_t{1} << 30, std::size_t{1} << 30};
    setrlimit(RLIMIT_AS, &Limit);
    const bool OutOfMemory =
        ThrowsWithMessage<RunTime::EOutOfMemory>([] { BuildCircleApproximation(134217726); }, "Out of memory");
    std::exit(OutOfMemory ? 0 : 1);
}

TEST(ShapeCatalogueDeathTest, CircleStorageIsObtainedBeforeItsRangeTest)
{
#if defined(QUORVEL_ADDRESS_SANITIZER)
    GTEST_SKIP() << "the sanitizer's shadow memory needs more address space than the limit leaves";
#endif
#if defined(QUORVEL_UNDER_EMULATOR)
    GTEST_SKIP() << "the emulator does not pass an address-space limit on to the host";
#endif
    EXPECT_EXIT(BuildTheLargestCircleInOneGigabyte(), ::testing::ExitedWithCode(0), "");
}

TEST(ShapeCatalogueTest, HeronAgreesWithTheShoelaceArea)
{
    double SignedArea;
    TRealPoint Centroid;
    PolygonLibrary::PolygonCentroid(ScaleneTriangle, SignedArea, Centroid);
    // The triangle is well shaped (every s - side is over a sixth of s), so Heron's subtractions
    // cost under one of the 19 digits of extended precision; both areas are good to about 1e-15
    // relative, and 1e-12 leaves room.
    EXPECT_NEAR(HeronArea(ScaleneTriangle), -SignedArea, 60868 * 1e-12);
}

// Heron's formula step by step as it is written: each side from extended coordinate
// differences, stored; s = (a + b + c) × 0.5 added from the left, stored; the root of
// (s − a) × s × (s − b) × (s − c) multiplied from the left, all in the extended type.
double HeronInItsWrittenOrder(const std::array<TRealPoint, 4>& Triangle)
{
    using RunTime::TExtended;
    std::array<double, 3> Sides;
    for (std::size_t i = 0; i < Sides.size(); ++i) {
        const TExtended dx = TExtended(Triangle[i].x) - TExtended(Triangle[i + 1].x);
        const TExtended dy = TExtended(Triangle[i].y) - TExtended(Triangle[i + 1].y);
        Sides[i] = static_cast<double>(RunTime::Hypot(dx, dy));
    }
    const auto [a, b, c] = Sides;
    TExtended Sum = TExtended(a) + TExtended(b);
    Sum = Sum + TExtended(c);
    const double s = static_cast<double>(Sum * TExtended(0.5));
    TExtended Product = TExtended(s) - TExtended(a);
    Product = Product * TExtended(s);
    Product = Product * (TExtended(s) - TExtended(b));
    Product = Product * (TExtended(s) - TExtended(c));
    return static_cast<double>(RunTime::Sqrt(Product));
}

// Its area is 889 / 2: |26 × (92 − 73) + 12 × (73 − 71) + 67 × (71 − 92)| / 2.
constexpr std::array<TRealPoint, 4> IntegerTriangle{
    {TRealPoint{26, 71}, TRealPoint{12, 92}, TRealPoint{67, 73}, TRealPoint{26, 71}}};

struct THeronOrderCase {
    const char* Name;
    std::array<TRealPoint, 4> Triangle;
    friend void PrintTo(const THeronOrderCase& Case, std::ostream* Out) { *Out << Case.Name; }
};

class HeronOrder : public ::testing::TestWithParam<THeronOrderCase> {};

TEST_P(HeronOrder, GivesTheBitsOfTheWrittenOrder)
{
    const THeronOrderCase& Case = GetParam();
    EXPECT_EQ(HeronArea(Case.Triangle), HeronInItsWrittenOrder(Case.Triangle));
}

// Most triangles give the same bits in any order; each row below was picked for a step whose
// other order or grouping would give another last bit.
INSTANTIATE_TEST_SUITE_P(
    Rows, HeronOrder,
    ::testing::Values(
        // Its product taken in double arithmetic would differ.
        THeronOrderCase{"ScaleneTriangle", ScaleneTriangle},
        // One side under 1/4096 of the others: a + (b + c) rounds a's low bits elsewhere, and s
        // comes out one unit in the last place lower.
        THeronOrderCase{"ShortFirstSideFixesTheSum",
                        {TRealPoint{4503.6, 12200.6}, TRealPoint{4503, 12199.9}, TRealPoint{20064.9, 5344.8},
                         TRealPoint{4503.6, 12200.6}}},
        // s × (s − a) × ((s − b) × (s − c)), s × ((s − a) × (s − b) × (s − c)), the factors
        // (s − c) and (s − b) swapped, s or the product in double arithmetic: each gives other bits.
        THeronOrderCase{"IntegerTriangleFixesTheProduct", IntegerTriangle}),
    [](const auto& Info) { return Info.param.Name; });

TEST(ShapeCatalogueTest, HeronGivesTheExactAreaOfAnIntegerTriangle)
{
    // The written order lands on it where the other groupings above fall one unit short.
    EXPECT_EQ(HeronArea(IntegerTriangle), 444.5);
}

// Triangles beyond the doubles' range: of the stored values a, b, c, s and the area, the first
// to fault decides the error.
struct THeronFaultCase {
    const char* Name;
    std::array<TRealPoint, 4> Triangle;
    const std::type_info* ErrorClass;
    const char* Message;
    friend void PrintTo(const THeronFaultCase& Case, std::ostream* Out) { *Out << Case.Name; }
};

class HeronFaults : public ::testing::TestWithParam<THeronFaultCase> {};

TEST_P(HeronFaults, RaiseTheErrorOfTheFirstFaultingStep)
{
    const THeronFaultCase& Case = GetParam();
    EXPECT_TRUE(ThrowsWithMessage([&] { HeronArea(Case.Triangle); }, *Case.ErrorClass, Case.Message));
}

constexpr double Infinity = std::numeric_limits<double>::infinity();
constexpr TRealPoint FarCorner{Infinity, Infinity};
constexpr TRealPoint FarRight{1.7e308, 0};
constexpr TRealPoint FarLeft{-1.7e308, 0};

INSTANTIATE_TEST_SUITE_P(
    Order, HeronFaults,
    ::testing::Values(
        // a = Hypot(∞, ∞) is invalid; b = 3.4e308 would overflow next.
        THeronFaultCase{"InvalidSideBeforeAnOverflowingSide", {FarCorner, FarRight, FarLeft, FarCorner},
                        &typeid(RunTime::EInvalidOp), "Invalid floating point operation"},
        THeronFaultCase{"OverflowingSideBeforeAnInvalidSide", {FarRight, FarLeft, FarCorner, FarRight},
                        &typeid(RunTime::EOverflow), "Floating point overflow"},
        // A NaN side is an invalid operation at its store, before b overflows.
        THeronFaultCase{"NaNSideBeforeAnOverflowingSide",
                        {TRealPoint{std::numeric_limits<double>::quiet_NaN(), 0}, FarRight, FarLeft,
                         TRealPoint{std::numeric_limits<double>::quiet_NaN(), 0}},
                        &typeid(RunTime::EInvalidOp), "Invalid floating point operation"},
        // Infinite sides are no fault of their own; s − a = ∞ − ∞ under the root is.
        THeronFaultCase{"InfiniteSidesMakeTheRootInvalid",
                        {TRealPoint{Infinity, 0}, TRealPoint{0, 0}, TRealPoint{0, 1}, TRealPoint{Infinity, 0}},
                        &typeid(RunTime::EInvalidOp), "Invalid floating point operation"},
        // Sides of about 1.5e308 store, their half sum does not.
        THeronFaultCase{"HalfPerimeterOverflows",
                        {TRealPoint{0, 0}, TRealPoint{1.5e308, 0}, TRealPoint{0.75e308, 1.3e308}, TRealPoint{0, 0}},
                        &typeid(RunTime::EOverflow), "Floating point overflow"}),
    [](const auto& Info) { return Info.param.Name; });

TEST(ShapeCatalogueTest, ConstantTablesAreClosedAndRunAsDrawn)
{
    const auto SignedArea = [](std::span<const TRealPoint> Polygon) {
        double Area;
        TRealPoint Centroid;
        PolygonLibrary::PolygonCentroid(Polygon, Area, Centroid);
        return Area;
    };
    EXPECT_EQ(SignedArea(ConvexOctagon), -2800);
    EXPECT_EQ(SignedArea(NonConvexPolygon2), 30525.0 / 256);
    const PolygonLibrary::TRealPointArray First = BuildNonConvexPolygon1();
    EXPECT_NEAR(SignedArea(std::span<const TRealPoint>(First)), 0.305, 1e-15); // the decimal coordinates are rounded to doubles
    for (std::span<const TRealPoint> Polygon : {std::span<const TRealPoint>(ScaleneTriangle),
                                                std::span<const TRealPoint>(ConvexOctagon),
                                                std::span<const TRealPoint>(NonConvexPolygon2),
                                                std::span<const TRealPoint>(First)}) {
        EXPECT_EQ(Polygon.front().x, Polygon.back().x);
        EXPECT_EQ(Polygon.front().y, Polygon.back().y);
    }
}

} // namespace
