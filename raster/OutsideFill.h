// The outside of an outline: every cell reachable from cell (0, 0) through its four edge
// neighbours without entering an outline cell or leaving the raster. An 8-connected outline is
// never crossed, since no step goes across a corner. Nothing is reached when (0, 0) lies on the
// outline.
#pragma once

#include "raster/RegionRaster.h"

#include <cstdint>

namespace RasterArea {

// The raster's outside starts empty; it receives the reached cells, and their number is the answer.
std::int64_t FillOutside(TRegionRaster& Cells);

} // namespace RasterArea
