// One bit per cell of a Width × Height raster, each row starting on a fresh 64-bit word, column
// x at bit x mod 64 of word x div 64. The bits past Width in a row's last word stay clear, so
// whole words can be counted and combined without masking.
#pragma once

#include "raster/WordBuffer.h"

#include <cstddef>
#include <cstdint>

namespace Raster {

class TBitRaster {
public:
    // Width and Height are positive; every cell starts clear.
    TBitRaster(std::int32_t Width, std::int32_t Height);

    TBitRaster(const TBitRaster&) = delete;
    TBitRaster& operator=(const TBitRaster&) = delete;

    std::int32_t Width() const noexcept { return FWidth; }
    std::int32_t Height() const noexcept { return FHeight; }
    std::size_t WordsPerRow() const noexcept { return FWordsPerRow; }
    // The columns of a row's last word that lie inside the raster.
    std::uint64_t LastWordMask() const noexcept { return FLastWordMask; }

    std::uint64_t* Row(std::int32_t Y) noexcept { return FWords.data() + static_cast<std::size_t>(Y) * FWordsPerRow; }
    const std::uint64_t* Row(std::int32_t Y) const noexcept
    {
        return FWords.data() + static_cast<std::size_t>(Y) * FWordsPerRow;
    }

    // Sets the cell; answers 1 when it was clear, 0 when it was set already.
    int Set(std::int32_t X, std::int32_t Y) noexcept
    {
        std::uint64_t& Word = Row(Y)[X >> 6];
        const int WasClear = static_cast<int>(~Word >> (X & 63)) & 1;
        Word |= std::uint64_t{1} << (X & 63);
        return WasClear;
    }
    bool Test(std::int32_t X, std::int32_t Y) const noexcept { return (Row(Y)[X >> 6] >> (X & 63)) & 1; }

private:
    std::int32_t FWidth;
    std::int32_t FHeight;
    std::size_t FWordsPerRow;
    std::uint64_t FLastWordMask;
    TWordBuffer FWords;
};

} // namespace Raster
