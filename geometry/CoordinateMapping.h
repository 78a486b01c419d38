// World points onto the pixel grid: each coordinate's (coordinate - origin) × scale evaluated in
// the extended type and rounded once to the nearest whole number, halves to even; EInvalidOp
// when the rounded value does not fit 32 bits or is not a number, x before y. ScaleRealPolygon
// and the estimate's outline map through it.
#pragma once

#include "geometry/PolygonLibrary.h"

#include <cfloat>
#include <cstdint>

namespace PolygonLibrary {

// The extended evaluation itself.
std::int32_t MapCoordinateExtended(double Coordinate, double Origin, double Scale);

// Both coordinates of a point at once, as a pair of doubles.
using TCoordinatePair = double __attribute__((vector_size(16)));
// Per coordinate: the sign bit is set where the quick evaluation decides. Sign bits combine by
// a bitwise and, so a block of points is judged with no comparison per point.
using TDecidedPair = std::int64_t __attribute__((vector_size(16)));

// The same expression in double arithmetic, rounded to whole doubles in Whole, gives the same
// whole numbers wherever they lie more than 2^-20 from a half: below 2^31 in magnitude its two
// roundings and the extended type's two are together within |value| × (2^-52 + 2^-63) < 2^-20.9
// of the exact value, so both evaluations fall on the same side of that half. Elsewhere (near a
// half, large, not finite) the coordinate is undecided and the extended evaluation must decide.
inline TDecidedPair MapPairQuickly(const TRealPoint& Vertex, TCoordinatePair Origin, TCoordinatePair Scale,
                                   TCoordinatePair& Whole) noexcept
{
#if FLT_EVAL_METHOD == 0
    constexpr TDecidedPair Magnitude = {0x7fffffffffffffff, 0x7fffffffffffffff};
    constexpr TCoordinatePair Limit = {2147483000.0, 2147483000.0};
    // Adding and taking away 1.5 × 2^52 rounds a double below 2^51 to a whole one, halves to even.
    constexpr TCoordinatePair RoundingShift = {0x1.8p52, 0x1.8p52};
    constexpr TCoordinatePair Decisive = {0.5 - 0x1p-20, 0.5 - 0x1p-20};
    const TCoordinatePair Value = (TCoordinatePair{Vertex.x, Vertex.y} - Origin) * Scale;
    Whole = (Value + RoundingShift) - RoundingShift;
    // |x| - Bound is negative exactly where |x| < Bound; a NaN stays positive once its sign is cleared.
    const auto Below = [](TCoordinatePair Pair, TCoordinatePair Bound) {
        return reinterpret_cast<TDecidedPair>(
            reinterpret_cast<TCoordinatePair>(reinterpret_cast<TDecidedPair>(Pair) & Magnitude) - Bound);
    };
    return Below(Value, Limit) & Below(Value - Whole, Decisive);
#else
    // Where doubles are evaluated wider (the x87 unit's excess precision), the shift would not round.
    (void)Vertex, (void)Origin, (void)Scale;
    Whole = TCoordinatePair{};
    return TDecidedPair{};
#endif
}

// The cell of a decided pair.
inline TPoint DecidedCell(TCoordinatePair Whole) noexcept
{
    using TCellPair = std::int32_t __attribute__((vector_size(8)));
    const TCellPair Cell = __builtin_convertvector(Whole, TCellPair);
    return TPoint{Cell[0], Cell[1]};
}

inline TPoint MapPoint(const TRealPoint& Vertex, double xMin, double xScale, double yMin, double yScale)
{
    TCoordinatePair Whole;
    const TDecidedPair Decided = MapPairQuickly(Vertex, TCoordinatePair{xMin, yMin}, TCoordinatePair{xScale, yScale}, Whole);
    if ((Decided[0] & Decided[1]) < 0)
        return DecidedCell(Whole);
    const std::int32_t X = MapCoordinateExtended(Vertex.x, xMin, xScale);
    return TPoint{X, MapCoordinateExtended(Vertex.y, yMin, yScale)};
}

} // namespace PolygonLibrary
