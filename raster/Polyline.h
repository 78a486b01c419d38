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

// DrawPolyline of the points ScaleRealPolygon maps Polygon onto, drawn as they are mapped, with
// no point list: the same cells, the same count and the same first error (the vertex count
// before any cell, then the first vertex whose mapping fails).
std::int64_t DrawMappedPolyline(TRegionRaster& Cells, std::span<const PolygonLibrary::TRealPoint> Polygon,
                                double xMin, double xScale, double yMin, double yScale,
                                PolygonLibrary::TMapping Mapping = PolygonLibrary::TMapping::Quick);

} // namespace RasterArea
