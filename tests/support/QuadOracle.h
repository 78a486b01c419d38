// An independent reference for extended sines and cosines: IEEE quadruple precision (113 bits),
// from the C library where long double is quadruple itself (aarch64, mips64el, s390x), from
// libquadmath where the compiler has __float128 (x86), and from Boost's binary floating point,
// header only and wider still, elsewhere (32-bit Arm, whose long double is double). Errors are
// measured in units in the last place of extended.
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

#include <boost/multiprecision/cpp_bin_float.hpp>

// Wider than quadruple: Boost reduces an angle at the precision of its type, and near a zero of
// the sine 113 bits of 2π would leave errors of dozens of extended ulps.
using TQuad = boost::multiprecision::number<boost::multiprecision::cpp_bin_float<192, boost::multiprecision::digit_base_2>>;

inline TQuad QuadSin(TQuad x)
{
    return boost::multiprecision::sin(x);
}

inline TQuad QuadCos(TQuad x)
{
    return boost::multiprecision::cos(x);
}

inline int QuadExponent(TQuad x)
{
    return boost::multiprecision::ilogb(x);
}

inline TQuad QuadPowerOfTwo(int Exponent)
{
    return boost::multiprecision::ldexp(TQuad{1}, Exponent);
}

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
