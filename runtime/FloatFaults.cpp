/*
 * Clears the sticky floating-point flags and turns those found later into one exception, overflow
 * before zero divide before invalid operation.
 */
#include "runtime/FloatFaults.h"

#include "runtime/Errors.h"

#include <cfenv>

namespace RunTime {

void TFloatFaultWatch::ClearFlags() noexcept
{
    std::feclearexcept(FE_ALL_EXCEPT);
}

void TFloatFaultWatch::RaisePendingFault(bool NaNResult)
{
    // Testing does not clear the flags, so they stay set after the throw.
    const int Flags = std::fetestexcept(FE_OVERFLOW | FE_DIVBYZERO | FE_INVALID);
    if (Flags & FE_OVERFLOW)
        throw EOverflow();
    if (Flags & FE_DIVBYZERO)
        throw EZeroDivide();
    if ((Flags & FE_INVALID) || NaNResult)
        throw EInvalidOp();
}

} // namespace RunTime
