// Conversion of an extended-precision real to a 32-bit integer: nearest, halves to even, and
// EInvalidOp when the rounded value does not fit or is not a number. The range is judged on the
// rounded value, so -2147483648.5 gives -2147483648 while 2147483647.5 fails.
#pragma once

#include "extended/Extended.h"

#include <cstdint>
#include <limits>

namespace RunTime {

[[noreturn]] void RaiseInvalidOp();

inline std::int32_t RoundToInt32(TExtended Value)
{
    std::int64_t Rounded;
#ifdef QUORVEL_X87_EXTENDED
    // fistp rounds in the x87 default mode (nearest, ties to even) without a library call; out of
    // the 64-bit range or for a NaN it stores INT64_MIN, which the range test below rejects.
    asm("fistpll %0" : "=m"(Rounded) : "t"(Value) : "st");
#else
    Rounded = Value.RoundToInt64();
#endif
    if (Rounded < std::numeric_limits<std::int32_t>::min() || Rounded > std::numeric_limits<std::int32_t>::max())
        RaiseInvalidOp();
    return static_cast<std::int32_t>(Rounded);
}

} // namespace RunTime
