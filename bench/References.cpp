/*
 * Supplies the yardsticks shared by the benchmark programs. The floor fills a 1 MiB buffer and
 * passes it to the byte counter, while the area benchmark runs the estimate on a catalogued shape;
 * the minimum condenses repetitions into one figure.
 */
#include "bench/References.h"

#include "bench/BuiltInShapes.h"
#include "raster/PixelCountArea.h"

#include <algorithm>
#include <cstring>

std::size_t CountEqual(const std::uint8_t* Bytes, std::size_t Size, std::uint8_t Value)
{
    // Byte-wide partial sums over blocks of 128 (fewer than 256 matches each) let the compiler
    // compare 32 bytes at a time.
    std::size_t Count = 0;
    for (std::size_t Block = 0; Block < Size; Block += 128) {
        std::uint8_t Partial = 0;
        // Reads whole blocks, so a Size of 130 would run on to byte 255.
        for (std::size_t i = Block; i < Block + 128; ++i)
            Partial += Bytes[i] == Value;
        Count += Partial;
    }
    return Count;
}

void BM_Floor(benchmark::State& State)
{
    std::vector<std::uint8_t> Raster(std::size_t{1024} * 1024);
    std::uint8_t Value = 1;
    for (auto _ : State) {
        std::memset(Raster.data(), Value, Raster.size());
        benchmark::ClobberMemory();
        benchmark::DoNotOptimize(CountEqual(Raster.data(), Raster.size(), 1));
        // Switches between 1 and 2, so successive turns count 1048576 matches and then 0, and the
        // bytes written differ each time.
        Value ^= 3;
    }
}

void BM_PixelCountArea(benchmark::State& State)
{
    const TBuiltInShape& S = BuiltInShape(State.range(0));
    State.SetLabel(S.Name);
    for (auto _ : State)
        benchmark::DoNotOptimize(RasterArea::PixelCountArea(1024, 1024, S.Window.xMin, S.Window.xMax, S.Window.yMin,
                                                            S.Window.yMax, S.Polygon, 0.5));
}

double Minimum(const std::vector<double>& Values)
{
    // Values must not be empty, since the end iterator would be dereferenced.
    return *std::min_element(Values.begin(), Values.end());
}
