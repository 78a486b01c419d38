// Floating-point faults as exceptions. The hardware keeps sticky status flags, so one test after
// a whole computation (a loop over every edge, say) catches a fault of any of its steps at no
// cost per step. The flags are read and cleared through <cfenv>: a whole display of the triangle
// (bench_display BM_DisplayPolygon/0, eight alternated medians) took 132 µs with hand-written
// x87 and SSE flag access and 141 µs with <cfenv>, within the runs' spread of 87–152 µs. The
// values pinned after the clearing and before the test keep the computation between the two.
#pragma once

#include "extended/Extended.h"
#include "extended/SoftFaults.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <type_traits>
#include <utility>

namespace RunTime {

// Keeps a value's computation on its side of the flag tests around it.
template <typename T>
inline void PinFloat(T& Value)
{
    asm volatile("" : "+m"(Value));
}

// Whether a quiet NaN among a computation's results counts as an invalid operation. It passes
// through arithmetic without raising a flag, so only a look at the results can see it.
enum class TQuietNaN { Fails, Passes };

namespace FloatFaultFlags {

// The invalid, zero-divide and overflow bits sit at the same places in the x87 status word,
// in MXCSR and in the software extended type's flags; underflow, denormal and inexact are left
// alone.
inline constexpr unsigned InvalidFlag = InvalidFault;
inline constexpr unsigned ZeroDivideFlag = ZeroDivideFault;
inline constexpr unsigned OverflowFlag = OverflowFault;
inline constexpr unsigned FaultFlags = InvalidFlag | ZeroDivideFlag | OverflowFlag;

void Clear() noexcept;
unsigned Pending() noexcept;

// EOverflow, EZeroDivide or EInvalidOp in that precedence: an overflow or a division by zero
// makes the infinities that later give invalid operations. The flags keep no order, so this
// names the first fault only where the later ones follow from it.
[[noreturn]] void Raise(unsigned Faults);

template <typename T>
bool HasNaN(const T& Value)
{
    if constexpr (std::is_floating_point_v<T>)
        return std::isnan(Value);
    else
        return Value.IsNan();
}

template <typename T, std::size_t N>
bool HasNaN(const std::array<T, N>& Values)
{
    return std::any_of(Values.begin(), Values.end(), [](const T& Value) { return HasNaN(Value); });
}

} // namespace FloatFaultFlags

// Clears the flags, runs Computation on Inputs and raises the error of a fault since the
// clearing; the result (a real, or an array of reals) passes through. The computation sees its
// inputs only as arguments pinned after the clearing, and its result is pinned before the test,
// so none of its arithmetic can move outside the watch. Steps that can fault independently of
// each other take a watch apiece, in their order, so that the first to fault decides the error
// as a trap on it would.
template <TQuietNaN NaN = TQuietNaN::Fails, typename TComputation, typename... TInputs>
auto Watched(TComputation&& Computation, TInputs... Inputs)
{
    // State reached through a capture is not pinned, so its arithmetic could be hoisted above the
    // clearing; what the computation reads must come in as Inputs. A closure without captures is
    // an empty class.
    using TCallable = std::remove_pointer_t<std::remove_cvref_t<TComputation>>;
    static_assert(std::is_function_v<TCallable> || std::is_empty_v<TCallable>,
                  "a watched computation takes its state as arguments: a plain function or a lambda without captures");
    FloatFaultFlags::Clear();
    (PinFloat(Inputs), ...);
    auto Result = std::forward<TComputation>(Computation)(Inputs...);
    PinFloat(Result);
    const unsigned Faults = FloatFaultFlags::Pending();
    if (Faults != 0 || (NaN == TQuietNaN::Fails && FloatFaultFlags::HasNaN(Result)))
        FloatFaultFlags::Raise(Faults);
    return Result;
}

} // namespace RunTime
