// PixelCountArea on the five built-in shapes in their view windows of a 600 × 400 picture, at
// 1024 × 1024 cells, against two references on the same raster size: the floor of writing and
// counting 1 MiB once, and cairo filling the same mapped polygon without antialiasing.
#include "raster/PixelCountArea.h"

#include "geometry/PolygonLibrary.h"

#include <benchmark/benchmark.h>
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <span>
#include <vector>

namespace {

using PolygonLibrary::RealPoint;
using PolygonLibrary::TRealPoint;

constexpr std::int32_t Cells = 1024;

struct TShape {
    std::vector<TRealPoint> Polygon;
    double xMin, xMax, yMin, yMax;
};

// The N-gon as the shape catalogue builds it: each angle from its own index, 2π held extended.
std::vector<TRealPoint> RegularPolygon(int N)
{
    std::vector<TRealPoint> Vertices;
    for (int i = 0; i <= N; ++i) {
        const double Angle = static_cast<double>((i * 6.28318530717958647703L) / N);
        Vertices.push_back(RealPoint(static_cast<double>(std::cos(static_cast<long double>(Angle))),
                                     static_cast<double>(std::sin(static_cast<long double>(Angle)))));
    }
    return Vertices;
}

const TShape& Shape(int Index)
{
    // View windows of a 600 × 400 picture.
    static const TShape Shapes[] = {
        {{RealPoint(8.1, 8.0), RealPoint(15.2, 290.1), RealPoint(440.7, 50.4), RealPoint(8.1, 8.0)}, 0, 450, 0, 300},
        {{RealPoint(25, 70), RealPoint(45, 90), RealPoint(65, 90), RealPoint(85, 70), RealPoint(85, 50),
          RealPoint(65, 30), RealPoint(45, 30), RealPoint(25, 50), RealPoint(25, 70)},
         0, 112.5, 25, 100},
        {RegularPolygon(50), 1.5 * -1.05, 1.5 * 1.05, -1.05, 1.05},
        {RegularPolygon(65536), 1.5 * -1.05, 1.5 * 1.05, -1.05, 1.05},
        {{RealPoint(0.1, 0.1), RealPoint(0.2, 0.1), RealPoint(0.2, 0.2), RealPoint(0.4, 0.4), RealPoint(0.2, 0.6),
          RealPoint(0.3, 0.7), RealPoint(0.2, 0.8), RealPoint(0.6, 0.8), RealPoint(0.9, 0.1), RealPoint(0.9, 0.9),
          RealPoint(0.1, 0.9), RealPoint(0.1, 0.1)},
         -0.25, 1.25, 0, 1},
        {{RealPoint(0.625, 13.75), RealPoint(0.9375, 2.5), RealPoint(1.25, 0.9375), RealPoint(18.75, 0.625),
          RealPoint(12.5, 0.9375), RealPoint(1.5625, 2.5), RealPoint(1.25, 10.625), RealPoint(1.875, 8.75),
          RealPoint(6.25, 5.625), RealPoint(9.375, 2.5), RealPoint(11.25, 2.5), RealPoint(15.625, 1.875),
          RealPoint(18.75, 13.4375), RealPoint(9.375, 8.75), RealPoint(11.25, 3.125), RealPoint(5.0, 9.375),
          RealPoint(7.5, 9.375), RealPoint(7.8125, 6.875), RealPoint(9.375, 7.5), RealPoint(7.5, 10.625),
          RealPoint(6.875, 10.625), RealPoint(6.25, 12.5), RealPoint(4.375, 11.25), RealPoint(3.75, 13.75),
          RealPoint(0.625, 13.75)},
         0, 20, 0, 15},
    };
    return Shapes[Index];
}

// Counts the bytes of a run that satisfy Test; byte-wide partial sums over blocks of 64 let the
// compiler use vector compares.
template <typename Predicate>
std::uint64_t CountBytes(const std::uint8_t* Bytes, std::size_t Size, Predicate Test)
{
    std::uint64_t Count = 0;
    for (std::size_t i = 0; i < Size; i += 64) {
        std::uint8_t Block = 0;
        for (std::size_t j = 0; j < 64; ++j)
            Block += Test(Bytes[i + j]);
        Count += Block;
    }
    return Count;
}

const char* const ShapeNames[] = {"Triangle", "Octagon", "Circle50", "Circle65536", "NonConvex1", "NonConvex2"};

void BM_PixelCountArea(benchmark::State& State)
{
    const TShape& S = Shape(static_cast<int>(State.range(0)));
    State.SetLabel(ShapeNames[State.range(0)]);
    for (auto _ : State)
        benchmark::DoNotOptimize(
            RasterArea::PixelCountArea(Cells, Cells, S.xMin, S.xMax, S.yMin, S.yMax, S.Polygon, 0.5));
}

// One write and one vectorised counting pass over the 1 MiB of a byte raster.
void BM_Floor(benchmark::State& State)
{
    std::vector<std::uint8_t> Raster(std::size_t(Cells) * Cells);
    std::uint8_t Value = 1;
    for (auto _ : State) {
        std::memset(Raster.data(), Value, Raster.size());
        benchmark::ClobberMemory();
        benchmark::DoNotOptimize(CountBytes(Raster.data(), Raster.size(), [](std::uint8_t Cell) { return Cell == 1; }));
        Value ^= 3;
    }
}

struct TCairoFree {
    void operator()(cairo_surface_t* Surface) const { cairo_surface_destroy(Surface); }
    void operator()(cairo_t* Context) const { cairo_destroy(Context); }
};

// What a user would write instead: map the polygon, fill it on an A8 surface with cairo, count
// the covered bytes.
void BM_Cairo(benchmark::State& State)
{
    const TShape& S = Shape(static_cast<int>(State.range(0)));
    State.SetLabel(ShapeNames[State.range(0)]);
    for (auto _ : State) {
        PolygonLibrary::TPointArray Points;
        PolygonLibrary::ScaleRealPolygon(S.Polygon, Points, S.xMin, Cells / (S.xMax - S.xMin), S.yMin,
                                         Cells / (S.yMax - S.yMin));
        std::unique_ptr<cairo_surface_t, TCairoFree> Surface(cairo_image_surface_create(CAIRO_FORMAT_A8, Cells, Cells));
        std::unique_ptr<cairo_t, TCairoFree> Context(cairo_create(Surface.get()));
        cairo_set_antialias(Context.get(), CAIRO_ANTIALIAS_NONE);
        const std::span<const PolygonLibrary::TPoint> Mapped = Points;
        cairo_move_to(Context.get(), Mapped[0].X, Mapped[0].Y);
        for (std::size_t i = 1; i < Mapped.size(); ++i)
            cairo_line_to(Context.get(), Mapped[i].X, Mapped[i].Y);
        cairo_close_path(Context.get());
        cairo_fill(Context.get());
        cairo_surface_flush(Surface.get());
        const unsigned char* Data = cairo_image_surface_get_data(Surface.get());
        const int Stride = cairo_image_surface_get_stride(Surface.get());
        std::uint64_t Count = 0;
        for (int Y = 0; Y < Cells; ++Y)
            Count += CountBytes(Data + std::size_t(Y) * Stride, Cells, [](std::uint8_t Cell) { return Cell != 0; });
        benchmark::DoNotOptimize(Count);
    }
}

// The minimum beside the median: on a shared machine it shows what the code costs undisturbed.
double Minimum(const std::vector<double>& Values)
{
    return *std::min_element(Values.begin(), Values.end());
}

BENCHMARK(BM_Floor)->Unit(benchmark::kMicrosecond)->ComputeStatistics("min", Minimum);
BENCHMARK(BM_PixelCountArea)->DenseRange(0, 5)->Unit(benchmark::kMicrosecond)->ComputeStatistics("min", Minimum);
BENCHMARK(BM_Cairo)->DenseRange(0, 5)->Unit(benchmark::kMicrosecond)->ComputeStatistics("min", Minimum);

} // namespace

BENCHMARK_MAIN();
