/*
 * Holds the benchmark shapes in one table, each with its polygon, view window and report, and
 * hands them out by index.
 */
#include "bench/BuiltInShapes.h"

#include <span>

namespace {

using namespace ShapeCatalogue;

// A constant table or a built list, whose hand-over as a span is explicit.
template <typename TList>
std::vector<PolygonLibrary::TRealPoint> Copy(const TList& List)
{
    const std::span<const PolygonLibrary::TRealPoint> Polygon(List);
    return {Polygon.begin(), Polygon.end()};
}

} // namespace

const TBuiltInShape& BuiltInShape(std::int64_t Index)
{
    // Built once, on the first call, so a benchmark should make that call outside its timed loop.
    // The row order fixes the indices: 2 is Circle50 and 3 is Circle65536.
    static const TBuiltInShape Shapes[BuiltInShapeCount] = {
        {"Triangle", Copy(ScaleneTriangle), TriangleWindow(600, 400), TriangleReport},
        {"Octagon", Copy(ConvexOctagon), OctagonWindow(600, 400), OctagonReport},
        {"Circle50", Copy(BuildCircleApproximation(50)), CircleWindow(600, 400), CircleReport},
        {"Circle65536", Copy(BuildCircleApproximation(65536)), CircleWindow(600, 400), CircleReport},
        {"NonConvex1", Copy(BuildNonConvexPolygon1()), NonConvexPolygon1Window(600, 400), NonConvexPolygon1Report},
        {"NonConvex2", Copy(NonConvexPolygon2), NonConvexPolygon2Window(), NonConvexPolygon2Report},
    };
    // Index must lie between 0 and BuiltInShapeCount - 1; the reference stays valid until the
    // program ends.
    return Shapes[Index];
}
