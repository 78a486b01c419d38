// The "Method 2" area: the outline drawn onto a private Width × Height raster over the view
// window (row 0 at yMin, no flip), the outside flood-filled from cell (0, 0), and the cells left
// counted, outline cells with the weight Fraction. -1.0 for an unusable raster or window, 0.0 for
// a list without edges. Errors are the run time's; every buffer is released on every path.
#pragma once

#include "geometry/PolygonLibrary.h"

#include <cstdint>
#include <span>

namespace RasterArea {

// Mapping chooses how the vertices reach the raster (the same cells either way).
double PixelCountArea(std::int32_t Width, std::int32_t Height, double xMin, double xMax, double yMin, double yMax,
                      std::span<const PolygonLibrary::TRealPoint> Polygon, double Fraction,
                      PolygonLibrary::TMapping Mapping = PolygonLibrary::TMapping::Quick);

} // namespace RasterArea
