// An independent reference for extended sines and cosines: IEEE quadruple precision (113 bits),
// from libquadmath where long double is the x87 format and from the C library where long double
// is quadruple itself (aarch64). Errors are measured in units in the last place of extended.
#pragma once

#include "extended/Extended.h"

#include <cmath>
#include <limits>

#if __LDBL_MANT_DIG__ == 113

using TQuad = long double;

inline TQuad QuadSin(TQuad x)
{
    return std::sin(x);
}

inline TQuad QuadCos(TQuad x)
{
    return std::cos(x);
}

inline int QuadExponent(TQuad x)
{
    return std::ilogb(x);
}

inline TQuad QuadPowerOfTwo(int Exponent)
{
    return std::scalbn(TQuad{1}, Exponent);
}

#elif defined(__SIZEOF_FLOAT128__)

using TQuad = __float128;

// quadmath.h sits in GCC's private include folder, which clang does not search.
extern "C" {
__float128 sinq(__float128);
__float128 cosq(__float128);
int ilogbq(__float128);
__float128 scalbnq(__float128, int);
}

inline TQuad QuadSin(TQuad x)
{
    return sinq(x);
}

inline TQuad QuadCos(TQuad x)
{
    return cosq(x);
}

inline int QuadExponent(TQuad x)
{
    return ilogbq(x);
}

inline TQuad QuadPowerOfTwo(int Exponent)
{
    return scalbnq(1, Exponent);
}

#else
#error "no quadruple-precision reference on this platform"
#endif

// Exact: the double nearest Value and the rest, which has at most 11 significant bits.
inline TQuad ToQuad(RunTime::TExtended Value)
{
    const double High = static_cast<double>(Value);
    const double Low = static_cast<double>(Value - RunTime::TExtended(High));
    return TQuad(High) + TQuad(Low);
}

// (Value - Exact) over the spacing of 64-bit significands at Exact.
inline double ErrorInExtendedUlps(TQuad Value, TQuad Exact)
{
    const TQuad Difference = Value - Exact;
    if (Exact == 0)
        return Difference == 0 ? 0 : std::numeric_limits<double>::infinity();
    return static_cast<double>(Difference / QuadPowerOfTwo(QuadExponent(Exact) - 63));
}
