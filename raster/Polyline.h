// The one-cell outline of a point list: segment i runs from point i towards point i + 1 and
// leaves out its end cell, which the next segment starts on, so a closed list gives a closed
// outline. Points may lie anywhere in the 32-bit plane.
#pragma once

#include "geometry/PolygonLibrary.h"
#include "raster/RegionRaster.h"

#include <cstdint>
#include <span>

namespace RasterArea {

// Puts the outline's cells on the raster's outline; answers how many of them were not on it before.
std::int64_t DrawPolyline(TRegionRaster& Cells, std::span<const PolygonLibrary::TPoint> Points);

} // namespace RasterArea
