// The one real type in which every expression of the system is evaluated: IEEE 754
// double-extended (64-bit significand, 15-bit exponent, nearest with ties to even). Where long
// double is the x87 format it is long double itself.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

namespace RunTime {

static_assert(std::numeric_limits<long double>::digits == 64,
              "the arithmetic needs the x87 double-extended long double");

using TExtended = long double;

// Significand × 2^Exponent, exact for every value the type holds. Constants are written this way,
// since a long double literal means another format on other machines.
inline TExtended ExtendedFromParts(std::uint64_t Significand, int Exponent)
{
    return std::ldexp(static_cast<long double>(Significand), Exponent);
}

} // namespace RunTime
