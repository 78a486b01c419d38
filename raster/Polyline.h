// The one-cell outline of a point list: segment i runs from point i towards point i + 1 and
// leaves out its end cell, which the next segment starts on, so a closed list gives a closed
// outline. Points may lie anywhere in the 32-bit plane.
#pragma once

#include "geometry/PolygonLibrary.h"
#include "raster/BitRaster.h"

#include <cstdint>
#include <span>

namespace Raster {

// Answers the number of cells it set that were clear before.
std::int64_t DrawPolyline(TBitRaster& Outline, std::span<const PolygonLibrary::TPoint> Points);

} // namespace Raster
