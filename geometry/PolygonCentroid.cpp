#include "geometry/PolygonLibrary.h"

#include "runtime/FloatFaults.h"

#include <iterator>

namespace PolygonLibrary {

void PolygonCentroid(std::span<const TRealPoint> Polygon, double& Area, TRealPoint& Centroid)
{
    const std::ptrdiff_t High = std::ssize(Polygon) - 1;
    if (High < 3)
        throw EPolygonError("PolygonCentroid:  Polygon is degenerate");

    const RunTime::TFloatFaultWatch Watch;
    double A2 = 0;
    double SX = 0;
    double SY = 0;
    for (std::ptrdiff_t i = 0; i < High; ++i) {
        const TRealPoint& P = Polygon[i];
        const TRealPoint& Q = Polygon[i + 1];
        // The products and their difference are extended; the cross term is rounded to double
        // once and that rounded value feeds all three sums.
        const double t = static_cast<double>(static_cast<long double>(P.x) * Q.y - static_cast<long double>(Q.x) * P.y);
        A2 = static_cast<double>(A2 + static_cast<long double>(t));
        SX = static_cast<double>(SX + (static_cast<long double>(Q.x) + P.x) * t);
        SY = static_cast<double>(SY + (static_cast<long double>(Q.y) + P.y) * t);
    }
    Watch.Raise(A2, SX, SY);

    Area = static_cast<double>(0.5L * A2);
    if (A2 == 0)
        throw EPolygonError("PolygonCentroid:  Zero Area.");

    // Kept extended: rounding 3 × A2 to double would change the centroid's last digits.
    const long double Divisor = 3.0L * A2;
    double X = static_cast<double>(SX / Divisor);
    Watch.Raise(X);
    Centroid.x = X;
    double Y = static_cast<double>(SY / Divisor);
    Watch.Raise(Y);
    Centroid.y = Y;
}

} // namespace PolygonLibrary
