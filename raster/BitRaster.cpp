/*
 * Sizes the bit grid's word storage from its cell dimensions and counts set cells by whole words.
 */
#include "raster/BitRaster.h"

#include <bit>

namespace Raster {

// Width 70 gives 2 words and a shift of 58, leaving 6 mask bits; the outer % 64 keeps width 64
// from an undefined shift by 64.
TBitRaster::TBitRaster(std::int32_t Width, std::int32_t Height)
    : FWidth(Width), FHeight(Height), FWordsPerRow((static_cast<std::size_t>(Width) + 63) / 64),
      FLastWordMask(~std::uint64_t{0} >> ((64 - Width % 64) % 64)),
      FWords(FWordsPerRow * static_cast<std::size_t>(Height))
{
}

std::int64_t TBitRaster::CountSet() const noexcept
{
    const std::uint64_t* Words = FWords.data();
    const std::size_t Count = FWordsPerRow * static_cast<std::size_t>(FHeight);
    std::int64_t Total = 0;
    // A stray bit past Width would be counted too.
    for (std::size_t i = 0; i < Count; ++i)
        Total += std::popcount(Words[i]);
    return Total;
}

} // namespace Raster
