#include "geometry/PolygonLibrary.h"

#include "runtime/Errors.h"
#include "runtime/Extended.h"

#include <cmath>
#include <iterator>

namespace PolygonLibrary {

namespace {

struct TMomentSums {
    double A2 = 0; // twice the signed area
    double SX = 0;
    double SY = 0;
};

// One edge's cross term, formed from extended products and rounded to double once; that rounded
// value feeds all three sums, each rounded to double as it is stored. Check sees every stored value.
template <typename TCheck>
inline void AddEdge(TMomentSums& Sums, const TRealPoint& P, const TRealPoint& Q, TCheck Check)
{
    const double t = static_cast<double>(RunTime::TExtended(P.x) * Q.y - RunTime::TExtended(Q.x) * P.y);
    Check(t);
    Sums.A2 = static_cast<double>(Sums.A2 + RunTime::TExtended(t));
    Check(Sums.A2);
    Sums.SX = static_cast<double>(Sums.SX + (RunTime::TExtended(Q.x) + P.x) * t);
    Check(Sums.SX);
    Sums.SY = static_cast<double>(Sums.SY + (RunTime::TExtended(Q.y) + P.y) * t);
    Check(Sums.SY);
}

bool AllFinite(const TMomentSums& Sums)
{
    return std::isfinite(Sums.A2) && std::isfinite(Sums.SX) && std::isfinite(Sums.SY);
}

// A store leaves the double range only as an infinity and an invalid operation leaves a NaN, and
// either persists to the end of the sums, so the fast pass tests the sums once. Only then are the
// edges walked again to find the first such store, which decides the error as a trap on it would.
[[noreturn]] void RaiseFirstFault(std::span<const TRealPoint> Polygon)
{
    TMomentSums Sums;
    for (std::size_t i = 0; i + 1 < Polygon.size(); ++i)
        AddEdge(Sums, Polygon[i], Polygon[i + 1], [](double Stored) {
            if (std::isnan(Stored))
                throw RunTime::EInvalidOp();
            if (std::isinf(Stored))
                throw RunTime::EOverflow();
        });
    throw RunTime::EOverflow();
}

} // namespace

void PolygonCentroid(std::span<const TRealPoint> Polygon, double& Area, TRealPoint& Centroid)
{
    const std::ptrdiff_t High = std::ssize(Polygon) - 1;
    if (High < 3)
        throw EPolygonError("PolygonCentroid:  Polygon is degenerate");

    TMomentSums Sums;
    for (std::ptrdiff_t i = 0; i < High; ++i)
        AddEdge(Sums, Polygon[i], Polygon[i + 1], [](double) {});
    if (!AllFinite(Sums))
        RaiseFirstFault(Polygon);

    Area = static_cast<double>(RunTime::TExtended(0.5) * Sums.A2);
    if (Sums.A2 == 0)
        throw EPolygonError("PolygonCentroid:  Zero Area.");

    // Kept extended: rounding 3 × A2 to double would change the centroid's last digits. With
    // finite sums and a non-zero divisor a quotient leaves the double range only by overflow.
    const RunTime::TExtended Divisor = RunTime::TExtended(3) * Sums.A2;
    const double X = static_cast<double>(Sums.SX / Divisor);
    if (!std::isfinite(X))
        throw RunTime::EOverflow();
    Centroid.x = X;
    const double Y = static_cast<double>(Sums.SY / Divisor);
    if (!std::isfinite(Y))
        throw RunTime::EOverflow();
    Centroid.y = Y;
}

} // namespace PolygonLibrary
