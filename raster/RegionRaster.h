// The cells of the estimate's raster and of the picture as two bits each: on the outline, and
// reached by the outside fill; a cell with neither is enclosed. Row y holds its outline words and
// then its outside words, so the two bits of a cell lie close together, and column x is bit
// x mod 64 of word x div 64. The bits past Width in a row's last word stay clear.
#pragma once

#include "raster/WordBuffer.h"

#include <cstddef>
#include <cstdint>

namespace RasterArea {

class TRegionRaster {
public:
    // Width and Height are positive; every cell starts enclosed.
    TRegionRaster(std::int32_t Width, std::int32_t Height);

    TRegionRaster(const TRegionRaster&) = delete;
    TRegionRaster& operator=(const TRegionRaster&) = delete;

    std::int32_t Width() const noexcept { return FWidth; }
    std::int32_t Height() const noexcept { return FHeight; }
    std::size_t WordsPerRow() const noexcept { return FWordsPerRow; }
    // The columns of a row's last word that lie inside the raster.
    std::uint64_t LastWordMask() const noexcept { return FLastWordMask; }

    std::uint64_t* OutlineRow(std::int32_t Y) noexcept { return FWords.data() + static_cast<std::size_t>(Y) * 2 * FWordsPerRow; }
    const std::uint64_t* OutlineRow(std::int32_t Y) const noexcept
    {
        return FWords.data() + static_cast<std::size_t>(Y) * 2 * FWordsPerRow;
    }
    std::uint64_t* OutsideRow(std::int32_t Y) noexcept { return OutlineRow(Y) + FWordsPerRow; }
    const std::uint64_t* OutsideRow(std::int32_t Y) const noexcept { return OutlineRow(Y) + FWordsPerRow; }

    bool IsOutline(std::int32_t X, std::int32_t Y) const noexcept { return (OutlineRow(Y)[X >> 6] >> (X & 63)) & 1; }
    bool IsOutside(std::int32_t X, std::int32_t Y) const noexcept { return (OutsideRow(Y)[X >> 6] >> (X & 63)) & 1; }

private:
    std::int32_t FWidth;
    std::int32_t FHeight;
    std::size_t FWordsPerRow;
    std::uint64_t FLastWordMask;
    TWordBuffer FWords;
};

} // namespace RasterArea
