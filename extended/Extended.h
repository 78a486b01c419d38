// The one real type in which every expression of the system is evaluated: IEEE 754
// double-extended (64-bit significand, 15-bit exponent, nearest with ties to even). Where long
// double is the x87 format it is long double itself; elsewhere, or when the build asks for it
// (QUORVEL_SOFT_EXTENDED), it is the software type with the same bits.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

#if (defined(__x86_64__) || defined(__i386__)) && !defined(QUORVEL_SOFT_EXTENDED)
#define QUORVEL_X87_EXTENDED 1
#else
#include "extended/SoftExtended.h"
#endif

namespace RunTime {

#ifdef QUORVEL_X87_EXTENDED

static_assert(std::numeric_limits<long double>::digits == 64,
              "the arithmetic needs the x87 double-extended long double");

using TExtended = long double;

inline TExtended Abs(TExtended Value)
{
    return __builtin_fabsl(Value);
}

// A × B + C in two roundings, the product's and the sum's (the x87 unit has no fused form); the
// software type passes the product to the sum unpacked.
inline TExtended MultiplyThenAdd(TExtended A, TExtended B, TExtended C)
{
    return A * B + C;
}

// Significand × 2^Exponent, exact for every value the type holds. Constants are written this way,
// since a long double literal means another format on other machines.
inline TExtended ExtendedFromParts(std::uint64_t Significand, int Exponent)
{
    return std::ldexp(static_cast<long double>(Significand), Exponent);
}

#else

using TExtended = TSoftExtended;

inline TExtended ExtendedFromParts(std::uint64_t Significand, int Exponent)
{
    return TSoftExtended::FromParts(Significand, Exponent);
}

#endif

} // namespace RunTime
