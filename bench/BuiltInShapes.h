// The five built-in shapes (the circle at N = 50 and N = 65536) as their handlers pass them for
// the layout's 600 × 400 picture, for the benchmarks that compare their costs.
#pragma once

#include "catalogue/ShapeCatalogue.h"
#include "geometry/PolygonLibrary.h"

#include <cstdint>
#include <vector>

struct TBuiltInShape {
    const char* Name;
    std::vector<PolygonLibrary::TRealPoint> Polygon;
    ShapeCatalogue::TViewWindow Window;
    ShapeCatalogue::TShapeReport Report;
};

constexpr std::int64_t BuiltInShapeCount = 6;

const TBuiltInShape& BuiltInShape(std::int64_t Index);
