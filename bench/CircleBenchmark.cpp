// The N-gon builder, with the program's workers and with none, beside the bare loop of the same
// formula with glibc's cosl and sinl (no checks, storage obtained once outside the timing), the
// rejection of an N above 65536, which obtains the storage and fails without computing a vertex,
// and on the N-gon's angles SinCos beside DoubleSinCos, which the builder calls; and the part of
// a typed N that needs no Qt (the N-gon built, its area and centroid, its estimate), whose ratio
// between the software type's build and the x87 one's is what those builds' users wait for
// beyond the picture.
#include "bench/References.h"
#include "catalogue/ShapeCatalogue.h"
#include "errors/Errors.h"
#include "extended/DoubleSinCos.h"
#include "geometry/PolygonLibrary.h"
#include "raster/PixelCountArea.h"
#include "runtime/ChunkedWork.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <span>
#include <vector>

namespace {

using PolygonLibrary::TRealPoint;

void BM_BareCircleLoop(benchmark::State& State)
{
    const auto N = static_cast<std::int32_t>(State.range(0));
    std::vector<TRealPoint> Vertices(static_cast<std::size_t>(N) + 1);
    // The extended value nearest 2π; the loop is glibc's x87 long double path on purpose.
    const long double TwoPi = 6.28318530717958647703L;
    for (auto _ : State) {
        for (std::int32_t i = 0; i <= N; ++i) {
            const double Angle = static_cast<double>((i * TwoPi) / N);
            Vertices[i] = {static_cast<double>(std::cos(static_cast<long double>(Angle))),
                           static_cast<double>(std::sin(static_cast<long double>(Angle)))};
        }
        benchmark::DoNotOptimize(Vertices.data());
        benchmark::ClobberMemory();
    }
}

void BM_BuildCircleApproximation(benchmark::State& State)
{
    const auto N = static_cast<std::int32_t>(State.range(0));
    for (auto _ : State) {
        PolygonLibrary::TRealPointArray Polygon = ShapeCatalogue::BuildCircleApproximation(N);
        benchmark::DoNotOptimize(Polygon.data());
    }
    State.counters["workers"] = RunTime::ProgramChunkWorkers().Started();
}

// The same builder with no worker, the caller computing every chunk: the reference of the one above.
void BM_BuildCircleApproximationOneThread(benchmark::State& State)
{
    const auto N = static_cast<std::int32_t>(State.range(0));
    RunTime::TChunkWorkers NoWorkers(0);
    for (auto _ : State) {
        PolygonLibrary::TRealPointArray Polygon = ShapeCatalogue::BuildCircleApproximation(N, NoWorkers, 4096);
        benchmark::DoNotOptimize(Polygon.data());
    }
}

// As the display computes them: the estimate on its 1024 × 1024 raster with weight 0.5, in the
// view window of the layout's 600 × 400 picture.
void BM_TypedNWithoutQt(benchmark::State& State)
{
    const auto N = static_cast<std::int32_t>(State.range(0));
    const ShapeCatalogue::TViewWindow W = ShapeCatalogue::CircleWindow(600, 400);
    for (auto _ : State) {
        const PolygonLibrary::TRealPointArray Polygon = ShapeCatalogue::BuildCircleApproximation(N);
        const std::span<const TRealPoint> Vertices(Polygon);
        double Area;
        TRealPoint Centroid;
        PolygonLibrary::PolygonCentroid(Vertices, Area, Centroid);
        benchmark::DoNotOptimize(Area);
        benchmark::DoNotOptimize(Centroid);
        benchmark::DoNotOptimize(RasterArea::PixelCountArea(1024, 1024, W.xMin, W.xMax, W.yMin, W.yMax, Vertices, 0.5));
    }
}

void BM_RejectCircle(benchmark::State& State)
{
    const auto N = static_cast<std::int32_t>(State.range(0));
    for (auto _ : State) {
        try {
            ShapeCatalogue::BuildCircleApproximation(N);
            State.SkipWithError("an N above 65536 was accepted");
            break;
        } catch (const RunTime::ERangeError&) {
        }
    }
}

std::vector<double> CircleAngles(std::int32_t N)
{
    std::vector<double> Angles;
    for (std::int32_t i = 0; i <= N; ++i)
        Angles.push_back(static_cast<double>((RunTime::TExtended(i) * RunTime::TwoPi()) / RunTime::TExtended(N)));
    return Angles;
}

void BM_SinCos(benchmark::State& State)
{
    const std::vector<double> Angles = CircleAngles(static_cast<std::int32_t>(State.range(0)));
    for (auto _ : State) {
        for (const double Angle : Angles) {
            const RunTime::TSinCos Result = RunTime::SinCos(RunTime::TExtended(Angle));
            benchmark::DoNotOptimize(Result);
        }
    }
}

void BM_DoubleSinCos(benchmark::State& State)
{
    const std::vector<double> Angles = CircleAngles(static_cast<std::int32_t>(State.range(0)));
    for (auto _ : State) {
        for (const double Angle : Angles) {
            const RunTime::TDoubleSinCos Result = RunTime::DoubleSinCos(Angle);
            benchmark::DoNotOptimize(Result);
        }
    }
}

} // namespace

BENCHMARK(BM_SinCos)->Arg(65536)->Unit(benchmark::kMicrosecond)->ComputeStatistics("min", Minimum);
BENCHMARK(BM_DoubleSinCos)->Arg(65536)->Unit(benchmark::kMicrosecond)->ComputeStatistics("min", Minimum);
BENCHMARK(BM_BareCircleLoop)->Arg(65536)->Unit(benchmark::kMicrosecond)->ComputeStatistics("min", Minimum);
BENCHMARK(BM_BuildCircleApproximation)
    ->Arg(3)
    ->Arg(999)
    ->Arg(4096)
    ->Arg(65536)
    ->Unit(benchmark::kMicrosecond)
    ->ComputeStatistics("min", Minimum);
BENCHMARK(BM_BuildCircleApproximationOneThread)
    ->Arg(4096)
    ->Arg(65536)
    ->Unit(benchmark::kMicrosecond)
    ->ComputeStatistics("min", Minimum);
BENCHMARK(BM_TypedNWithoutQt)->Arg(65536)->Unit(benchmark::kMicrosecond)->ComputeStatistics("min", Minimum);
BENCHMARK(BM_RejectCircle)->Arg(65537)->Arg(134217726)->Unit(benchmark::kMicrosecond)->ComputeStatistics("min", Minimum);

BENCHMARK_MAIN();
