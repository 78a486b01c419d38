// The correctly rounded square root of the extended type, the same bits on every machine: the
// C library's sqrtl is another routine on each architecture.
#pragma once

#include "extended/Extended.h"

namespace RunTime {

#ifdef QUORVEL_X87_EXTENDED

// fsqrt rounds correctly in the unit's default 64-bit precision, as IEEE 754 requires.
inline TExtended Sqrt(TExtended Value)
{
    asm("fsqrt" : "+t"(Value));
    return Value;
}

#endif

} // namespace RunTime
