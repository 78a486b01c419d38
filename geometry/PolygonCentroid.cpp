#include "geometry/PolygonLibrary.h"

#include "errors/Errors.h"
#include "extended/Extended.h"
#include "extended/FloatFaults.h"
#include "runtime/ChunkedWork.h"

#include <cmath>
#include <cstddef>
#include <iterator>
#include <limits>
#include <vector>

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
inline double CrossTerm(double Px, double Py, double Qx, double Qy)
{
    return static_cast<double>(TExtended(Px) * Qy - TExtended(Py) * Qx);
}

template <typename TStore>
inline void AddEdge(TMomentSums& Sums, const TRealPoint& P, const TRealPoint& Q, TStore Store)
{
    const double t = Store(CrossTerm, P.x, P.y, Q.x, Q.y);
    Sums.A2 = Store([](double A2, double Cross) { return static_cast<double>(TExtended(Cross) + A2); }, Sums.A2, t);
    Sums.SX = Store([](double SX, double Qx, double Px, double Cross) {
        return static_cast<double>(RunTime::MultiplyThenAdd(TExtended(Qx) + Px, Cross, SX));
    }, Sums.SX, Q.x, P.x, t);
    Sums.SY = Store([](double SY, double Qy, double Py, double Cross) {
        return static_cast<double>(RunTime::MultiplyThenAdd(TExtended(Qy) + Py, Cross, SY));
    }, Sums.SY, Q.y, P.y, t);
}

// An edge's cross term and its two moment products, which need no other edge. MultiplyThenAdd
// rounds its product before the sum, so a moment added to its sum later has the same bits.
struct TEdgeTerms {
    TExtended MomentX;
    TExtended MomentY;
    double Cross;
};

inline TEdgeTerms EdgeTerms(const TRealPoint& P, const TRealPoint& Q)
{
    const double t = CrossTerm(P.x, P.y, Q.x, Q.y);
    return {(TExtended(Q.x) + P.x) * t, (TExtended(Q.y) + P.y) * t, t};
}

inline void AddTerms(TMomentSums& Sums, const TEdgeTerms& Edge)
{
    Sums.A2 = static_cast<double>(TExtended(Edge.Cross) + Sums.A2);
    Sums.SX = static_cast<double>(Edge.MomentX + Sums.SX);
    Sums.SY = static_cast<double>(Edge.MomentY + Sums.SY);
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

// The plain pass, in one loop where the edges make one chunk, else with the terms of each chunk
// computed by whichever thread takes it and summed in edge order here.
TMomentSums PlainSums(std::span<const TRealPoint> Polygon, RunTime::TChunkWorkers& Workers, std::ptrdiff_t ChunkEdges)
{
    const std::ptrdiff_t High = std::ssize(Polygon) - 1;
    TMomentSums Sums;
    if (RunTime::TChunkWorkers::ChunkCount(High, ChunkEdges) < 2) {
        for (std::ptrdiff_t i = 0; i < High; ++i)
            AddEdge(Sums, Polygon[i], Polygon[i + 1], PlainStore);
        return Sums;
    }
    std::vector<TEdgeTerms> Terms(static_cast<std::size_t>(High));
    const auto ComputeChunk = [&Terms, Polygon](std::ptrdiff_t Begin, std::ptrdiff_t End) {
        for (std::ptrdiff_t i = Begin; i < End; ++i)
            Terms[static_cast<std::size_t>(i)] = EdgeTerms(Polygon[i], Polygon[i + 1]);
    };
    Workers.RunChunks(High, ChunkEdges, ComputeChunk);
    for (const TEdgeTerms& Edge : Terms)
        AddTerms(Sums, Edge);
    return Sums;
}

// The software type's terms take about two thirds of its plain pass, so they go to the program's
// workers. In the software build a typed N = 65536 on screen took 4.1–4.5 ms and takes 3.4–3.7
// (bench_interaction TypedN/65536, medians; on two cores 4.7–4.9 and 4.1–4.5), and the
// 65536-gon's centroid 1.36–1.38 ms beside 2.15–2.18 in one loop (bench_geometry
// BM_PolygonCentroid/65536 and BM_PolygonCentroidOneLoop/65536). On the x87 unit the stored terms
// cost more than they save (the 65536-gon's centroid 0.29 ms in one loop, 0.45 ms chunked), so its
// edges make one chunk.
// ChunkedCentroidTest compares the chunked form with the one loop, bit for bit and fault for fault.
#ifdef QUORVEL_X87_EXTENDED
constexpr std::ptrdiff_t CentroidChunkEdges = std::numeric_limits<std::ptrdiff_t>::max();
#else
constexpr std::ptrdiff_t CentroidChunkEdges = 4096;
#endif

} // namespace

void PolygonCentroid(std::span<const TRealPoint> Polygon, double& Area, TRealPoint& Centroid)
{
    PolygonCentroid(Polygon, Area, Centroid, RunTime::ProgramChunkWorkers(), CentroidChunkEdges);
}

void PolygonCentroid(std::span<const TRealPoint> Polygon, double& Area, TRealPoint& Centroid,
                     RunTime::TChunkWorkers& Workers, std::ptrdiff_t ChunkEdges)
{
    const std::ptrdiff_t High = std::ssize(Polygon) - 1;
    if (High < 3)
        throw EPolygonError("PolygonCentroid:  Polygon is degenerate");

    const TMomentSums Sums = PlainSums(Polygon, Workers, ChunkEdges);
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
