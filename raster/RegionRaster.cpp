/*
 * Sizes a raster's zeroed storage, with two bits per cell.
 */
#include "raster/RegionRaster.h"

#include "runtime/IntegerMath.h"

namespace RasterArea {

// Width 70 gives two words and a 6-bit mask; the outer % 64 keeps Width 64 from shifting by 64.
TRegionRaster::TRegionRaster(std::int32_t Width, std::int32_t Height)
    : FWidth(Width), FHeight(Height), FWordsPerRow((static_cast<std::size_t>(Width) + 63) / 64),
      FLastWordMask(~std::uint64_t{0} >> ((64 - Width % 64) % 64)),
      FWords(RunTime::StorageSize(static_cast<std::size_t>(Height), 2 * FWordsPerRow))
{
}

} // namespace RasterArea
