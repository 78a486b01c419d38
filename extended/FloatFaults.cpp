#include "extended/FloatFaults.h"

#include "errors/Errors.h"

#include <cfenv>

namespace RunTime {

// The C library reads the flags of double arithmetic and, on x86, the x87 unit's as well; the
// software type keeps its own.
void FloatFaultFlags::Clear() noexcept
{
#ifndef QUORVEL_X87_EXTENDED
    ClearSoftFaults();
#endif
    std::feclearexcept(FE_ALL_EXCEPT);
}

unsigned FloatFaultFlags::Pending() noexcept
{
    const int Flags = std::fetestexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW);
    unsigned Soft = 0;
#ifndef QUORVEL_X87_EXTENDED
    Soft = PendingSoftFaults();
#endif
    return Soft | ((Flags & FE_INVALID) ? FloatFaultFlags::InvalidFlag : 0) |
           ((Flags & FE_DIVBYZERO) ? FloatFaultFlags::ZeroDivideFlag : 0) |
           ((Flags & FE_OVERFLOW) ? FloatFaultFlags::OverflowFlag : 0);
}

void FloatFaultFlags::Raise(unsigned Faults)
{
    if (Faults & OverflowFlag)
        throw EOverflow();
    if (Faults & ZeroDivideFlag)
        throw EZeroDivide();
    throw EInvalidOp();
}

} // namespace RunTime
