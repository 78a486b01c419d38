// Floating-point faults as exceptions. The hardware keeps sticky status flags, so one test after
// a whole computation (a loop over every edge, say) catches a fault of any of its steps at no
// cost per step; the watched values are pinned so the compiler cannot move their computation
// past the test.
#pragma once

#include <cmath>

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
        RaisePendingFault((std::isnan(Results) || ...));
    }

private:
    static void ClearFlags() noexcept;
    static void RaisePendingFault(bool NaNResult);
};

} // namespace RunTime
