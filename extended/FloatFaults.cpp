#include "extended/FloatFaults.h"

#include "errors/Errors.h"

#if !(defined(__x86_64__) || defined(__i386__))
#include <cfenv>
#endif

namespace RunTime {

#if !(defined(__x86_64__) || defined(__i386__))

// Here only the software type computes in extended precision, and double arithmetic keeps the
// flags that the C library reads.
void FloatFaultFlags::Clear() noexcept
{
    ClearSoftFaults();
    std::feclearexcept(FE_ALL_EXCEPT);
}

unsigned FloatFaultFlags::Pending() noexcept
{
    const int Flags = std::fetestexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW);
    return PendingSoftFaults() | ((Flags & FE_INVALID) ? FloatFaultFlags::InvalidFlag : 0) |
           ((Flags & FE_DIVBYZERO) ? FloatFaultFlags::ZeroDivideFlag : 0) |
           ((Flags & FE_OVERFLOW) ? FloatFaultFlags::OverflowFlag : 0);
}

#endif

void FloatFaultFlags::Raise(unsigned Faults)
{
    if (Faults & OverflowFlag)
        throw EOverflow();
    if (Faults & ZeroDivideFlag)
        throw EZeroDivide();
    throw EInvalidOp();
}

} // namespace RunTime
