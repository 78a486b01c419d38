// The built-in shapes: three constant closed vertex lists, the first non-convex polygon and the
// regular N-gon built at every click, the view window of each shape for a picture of W × H pixels
// (the x extent follows the picture's aspect ratio) and Heron's area of the triangle.
#pragma once

#include "geometry/PolygonLibrary.h"

#include <array>
#include <cstdint>
#include <span>

namespace ShapeCatalogue {

using PolygonLibrary::TRealPoint;

extern const std::array<TRealPoint, 4> ScaleneTriangle;
extern const std::array<TRealPoint, 9> ConvexOctagon;
extern const std::array<TRealPoint, 25> NonConvexPolygon2;

struct TViewWindow {
    double xMin;
    double xMax;
    double yMin;
    double yMax;
};

TViewWindow TriangleWindow(std::int32_t W, std::int32_t H);
TViewWindow OctagonWindow(std::int32_t W, std::int32_t H);
TViewWindow CircleWindow(std::int32_t W, std::int32_t H);
TViewWindow NonConvexPolygon1Window(std::int32_t W, std::int32_t H);
TViewWindow NonConvexPolygon2Window();

PolygonLibrary::TRealPointArray BuildNonConvexPolygon1();

// N + 1 vertices (i × 2π) / N on the unit circle, counterclockwise from (1, 0); the closing
// vertex is computed like the others, so it repeats vertex 0 only to within rounding. An N above
// 65536 fails with the range error once its storage is obtained, before any vertex is computed.
PolygonLibrary::TRealPointArray BuildCircleApproximation(std::int32_t N);

double HeronArea(std::span<const TRealPoint, 4> Triangle);

} // namespace ShapeCatalogue
