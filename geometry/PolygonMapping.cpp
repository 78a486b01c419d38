#include "geometry/PolygonLibrary.h"

#include "extended/Rounding.h"
#include "geometry/CoordinateMapping.h"
#include "runtime/IntegerMath.h"

#include <iterator>

namespace PolygonLibrary {

// The difference and the product stay extended (they cannot overflow there) and are rounded
// straight to the integer.
std::int32_t MapCoordinateExtended(double Coordinate, double Origin, double Scale)
{
    return RunTime::RoundToInt32((RunTime::TExtended(Coordinate) - Origin) * Scale);
}

void ScaleRealPolygon(std::span<const TRealPoint> Polygon, TPointArray& Points, double xMin, double xScale,
                      double yMin, double yScale, TMapping Mapping)
{
    // Any span can arrive here, not only a checked list; the pixel image has the same capacity,
    // and too long a list fails before any storage is obtained.
    CheckHigh(std::ssize(Polygon) - 1);
    TPointArray Mapped(static_cast<std::int32_t>(Polygon.size()));
    TPoint* Out = Mapped.data();
    ForEachMappingBlock(Polygon, [&](std::span<const TRealPoint> Block) {
        MapBlock(Block, xMin, xScale, yMin, yScale, Mapping, Out);
        Out += Block.size();
    });
    Points = std::move(Mapped);
}

void FlipPolygonY(std::int32_t Height, std::span<TPoint> Points)
{
    for (TPoint& Point : Points)
        Point.Y = RunTime::CheckedSub(Height, Point.Y);
}

TPoint ScaleRealPoint(const TRealPoint& P, std::int32_t Height, double xMin, double xScale, double yMin,
                      double yScale)
{
    const TPoint Cell = MapPointExtended(P, xMin, xScale, yMin, yScale);
    return TPoint{Cell.X, RunTime::CheckedSub(Height, Cell.Y)};
}

} // namespace PolygonLibrary
