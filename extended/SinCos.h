// Sine and cosine in the extended type's own operations, so that every platform computes the same
// bits: the angle is reduced by π/2 with a three-part constant, then short polynomials run on
// [-π/4, π/4]. Both results lie within one unit in the last place of extended precision.
#pragma once

#include "extended/Extended.h"

#include <cstdint>

namespace RunTime {

struct TSinCos {
    TExtended Sin;
    TExtended Cos;
};

// sin and cos of r + Quadrant × π/2 from sin r and cos r, for SinCos's results and their doubles.
template <typename TPair, typename T>
TPair RotatedByQuadrant(std::int32_t Quadrant, T Sin, T Cos)
{
    switch (Quadrant & 3) {
    case 0:
        return {Sin, Cos};
    case 1:
        return {Cos, -Sin};
    case 2:
        return {-Sin, -Cos};
    default:
        return {-Cos, Sin};
    }
}

// The extended value nearest 2π: the N-gon's full turn and the end of SinCos's domain.
TExtended TwoPi();

// The domain is -TwoPi() ≤ x ≤ TwoPi(), which holds every angle of the N-gon. Outside it both
// results are NaN: a number raises the invalid-operation fault and a NaN is passed on, so a
// fault watch that tests the results reports either.
TSinCos SinCos(TExtended x);

} // namespace RunTime
