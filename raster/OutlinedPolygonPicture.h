// The picture of a closed pixel outline: every cell Background, the one-cell outline through
// Points (each segment leaves out its end cell) in Outline, then every cell reachable from (0, 0)
// through edge neighbours without crossing the outline in Outside. Nothing is filled when (0, 0)
// lies on the outline. Outline must differ from Background: a fill bounded by colour would then
// stop at once, while this one, bounded by the outline's cells, would not.
// Points may lie far outside the raster. The segments and the fill are the estimate's.
#pragma once

#include "geometry/PolygonLibrary.h"
#include "raster/CellRaster.h"

#include <cstdint>
#include <span>

namespace RasterArea {

void PaintOutlinedPolygon(const TCellRaster<std::uint32_t>& Picture, std::span<const PolygonLibrary::TPoint> Points,
                          std::uint32_t Background, std::uint32_t Outline, std::uint32_t Outside);

} // namespace RasterArea
