// Polygon geometry: world points and closed vertex lists (the last entry repeats the first, so
// High = size - 1 is the number of edges), the signed area and centroid, and the mapping of world
// coordinates onto a picture's pixel grid. Failures are run-time errors or EPolygonError.
#pragma once

#include "errors/Errors.h"
#include "geometry/VertexArray.h"
#include "runtime/ChunkedWork.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace PolygonLibrary {

struct TRealPoint {
    double x;
    double y;
};

inline TRealPoint RealPoint(double x, double y)
{
    return TRealPoint{x, y};
}

struct TPoint {
    std::int32_t X;
    std::int32_t Y;

    friend bool operator==(const TPoint&, const TPoint&) = default;
};

using TRealPointArray = TVertexArray<TRealPoint>;
using TPointArray = TVertexArray<TPoint>;

class EPolygonError : public RunTime::Exception {
public:
    using RunTime::Exception::Exception;
};

// Area = half the shoelace sum, positive counterclockwise (world y up); Centroid = first moments
// over 3 × twice the area. Area is written as soon as it is known, so it holds 0 after "Zero Area.".
void PolygonCentroid(std::span<const TRealPoint> Polygon, double& Area, TRealPoint& Centroid);

// The same, each edge's terms of the sums computed first in chunks of ChunkEdges by the caller
// and Workers, and then summed in order by the caller: the program's centroid is this with its
// own workers and its chunk size, one chunk on the x87 unit.
void PolygonCentroid(std::span<const TRealPoint> Polygon, double& Area, TRealPoint& Centroid,
                     RunTime::TChunkWorkers& Workers, std::ptrdiff_t ChunkEdges);

// Two ways onto the pixel grid with the same points and the same first failure: every coordinate
// by the extended evaluation, or Quick, the program's, which first maps a block of vertices in
// double arithmetic and leaves to the extended evaluation only a block that this cannot decide
// (geometry/CoordinateMapping.h). The tests run each table both ways.
enum class TMapping { Quick, Extended };

// Point i = (Round((x - xMin) × xScale), Round((y - yMin) × yScale)), no flip. Points is
// replaced only on success.
void ScaleRealPolygon(std::span<const TRealPoint> Polygon, TPointArray& Points, double xMin, double xScale,
                      double yMin, double yScale, TMapping Mapping = TMapping::Quick);

// Y := Height - Y for each point in order; on overflow the points before the failing one stay flipped.
void FlipPolygonY(std::int32_t Height, std::span<TPoint> Points);

// The pixel that ScaleRealPolygon followed by FlipPolygonY(Height) gives for P.
TPoint ScaleRealPoint(const TRealPoint& P, std::int32_t Height, double xMin, double xScale, double yMin,
                      double yScale);

} // namespace PolygonLibrary
