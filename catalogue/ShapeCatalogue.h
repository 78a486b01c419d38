// The built-in shapes: three constant closed vertex lists, the first non-convex polygon and the
// regular N-gon built at every click, the view window of each shape for a picture of W × H pixels
// (the x extent follows the picture's aspect ratio), what each shape's report shows, and Heron's
// area of the triangle.
#pragma once

#include "geometry/PolygonLibrary.h"
#include "runtime/ChunkedWork.h"

#include <array>
#include <cstddef>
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

// What a shape's report shows: its bounds and areas with Decimals digits after the decimal
// separator, and Heron's formula below them or not.
struct TShapeReport {
    std::int32_t Decimals;
    bool ShowsHeron;
};

inline constexpr TShapeReport TriangleReport{0, true};
inline constexpr TShapeReport OctagonReport{1, false};
inline constexpr TShapeReport CircleReport{4, false};
inline constexpr TShapeReport NonConvexPolygon1Report{4, false};
inline constexpr TShapeReport NonConvexPolygon2Report{2, false};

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

// The same, its vertices computed in chunks of ChunkVertices by the caller and Workers: the
// program's builder is this with its own workers and CircleChunkVertices.
PolygonLibrary::TRealPointArray BuildCircleApproximation(std::int32_t N, RunTime::TChunkWorkers& Workers,
                                                         std::ptrdiff_t ChunkVertices);

double HeronArea(std::span<const TRealPoint, 4> Triangle);

} // namespace ShapeCatalogue
