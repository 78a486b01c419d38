#include "geometry/PolygonLibrary.h"

#include "errors/Errors.h"
#include "extended/Extended.h"
#include "extended/FloatFaults.h"

#include <cmath>
#include <iterator>

namespace PolygonLibrary {

namespace {

struct TMomentSums {
    double A2 = 0; // twice the signed area
    double SX = 0;
    double SY = 0;
};

using RunTime::TExtended;

// One edge's cross term, formed from extended products and rounded to double once; that rounded
// value feeds all three sums, each rounded to double as it is stored. Store runs the computation
// of each stored value on its inputs. A moment's product and sum go to MultiplyThenAdd, the sum
// being the same either way round (bench_geometry BM_PolygonCentroid/65536, software type:
// 2.56–2.64 ms as two operations, 2.45–2.50 ms this way). Each coordinate and the cross term
// are converted to extended once an edge; every other operand, the sums among them, stays a
// double, which the software type takes as it is (products and sums commute bit for bit, so
// each coordinate's one conversion can stand in either of the two operations that read it).
template <typename TStore>
inline void AddEdge(TMomentSums& Sums, const TRealPoint& P, const TRealPoint& Q, TStore Store)
{
    const double t = Store([](double Px, double Py, double Qx, double Qy) {
        return static_cast<double>(TExtended(Px) * Qy - TExtended(Py) * Qx);
    }, P.x, P.y, Q.x, Q.y);
    Sums.A2 = Store([](double A2, double Cross) { return static_cast<double>(TExtended(Cross) + A2); }, Sums.A2, t);
    Sums.SX = Store([](double SX, double Qx, double Px, double Cross) {
        return static_cast<double>(RunTime::MultiplyThenAdd(TExtended(Qx) + Px, Cross, SX));
    }, Sums.SX, Q.x, P.x, t);
    Sums.SY = Store([](double SY, double Qy, double Py, double Cross) {
        return static_cast<double>(RunTime::MultiplyThenAdd(TExtended(Qy) + Py, Cross, SY));
    }, Sums.SY, Q.y, P.y, t);
}

const auto PlainStore = [](auto Computation, auto... Inputs) { return Computation(Inputs...); };
const auto WatchedStore = [](auto Computation, auto... Inputs) { return RunTime::Watched(Computation, Inputs...); };

bool AllFinite(const TMomentSums& Sums)
{
    return std::isfinite(Sums.A2) && std::isfinite(Sums.SX) && std::isfinite(Sums.SY);
}

// An overflow leaves an infinity and an invalid operation a NaN, and either persists to the end
// of the sums, so the fast pass tests the sums once. Only then are the edges walked again with
// every store under its own watch, so that the first faulting store decides the error as a trap
// on it would. Infinities made from infinite coordinates are no fault and may end the walk with
// none; the sums are then those of the fast pass.
void RaiseFirstFaultingStore(std::span<const TRealPoint> Polygon)
{
    TMomentSums Sums;
    for (std::size_t i = 0; i + 1 < Polygon.size(); ++i)
        AddEdge(Sums, Polygon[i], Polygon[i + 1], WatchedStore);
}

// A quotient leaves the finite doubles only by a fault or from infinite sums; only then is it
// formed again under a watch, which tells the two apart, so the common path reads no flags.
double CentroidCoordinate(double Sum, TExtended Divisor)
{
    const auto Quotient = [](double Numerator, TExtended Denominator) { return static_cast<double>(Numerator / Denominator); };
    const double Coordinate = Quotient(Sum, Divisor);
    return std::isfinite(Coordinate) ? Coordinate : RunTime::Watched(Quotient, Sum, Divisor);
}

} // namespace

void PolygonCentroid(std::span<const TRealPoint> Polygon, double& Area, TRealPoint& Centroid)
{
    const std::ptrdiff_t High = std::ssize(Polygon) - 1;
    if (High < 3)
        throw EPolygonError("PolygonCentroid:  Polygon is degenerate");

    TMomentSums Sums;
    for (std::ptrdiff_t i = 0; i < High; ++i)
        AddEdge(Sums, Polygon[i], Polygon[i + 1], PlainStore);
    if (!AllFinite(Sums))
        RaiseFirstFaultingStore(Polygon);

    Area = static_cast<double>(TExtended(0.5) * Sums.A2);
    if (Sums.A2 == 0)
        throw EPolygonError("PolygonCentroid:  Zero Area.");

    // Kept extended: rounding 3 × A2 to double would change the centroid's last digits.
    const TExtended Divisor = TExtended(3) * Sums.A2;
    Centroid.x = CentroidCoordinate(Sums.SX, Divisor);
    Centroid.y = CentroidCoordinate(Sums.SY, Divisor);
}

} // namespace PolygonLibrary
