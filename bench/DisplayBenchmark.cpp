// DisplayPolygon on each built-in shape in the offscreen main window, beside PixelCountArea on
// the same shape and the floor of writing and counting 1 MiB, so that what the display costs
// beyond the estimate (picture, numbers, labels, hand-over) reads as a multiple of the floor;
// and a typed N end to end, the N-gon built and displayed.
//
// Each display starts with the upper halves of the vector registers clear, as the program's
// displays do. Qt 6.4's AVX2 solid fill (qt_memfill32, reached from the centroid cross's
// QPainter::drawLine and from every paint of a widget's background) returns without vzeroupper,
// with its broadcast colour in ymm0's upper half; the SSE double arithmetic of the next display
// then pays the AVX-to-SSE transition (the builder at N = 65536 2.3 ms clear, 6.9 ms dirty). In
// the program something clears the state between two displays only now and then: a vzeroupper
// in a later library call (glibc's AVX-512 strstr, which FreeType calls for each glyph it loads;
// Qt's AVX2 image blends in a paint) or a sleep of the thread at a moment when the halves hold
// zeros, which the kernel's register save and restore then finds initial. Pinned alone to one
// core, 18 of 20 typed N met them clear; unpinned, 17 of 20 met them dirty. So the program
// clears them where each of its event handlers starts (ClearVectorUpperHalves), the typed N here
// runs through that handler, and a display called directly is preceded by the same call.
#include "raster/OutlinedPolygonPicture.h"
#include "raster/PictureColours.h"
#include "screen/Application.h"
#include "screen/FormPolygonQuorvel.h"
#include "screen/SpeedButton.h"
#include "screen/SpinEdit.h"
#include "screen/VectorUpperHalves.h"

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
    for (auto _ : State) {
        ClearVectorUpperHalves();
        Window.DisplayPolygon(S.Polygon, S.Window.xMin, S.Window.xMax, S.Window.yMin, S.Window.yMax, S.Report.Decimals);
    }
}

// The N field holds N, and each iteration is the circle button's click: the handler a typed N
// runs, with the same build and display.
void BM_TypedN(benchmark::State& State)
{
    TFormPolygonQuorvel& Window = Form();
    Window.SpinEditN->SetText(QString::number(State.range(0)));
    for (auto _ : State)
        Window.SpeedButtonCircle->click();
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
