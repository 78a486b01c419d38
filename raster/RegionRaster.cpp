#include "raster/RegionRaster.h"

namespace RasterArea {

TRegionRaster::TRegionRaster(std::int32_t Width, std::int32_t Height)
    : FWidth(Width), FHeight(Height), FWordsPerRow((static_cast<std::size_t>(Width) + 63) / 64),
      FLastWordMask(~std::uint64_t{0} >> ((64 - Width % 64) % 64)),
      FWords(2 * FWordsPerRow * static_cast<std::size_t>(Height))
{
}

} // namespace RasterArea
