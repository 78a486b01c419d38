#include "catalogue/ShapeCatalogue.h"

#include "extended/DoubleSinCos.h"
#include "extended/FloatFaults.h"
#include "extended/Sqrt.h"
#include "runtime/Hypot.h"
#include "runtime/IntegerMath.h"

#include <array>
#include <cstddef>
#include <iterator>
#include <span>

namespace ShapeCatalogue {

using PolygonLibrary::RealPoint;
using PolygonLibrary::TRealPointArray;

const std::array<TRealPoint, 4> ScaleneTriangle{{{8.1, 8.0}, {15.2, 290.1}, {440.7, 50.4}, {8.1, 8.0}}};

const std::array<TRealPoint, 9> ConvexOctagon{
    {{25, 70}, {45, 90}, {65, 90}, {85, 70}, {85, 50}, {65, 30}, {45, 30}, {25, 50}, {25, 70}}};

const std::array<TRealPoint, 25> NonConvexPolygon2{{{0.625, 13.75},  {0.9375, 2.5},  {1.25, 0.9375},
                                                    {18.75, 0.625},  {12.5, 0.9375}, {1.5625, 2.5},
                                                    {1.25, 10.625},  {1.875, 8.75},  {6.25, 5.625},
                                                    {9.375, 2.5},    {11.25, 2.5},   {15.625, 1.875},
                                                    {18.75, 13.4375}, {9.375, 8.75}, {11.25, 3.125},
                                                    {5.0, 9.375},    {7.5, 9.375},   {7.8125, 6.875},
                                                    {9.375, 7.5},    {7.5, 10.625},  {6.875, 10.625},
                                                    {6.25, 12.5},    {4.375, 11.25}, {3.75, 13.75},
                                                    {0.625, 13.75}}};

namespace {

// 0 + (W × Height) / H: the integer product is checked, the quotient and the sum are extended
// and only the sum is rounded to double. H = 0 raises the division fault here.
double AspectWidth(std::int32_t W, std::int32_t WorldHeight, std::int32_t H)
{
    const RunTime::TExtended Product(RunTime::CheckedMul(W, WorldHeight));
    return RunTime::Watched(
        [](RunTime::TExtended WidthTimesHeight, RunTime::TExtended PictureHeight) {
            return static_cast<double>(RunTime::TExtended(0) + WidthTimesHeight / PictureHeight);
        },
        Product, RunTime::TExtended(H));
}

// Heron's stored values: each side from extended coordinate differences, s summed left to right
// in extended precision, and the root of one extended product taken from the double s.
double SideLength(const TRealPoint& P, const TRealPoint& Q)
{
    return static_cast<double>(RunTime::Hypot(RunTime::TExtended(P.x) - Q.x, RunTime::TExtended(P.y) - Q.y));
}

double HalfPerimeter(RunTime::TExtended a, double b, double c)
{
    return static_cast<double>((a + b + c) * 0.5);
}

double HeronRoot(RunTime::TExtended s, double a, double b, double c)
{
    return static_cast<double>(RunTime::Sqrt((s - a) * s * (s - b) * (s - c)));
}

// Vertices First, First + 1, ... of the N-gon with N = Divisor. Only N = 0 can fault, with
// 0 / 0 at vertex 0, and N = 0 is one chunk: its vertex N is vertex 0, and its NaN fails even
// where the arithmetic gives it quietly. No other vertex is a NaN, so a chunk's last vertex
// tested the same way changes nothing elsewhere.
std::array<double, 2> ComputeVertices(RunTime::TExtended Divisor, RunTime::TExtended Turn, std::int32_t First,
                                      std::span<TRealPoint> Vertices)
{
    const auto End = static_cast<std::int32_t>(First + std::ssize(Vertices));
    for (std::int32_t i = First; i < End; ++i) {
        const double Angle = static_cast<double>((RunTime::TExtended(i) * Turn) / Divisor);
        const RunTime::TDoubleSinCos Vertex = RunTime::DoubleSinCos(Angle);
        Vertices[static_cast<std::size_t>(i - First)] = RealPoint(Vertex.Cos, Vertex.Sin);
    }
    const TRealPoint& Last = Vertices.back();
    return {Last.x, Last.y};
}

// Every vertex is independent of the others, so chunks of them go to the program's three workers
// beside the caller, each under a watch of its own. A typed N = 65536 on screen (bench_interaction
// TypedN/65536, medians) went from 4.0–4.1 to 2.3–2.5 ms in the x87 build and from 6.4 to
// 4.2–4.5 ms in the software build; with everything on two cores from 3.5–3.6 to 2.8–3.1 and
// from 5.8–5.9 to 4.5–5.1. The builder alone takes 0.77 ms beside its one-thread form's 2.26
// (software 0.85 and 2.67). Below two chunks (N < 8191) the caller builds alone.
// ShapeCatalogueTest's ChunkedCircle rows compare each chunked build with one chunk, bit for bit.
constexpr std::ptrdiff_t CircleChunkVertices = 4096;

} // namespace

TViewWindow TriangleWindow(std::int32_t W, std::int32_t H)
{
    return {0, AspectWidth(W, 300, H), 0, 300};
}

TViewWindow OctagonWindow(std::int32_t W, std::int32_t H)
{
    return {0, AspectWidth(W, 75, H), 25, 100};
}

TViewWindow CircleWindow(std::int32_t W, std::int32_t H)
{
    const double Ratio = RunTime::Watched(
        [](RunTime::TExtended PictureWidth, RunTime::TExtended PictureHeight) {
            return static_cast<double>(PictureWidth / PictureHeight);
        },
        RunTime::TExtended(W), RunTime::TExtended(H));
    // The products are exact in extended precision and rounded once to double:
    // 1.5 × 1.05 lies halfway between two doubles and rounds to -1.5750000000000002.
    const double xMin = static_cast<double>(RunTime::TExtended(Ratio) * -1.05);
    const double xMax = static_cast<double>(RunTime::TExtended(Ratio) * 1.05);
    return {xMin, xMax, -1.05, 1.05};
}

TViewWindow NonConvexPolygon1Window(std::int32_t W, std::int32_t H)
{
    const double xMax = RunTime::Watched(
        [](RunTime::TExtended PictureWidth, RunTime::TExtended PictureHeight) {
            return static_cast<double>(PictureWidth / PictureHeight - 0.25);
        },
        RunTime::TExtended(W), RunTime::TExtended(H));
    return {-0.25, xMax, 0, 1};
}

TViewWindow NonConvexPolygon2Window()
{
    return {0, 20, 0, 15};
}

TRealPointArray BuildNonConvexPolygon1()
{
    // Not a stored list: the handler builds it from its coordinates at every click.
    constexpr double Coordinates[12][2] = {{0.1, 0.1}, {0.2, 0.1}, {0.2, 0.2}, {0.4, 0.4}, {0.2, 0.6}, {0.3, 0.7},
                                           {0.2, 0.8}, {0.6, 0.8}, {0.9, 0.1}, {0.9, 0.9}, {0.1, 0.9}, {0.1, 0.1}};
    TRealPointArray Polygon(std::ssize(Coordinates));
    for (std::ptrdiff_t i = 0; i < std::ssize(Coordinates); ++i)
        Polygon[i] = RealPoint(Coordinates[i][0], Coordinates[i][1]);
    return Polygon;
}

TRealPointArray BuildCircleApproximation(std::int32_t N)
{
    return BuildCircleApproximation(N, RunTime::ProgramChunkWorkers(), CircleChunkVertices);
}

TRealPointArray BuildCircleApproximation(std::int32_t N, RunTime::TChunkWorkers& Workers, std::ptrdiff_t ChunkVertices)
{
    // The vertex count and the storage size of two doubles per vertex are 32-bit values; both
    // are checked before any storage is obtained.
    const std::int32_t Count = RunTime::CheckedAdd(N, 1);
    RunTime::CheckedMul(Count, static_cast<std::int32_t>(sizeof(TRealPoint)));
    TRealPointArray Polygon(Count);
    if (N < 0)
        return Polygon;
    // The store of vertex 65537 would fail, and nothing before it can: fail now, with the storage
    // obtained as before, rather than after computing the 65537 vertices that fit. This is also
    // the test of the N-gon's High before its display.
    PolygonLibrary::CheckHigh(N);

    const std::span<TRealPoint> Vertices(Polygon);
    const auto ComputeChunk = [Divisor = RunTime::TExtended(N), Turn = RunTime::TwoPi(),
                               Vertices](std::ptrdiff_t Begin, std::ptrdiff_t End) {
        RunTime::Watched(ComputeVertices, Divisor, Turn, static_cast<std::int32_t>(Begin),
                         Vertices.subspan(static_cast<std::size_t>(Begin), static_cast<std::size_t>(End - Begin)));
    };
    Workers.RunChunks(Count, ChunkVertices, ComputeChunk);
    return Polygon;
}

double HeronArea(std::span<const TRealPoint, 4> Triangle)
{
    // Every stored value has a watch of its own, in order, so that an invalid side is raised
    // before the next side can overflow, as a trap would have it.
    const double a = RunTime::Watched(SideLength, Triangle[0], Triangle[1]);
    const double b = RunTime::Watched(SideLength, Triangle[1], Triangle[2]);
    const double c = RunTime::Watched(SideLength, Triangle[2], Triangle[3]);
    const double s = RunTime::Watched(HalfPerimeter, a, b, c);
    return RunTime::Watched(HeronRoot, s, a, b, c);
}

} // namespace ShapeCatalogue
