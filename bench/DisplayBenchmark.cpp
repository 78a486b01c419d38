// DisplayPolygon on each built-in shape in the offscreen main window, beside PixelCountArea on
// the same shape and the floor of writing and counting 1 MiB, so that what the display costs
// beyond the estimate (picture, numbers, labels, hand-over) reads as a multiple of the floor;
// and a typed N end to end, the N-gon built and displayed.
#include "raster/OutlinedPolygonPicture.h"
#include "raster/PictureColours.h"
#include "screen/Application.h"
#include "screen/FormPolygonQuorvel.h"

#include "bench/BuiltInShapes.h"
#include "bench/References.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace {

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
    const TBuiltInShape& S = BuiltInShape(State.range(0));
    TFormPolygonQuorvel& Window = Form();
    State.SetLabel(S.Name);
    for (auto _ : State)
        Window.DisplayPolygon(S.Polygon, S.Window.xMin, S.Window.xMax, S.Window.yMin, S.Window.yMax, S.Report.Decimals);
}

void BM_TypedN(benchmark::State& State)
{
    const auto N = static_cast<std::int32_t>(State.range(0));
    const ShapeCatalogue::TViewWindow W = ShapeCatalogue::CircleWindow(600, 400);
    TFormPolygonQuorvel& Window = Form();
    for (auto _ : State) {
        const PolygonLibrary::TRealPointArray Polygon = ShapeCatalogue::BuildCircleApproximation(N);
        Window.DisplayPolygon(std::span<const PolygonLibrary::TRealPoint>(Polygon), W.xMin, W.xMax, W.yMin, W.yMax,
                              ShapeCatalogue::CircleReport.Decimals);
    }
}

// The picture alone: the raster layer's background, outline and outside fill on a 600 × 400
// RGB32 picture, the largest part of the display beyond the estimate.
void BM_PaintOutlinedPolygon(benchmark::State& State)
{
    const TBuiltInShape& S = BuiltInShape(State.range(0));
    State.SetLabel(S.Name);
    const double xScale = 600 / (S.Window.xMax - S.Window.xMin);
    const double yScale = 400 / (S.Window.yMax - S.Window.yMin);
    PolygonLibrary::TPointArray Points;
    PolygonLibrary::ScaleRealPolygon(S.Polygon, Points, S.Window.xMin, xScale, S.Window.yMin, yScale);
    const std::span<PolygonLibrary::TPoint> Pixels(Points);
    PolygonLibrary::FlipPolygonY(400, Pixels);
    std::vector<std::uint32_t> Cells(std::size_t{600} * 400);
    const RasterArea::TCellRaster<std::uint32_t> Picture{Cells.data(), 600, 400, 600 * sizeof(std::uint32_t)};
    for (auto _ : State) {
        RasterArea::PaintOutlinedPolygon(Picture, Pixels, RasterArea::clYellow, RasterArea::clRed, RasterArea::clWhite);
        benchmark::ClobberMemory();
    }
}

} // namespace

BENCHMARK(BM_Floor)->Unit(benchmark::kMicrosecond)->ComputeStatistics("min", Minimum);
BENCHMARK(BM_PixelCountArea)->DenseRange(0, 5)->Unit(benchmark::kMicrosecond)->ComputeStatistics("min", Minimum);
BENCHMARK(BM_PaintOutlinedPolygon)->DenseRange(0, 5)->Unit(benchmark::kMicrosecond)->ComputeStatistics("min", Minimum);
BENCHMARK(BM_DisplayPolygon)->DenseRange(0, 5)->Unit(benchmark::kMicrosecond)->ComputeStatistics("min", Minimum);
BENCHMARK(BM_TypedN)->Arg(3)->Arg(999)->Arg(4096)->Arg(65536)->Unit(benchmark::kMicrosecond)->ComputeStatistics("min", Minimum);

BENCHMARK_MAIN();
