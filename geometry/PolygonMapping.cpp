#include "geometry/PolygonLibrary.h"

#include "extended/Rounding.h"
#include "runtime/IntegerMath.h"

#include <iterator>

namespace PolygonLibrary {

namespace {

// The difference and the product stay extended (they cannot overflow there) and are rounded
// straight to the integer.
inline std::int32_t MapCoordinate(double Coordinate, double Origin, double Scale)
{
    return RunTime::RoundToInt32((RunTime::TExtended(Coordinate) - Origin) * Scale);
}

} // namespace

void ScaleRealPolygon(std::span<const TRealPoint> Polygon, TPointArray& Points, double xMin, double xScale,
                      double yMin, double yScale)
{
    // Any span can arrive here, not only a checked list; the pixel image has the same capacity,
    // and too long a list fails before any storage is obtained.
    CheckHigh(std::ssize(Polygon) - 1);
    TPointArray Mapped(static_cast<std::int32_t>(Polygon.size()));
    TPoint* Out = Mapped.data();
    for (const TRealPoint& Vertex : Polygon) {
        Out->X = MapCoordinate(Vertex.x, xMin, xScale);
        Out->Y = MapCoordinate(Vertex.y, yMin, yScale);
        ++Out;
    }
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
    const std::int32_t X = MapCoordinate(P.x, xMin, xScale);
    const std::int32_t Y = RunTime::CheckedSub(Height, MapCoordinate(P.y, yMin, yScale));
    return TPoint{X, Y};
}

} // namespace PolygonLibrary
