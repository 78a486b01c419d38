// DisplayPolygon on each built-in shape in the offscreen main window, beside PixelCountArea on
// the same shape and the floor of writing and counting 1 MiB, so that what the display costs
// beyond the estimate (picture, numbers, labels, hand-over) reads as a multiple of the floor.
#include "raster/OutlinedPolygonPicture.h"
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

// The picture alone: the raster layer's background, outline and outside fill on a 600 × 400
// RGB32 picture, the largest part of the display beyond the estimate.
void BM_PaintOutlinedPolygon(benchmark::State& State)
{
    const TShape& S = Shape(State.range(0));
    State.SetLabel(S.Name);
    const double xScale = 600 / (S.Window.xMax - S.Window.xMin);
    const double yScale = 400 / (S.Window.yMax - S.Window.yMin);
    PolygonLibrary::TPointArray Points;
    PolygonLibrary::ScaleRealPolygon(S.Polygon, Points, S.Window.xMin, xScale, S.Window.yMin, yScale);
    PolygonLibrary::FlipPolygonY(400, Points);
    std::vector<std::uint32_t> Cells(std::size_t{600} * 400);
    const Raster::TCellRaster<std::uint32_t> Picture{Cells.data(), 600, 400, 600 * sizeof(std::uint32_t)};
    for (auto _ : State) {
        Raster::PaintOutlinedPolygon(Picture, Points, 0xffffff00, 0xffff0000, 0xffffffff);
        benchmark::ClobberMemory();
    }
}

// Matches of Value in a run; byte-wide partial sums over blocks of 128 (at most 128 < 256
// matches each) let the compiler compare 32 bytes at a time.
std::size_t CountEqual(const std::uint8_t* Bytes, std::size_t Size, std::uint8_t Value)
{
    std::size_t Count = 0;
    for (std::size_t Block = 0; Block < Size; Block += 128) {
        std::uint8_t Partial = 0;
        for (std::size_t i = Block; i < Block + 128; ++i)
            Partial += Bytes[i] == Value;
        Count += Partial;
    }
    return Count;
}

// One write and one vectorised counting pass over 1 MiB.
void BM_Floor(benchmark::State& State)
{
    std::vector<std::uint8_t> Raster(std::size_t{1024} * 1024);
    std::uint8_t Value = 1;
    for (auto _ : State) {
        std::memset(Raster.data(), Value, Raster.size());
        benchmark::ClobberMemory();
        benchmark::DoNotOptimize(CountEqual(Raster.data(), Raster.size(), 1));
        Value ^= 3;
    }
}

// On a shared machine the fastest repetition shows what the code costs undisturbed.
double Minimum(const std::vector<double>& Values)
{
    return *std::min_element(Values.begin(), Values.end());
}

} // namespace

BENCHMARK(BM_Floor)->Unit(benchmark::kMicrosecond)->ComputeStatistics("min", Minimum);
BENCHMARK(BM_PixelCountArea)->DenseRange(0, 5)->Unit(benchmark::kMicrosecond)->ComputeStatistics("min", Minimum);
BENCHMARK(BM_PaintOutlinedPolygon)->DenseRange(0, 5)->Unit(benchmark::kMicrosecond)->ComputeStatistics("min", Minimum);
BENCHMARK(BM_DisplayPolygon)->DenseRange(0, 5)->Unit(benchmark::kMicrosecond)->ComputeStatistics("min", Minimum);

BENCHMARK_MAIN();
