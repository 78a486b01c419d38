// DisplayPolygon on each built-in shape in the offscreen main window, beside PixelCountArea on
// the same shape and the floor of writing and counting 1 MiB, so that what the display costs
// beyond the estimate (picture, numbers, labels, hand-over) reads as a multiple of the floor.
#include "raster/PixelCountArea.h"
#include "screen/FormPolygonQuorvel.h"
#include "screen/ShapeCatalogue.h"

#include "app/Application.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

namespace {

using namespace ShapeCatalogue;
using PolygonLibrary::TRealPoint;

struct TShape {
    const char* Name;
    std::vector<TRealPoint> Polygon;
    TViewWindow Window;
    std::int32_t Decimals;
};

std::vector<TRealPoint> Copy(std::span<const TRealPoint> Polygon)
{
    return {Polygon.begin(), Polygon.end()};
}

// The shapes as their handlers pass them for a 600 × 400 picture.
const TShape& Shape(std::int64_t Index)
{
    static const TShape Shapes[] = {
        {"Triangle", Copy(ScaleneTriangle), TriangleWindow(600, 400), 0},
        {"Octagon", Copy(ConvexOctagon), OctagonWindow(600, 400), 1},
        {"Circle50", Copy(BuildCircleApproximation(50)), CircleWindow(600, 400), 4},
        {"Circle65536", Copy(BuildCircleApproximation(65536)), CircleWindow(600, 400), 4},
        {"NonConvex1", Copy(BuildNonConvexPolygon1()), NonConvexPolygon1Window(600, 400), 4},
        {"NonConvex2", Copy(NonConvexPolygon2), NonConvexPolygon2Window(), 2},
    };
    return Shapes[Index];
}

TFormPolygonQuorvel& Form()
{
    static int argc = 1;
    static char Name[] = "bench_display";
    static char* argv[] = {Name, nullptr};
    static TApplication Quorvel(argc, argv);
    static const std::unique_ptr<TFormPolygonQuorvel> Window = std::make_unique<TFormPolygonQuorvel>();
    return *Window;
}

void BM_DisplayPolygon(benchmark::State& State)
{
    const TShape& S = Shape(State.range(0));
    TFormPolygonQuorvel& Window = Form();
    State.SetLabel(S.Name);
    for (auto _ : State)
        Window.DisplayPolygon(S.Polygon, S.Window.xMin, S.Window.xMax, S.Window.yMin, S.Window.yMax, S.Decimals);
}

void BM_PixelCountArea(benchmark::State& State)
{
    const TShape& S = Shape(State.range(0));
    State.SetLabel(S.Name);
    for (auto _ : State)
        benchmark::DoNotOptimize(RasterArea::PixelCountArea(1024, 1024, S.Window.xMin, S.Window.xMax, S.Window.yMin,
                                                            S.Window.yMax, S.Polygon, 0.5));
}

// One write and one counting pass over 1 MiB; the byte compare of std::count vectorises.
void BM_Floor(benchmark::State& State)
{
    std::vector<std::uint8_t> Raster(std::size_t{1024} * 1024);
    std::uint8_t Value = 1;
    for (auto _ : State) {
        std::memset(Raster.data(), Value, Raster.size());
        benchmark::ClobberMemory();
        benchmark::DoNotOptimize(std::count(Raster.begin(), Raster.end(), std::uint8_t{1}));
        Value ^= 3;
    }
}

} // namespace

BENCHMARK(BM_Floor)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PixelCountArea)->DenseRange(0, 5)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DisplayPolygon)->DenseRange(0, 5)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
