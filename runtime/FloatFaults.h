// Floating-point faults as exceptions. The hardware keeps sticky status flags, so one test after
// a whole computation (a loop over every edge, say) catches a fault of any of its steps at no
// cost per step. The flags are read and cleared with a few instructions in place of the C
// library's calls, which cost more than a short loop; the volatile statements, and the values
// pinned beside them, keep the computation between the clearing and the test.
#pragma once

#include "runtime/Extended.h"
#include "runtime/SoftFaults.h"

#include <cmath>
#include <cstdint>

namespace RunTime {

// Keeps a value's computation on its side of the flag tests around it.
template <typename T>
inline void PinFloat(T& Value)
{
    asm volatile("" : "+m"(Value));
}

class TFloatFaultWatch {
public:
    // Clears the flags, then pins the computation's inputs after the clearing.
    template <typename... T>
    explicit TFloatFaultWatch(T&... Inputs)
    {
        ClearFlags();
        (PinFloat(Inputs), ...);
    }

    TFloatFaultWatch(const TFloatFaultWatch&) = delete;
    TFloatFaultWatch& operator=(const TFloatFaultWatch&) = delete;

    // Raises EOverflow, EZeroDivide or EInvalidOp for a fault since the watch began, in that
    // precedence: an overflow makes the infinities that later give invalid operations. A quiet
    // NaN among the results counts as an invalid operation too, since it passes through
    // arithmetic without raising a flag.
    template <typename... T>
    void Raise(T&... Results) const
    {
        (PinFloat(Results), ...);
        const unsigned Faults = PendingFaults();
        if (Faults != 0 || (std::isnan(Results) || ...))
            RaiseFault(Faults);
    }

private:
    // The invalid, zero-divide and overflow bits sit at the same places in the x87 status word,
    // in MXCSR and in the software type's flags; underflow, denormal and inexact are left alone.
    static constexpr unsigned InvalidFlag = InvalidFault;
    static constexpr unsigned ZeroDivideFlag = ZeroDivideFault;
    static constexpr unsigned OverflowFlag = OverflowFault;
    static constexpr unsigned FaultFlags = InvalidFlag | ZeroDivideFlag | OverflowFlag;

    static void ClearFlags() noexcept;
    static unsigned PendingFaults() noexcept;
    [[noreturn]] static void RaiseFault(unsigned Faults);
};

#if defined(__x86_64__) || defined(__i386__)

// Extended arithmetic runs on the x87 unit, double arithmetic on SSE: both keep flags. Writing
// the flags is dear, so they are cleared only when a fault flag is set.
inline void TFloatFaultWatch::ClearFlags() noexcept
{
#ifndef QUORVEL_X87_EXTENDED
    ClearSoftFaults();
#endif
    std::uint16_t Status;
    asm volatile("fnstsw %0" : "=am"(Status));
    if (Status & FaultFlags)
        asm volatile("fnclex");
    std::uint32_t Control;
    asm volatile("stmxcsr %0" : "=m"(Control));
    if (Control & FaultFlags) {
        Control &= ~0x3Fu;
        asm volatile("ldmxcsr %0" : : "m"(Control));
    }
}

inline unsigned TFloatFaultWatch::PendingFaults() noexcept
{
    std::uint16_t Status;
    asm volatile("fnstsw %0" : "=am"(Status));
    std::uint32_t Control;
    asm volatile("stmxcsr %0" : "=m"(Control));
#ifndef QUORVEL_X87_EXTENDED
    Status |= static_cast<std::uint16_t>(PendingSoftFaults());
#endif
    return (Status | Control) & FaultFlags;
}

#endif

} // namespace RunTime
