#include "bench/BuiltInShapes.h"

#include <span>

namespace {

using namespace ShapeCatalogue;

std::vector<PolygonLibrary::TRealPoint> Copy(std::span<const PolygonLibrary::TRealPoint> Polygon)
{
    return {Polygon.begin(), Polygon.end()};
}

} // namespace

const TBuiltInShape& BuiltInShape(std::int64_t Index)
{
    static const TBuiltInShape Shapes[BuiltInShapeCount] = {
        {"Triangle", Copy(ScaleneTriangle), TriangleWindow(600, 400), 0},
        {"Octagon", Copy(ConvexOctagon), OctagonWindow(600, 400), 1},
        {"Circle50", Copy(BuildCircleApproximation(50)), CircleWindow(600, 400), 4},
        {"Circle65536", Copy(BuildCircleApproximation(65536)), CircleWindow(600, 400), 4},
        {"NonConvex1", Copy(BuildNonConvexPolygon1()), NonConvexPolygon1Window(600, 400), 4},
        {"NonConvex2", Copy(NonConvexPolygon2), NonConvexPolygon2Window(), 2},
    };
    return Shapes[Index];
}
