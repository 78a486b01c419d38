// PolygonCentroid, as the program runs it and in one loop on one thread, against the same
// arithmetic written plainly without any checks, on the x87 unit and in the software extended
// type, and the cost per coordinate of ScaleRealPolygon.
#include "catalogue/ShapeCatalogue.h"
#include "extended/SoftExtended.h"
#include "geometry/PolygonLibrary.h"
#include "runtime/ChunkedWork.h"

#include <benchmark/benchmark.h>

#include <cstddef>
#include <iterator>
#include <limits>
#include <span>
#include <vector>

namespace {

using PolygonLibrary::TRealPoint;

// The N-gon as the circle's handler builds it.
std::vector<TRealPoint> RegularPolygon(std::int64_t N)
{
    const PolygonLibrary::TRealPointArray Built = ShapeCatalogue::BuildCircleApproximation(static_cast<std::int32_t>(N));
    const std::span<const TRealPoint> Vertices(Built);
    return {Vertices.begin(), Vertices.end()};
}

// The reference: the edge loop in extended precision with the same stores to double, no checks;
// kept out of line like the routine it is compared with. On long double it is the x87 unit's
// loop, the yardstick of both types, and stays long double on purpose; on the software type it
// shows what the software arithmetic alone costs.
template <typename TReal>
[[gnu::noinline]] void PlainCentroid(std::span<const TRealPoint> Polygon, double& Area, TRealPoint& Centroid)
{
    double A2 = 0, SX = 0, SY = 0;
    const std::ptrdiff_t High = std::ssize(Polygon) - 1;
    for (std::ptrdiff_t i = 0; i < High; ++i) {
        const TRealPoint& P = Polygon[i];
        const TRealPoint& Q = Polygon[i + 1];
        const double t = static_cast<double>(static_cast<TReal>(P.x) * Q.y - static_cast<TReal>(Q.x) * P.y);
        A2 = static_cast<double>(A2 + static_cast<TReal>(t));
        SX = static_cast<double>(SX + (static_cast<TReal>(Q.x) + P.x) * t);
        SY = static_cast<double>(SY + (static_cast<TReal>(Q.y) + P.y) * t);
    }
    Area = static_cast<double>(TReal(0.5) * A2);
    const TReal Divisor = TReal(3) * A2;
    Centroid = {static_cast<double>(SX / Divisor), static_cast<double>(SY / Divisor)};
}

void SetEdgeRate(benchmark::State& State, std::size_t Edges)
{
    State.counters["seconds_per_edge"] = benchmark::Counter(static_cast<double>(State.iterations() * Edges),
                                                       benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_PolygonCentroid(benchmark::State& State)
{
    const auto Polygon = RegularPolygon(State.range(0));
    double Area;
    TRealPoint Centroid;
    for (auto _ : State) {
        PolygonLibrary::PolygonCentroid(Polygon, Area, Centroid);
        benchmark::DoNotOptimize(Area);
        benchmark::DoNotOptimize(Centroid);
    }
    SetEdgeRate(State, Polygon.size() - 1);
}

// The same in one loop, with no worker: the reference of the program's form above, which in the
// software type computes the edges' terms in chunks over its workers.
void BM_PolygonCentroidOneLoop(benchmark::State& State)
{
    const auto Polygon = RegularPolygon(State.range(0));
    RunTime::TChunkWorkers NoWorkers(0);
    double Area;
    TRealPoint Centroid;
    for (auto _ : State) {
        PolygonLibrary::PolygonCentroid(Polygon, Area, Centroid, NoWorkers, std::numeric_limits<std::ptrdiff_t>::max());
        benchmark::DoNotOptimize(Area);
        benchmark::DoNotOptimize(Centroid);
    }
    SetEdgeRate(State, Polygon.size() - 1);
}

template <typename TReal>
void BM_PlainCentroidReference(benchmark::State& State)
{
    const auto Polygon = RegularPolygon(State.range(0));
    double Area;
    TRealPoint Centroid;
    for (auto _ : State) {
        benchmark::DoNotOptimize(Polygon.data());
        PlainCentroid<TReal>(Polygon, Area, Centroid);
        benchmark::DoNotOptimize(Area);
        benchmark::DoNotOptimize(Centroid);
    }
    SetEdgeRate(State, Polygon.size() - 1);
}

void BM_ScaleRealPolygon(benchmark::State& State)
{
    const auto Polygon = RegularPolygon(State.range(0));
    PolygonLibrary::TPointArray Points;
    for (auto _ : State) {
        PolygonLibrary::ScaleRealPolygon(Polygon, Points, -1.5750000000000002, 190.47619047619048, -1.05,
                                         190.47619047619048);
        benchmark::DoNotOptimize(Points.data());
    }
    State.counters["seconds_per_coordinate"] = benchmark::Counter(
        static_cast<double>(State.iterations() * Polygon.size() * 2), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

BENCHMARK(BM_PolygonCentroid)->Arg(3)->Arg(50)->Arg(999)->Arg(65536);
BENCHMARK(BM_PolygonCentroidOneLoop)->Arg(65536);
BENCHMARK_TEMPLATE(BM_PlainCentroidReference, long double)->Arg(3)->Arg(50)->Arg(999)->Arg(65536);
BENCHMARK_TEMPLATE(BM_PlainCentroidReference, RunTime::TSoftExtended)->Arg(3)->Arg(50)->Arg(999)->Arg(65536);
BENCHMARK(BM_ScaleRealPolygon)->Arg(65536);

} // namespace

BENCHMARK_MAIN();
