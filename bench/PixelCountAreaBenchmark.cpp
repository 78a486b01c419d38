// PixelCountArea on the five built-in shapes in their view windows of a 600 × 400 picture, at
// 1024 × 1024 cells, against two references on the same raster size: the floor of writing and
// counting 1 MiB once, and cairo filling the same mapped polygon without antialiasing. The outside
// fill is also timed alone, as its share of the estimate.
#include "bench/BuiltInShapes.h"
#include "bench/References.h"
#include "geometry/PolygonLibrary.h"
#include "raster/OutsideFill.h"
#include "raster/PixelCountArea.h"
#include "raster/Polyline.h"
#include "raster/RegionRaster.h"

#include <benchmark/benchmark.h>
#include <cairo.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <span>

namespace {

constexpr std::int32_t Cells = 1024;

struct TCairoFree {
    void operator()(cairo_surface_t* Surface) const { cairo_surface_destroy(Surface); }
    void operator()(cairo_t* Context) const { cairo_destroy(Context); }
};

// What a user would write instead: map the polygon, fill it on an A8 surface with cairo, count
// the covered bytes.
void BM_Cairo(benchmark::State& State)
{
    const TBuiltInShape& S = BuiltInShape(State.range(0));
    State.SetLabel(S.Name);
    for (auto _ : State) {
        PolygonLibrary::TPointArray Points;
        PolygonLibrary::ScaleRealPolygon(S.Polygon, Points, S.Window.xMin, Cells / (S.Window.xMax - S.Window.xMin),
                                         S.Window.yMin, Cells / (S.Window.yMax - S.Window.yMin));
        std::unique_ptr<cairo_surface_t, TCairoFree> Surface(cairo_image_surface_create(CAIRO_FORMAT_A8, Cells, Cells));
        std::unique_ptr<cairo_t, TCairoFree> Context(cairo_create(Surface.get()));
        cairo_set_antialias(Context.get(), CAIRO_ANTIALIAS_NONE);
        const std::span<const PolygonLibrary::TPoint> Mapped(Points);
        cairo_move_to(Context.get(), Mapped[0].X, Mapped[0].Y);
        for (std::size_t i = 1; i < Mapped.size(); ++i)
            cairo_line_to(Context.get(), Mapped[i].X, Mapped[i].Y);
        cairo_close_path(Context.get());
        cairo_fill(Context.get());
        cairo_surface_flush(Surface.get());
        const unsigned char* Data = cairo_image_surface_get_data(Surface.get());
        const int Stride = cairo_image_surface_get_stride(Surface.get());
        std::size_t Covered = 0;
        for (int Y = 0; Y < Cells; ++Y)
            Covered += Cells - CountEqual(Data + std::size_t(Y) * Stride, Cells, 0);
        benchmark::DoNotOptimize(Covered);
    }
}

// The fill of each shape's outline, drawn once. Each turn first clears the outside words the
// turn before filled, which takes about 4 µs of the time on its own.
void BM_OutsideFill(benchmark::State& State)
{
    const TBuiltInShape& S = BuiltInShape(State.range(0));
    State.SetLabel(S.Name);
    RasterArea::TRegionRaster Raster(Cells, Cells);
    RasterArea::DrawMappedPolyline(Raster, S.Polygon, S.Window.xMin, Cells / (S.Window.xMax - S.Window.xMin),
                                   S.Window.yMin, Cells / (S.Window.yMax - S.Window.yMin));
    for (auto _ : State) {
        for (std::int32_t Y = 0; Y < Cells; ++Y)
            std::memset(Raster.OutsideRow(Y), 0, Raster.WordsPerRow() * sizeof(std::uint64_t));
        benchmark::DoNotOptimize(RasterArea::FillOutside(Raster));
        benchmark::ClobberMemory();
    }
}

// The circle at N corners, between the built-in shapes' 50 and 65536.
void BM_PixelCountAreaCircle(benchmark::State& State)
{
    const auto Polygon = ShapeCatalogue::BuildCircleApproximation(static_cast<std::int32_t>(State.range(0)));
    const std::span<const PolygonLibrary::TRealPoint> Vertices(Polygon);
    const ShapeCatalogue::TViewWindow W = ShapeCatalogue::CircleWindow(600, 400);
    for (auto _ : State)
        benchmark::DoNotOptimize(RasterArea::PixelCountArea(Cells, Cells, W.xMin, W.xMax, W.yMin, W.yMax, Vertices, 0.5));
}

BENCHMARK(BM_Floor)->Unit(benchmark::kMicrosecond)->ComputeStatistics("min", Minimum);
BENCHMARK(BM_PixelCountArea)->DenseRange(0, 5)->Unit(benchmark::kMicrosecond)->ComputeStatistics("min", Minimum);
BENCHMARK(BM_OutsideFill)->DenseRange(0, 5)->Unit(benchmark::kMicrosecond)->ComputeStatistics("min", Minimum);
BENCHMARK(BM_PixelCountAreaCircle)->Arg(3)->Arg(999)->Arg(4096)->Unit(benchmark::kMicrosecond)->ComputeStatistics("min", Minimum);
BENCHMARK(BM_Cairo)->DenseRange(0, 5)->Unit(benchmark::kMicrosecond)->ComputeStatistics("min", Minimum);

} // namespace

BENCHMARK_MAIN();
