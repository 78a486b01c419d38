// What the raster and display benchmarks are measured against: the physical floor (one write of
// a 1024 × 1024 byte raster and one vectorised counting pass over it) and PixelCountArea on each
// built-in shape at 1024 × 1024 cells with weight 0.5, as the display calls it.
#pragma once

#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>
#include <vector>

// Bytes of a run equal to Value; Size is a multiple of 128.
std::size_t CountEqual(const std::uint8_t* Bytes, std::size_t Size, std::uint8_t Value);

void BM_Floor(benchmark::State& State);

// State.range(0) is the index of the built-in shape.
void BM_PixelCountArea(benchmark::State& State);

// On a shared machine the fastest repetition shows what the code costs undisturbed.
double Minimum(const std::vector<double>& Values);
