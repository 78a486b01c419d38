// Overflow-checked 32-bit integer arithmetic and the small integer helpers of the platform
// (MulDiv, MaxIntValue). A result that does not fit raises EIntOverflow instead of wrapping.
#pragma once

#include <cstdint>
#include <span>

namespace RunTime {

[[noreturn]] void RaiseIntOverflow();

inline std::int32_t CheckedAdd(std::int32_t A, std::int32_t B)
{
    std::int32_t Result;
    if (__builtin_add_overflow(A, B, &Result))
        RaiseIntOverflow();
    return Result;
}

inline std::int32_t CheckedSub(std::int32_t A, std::int32_t B)
{
    std::int32_t Result;
    if (__builtin_sub_overflow(A, B, &Result))
        RaiseIntOverflow();
    return Result;
}

inline std::int32_t CheckedMul(std::int32_t A, std::int32_t B)
{
    std::int32_t Result;
    if (__builtin_mul_overflow(A, B, &Result))
        RaiseIntOverflow();
    return Result;
}

// Number × Numerator ÷ Denominator with a 64-bit product, rounded to nearest with halves away
// from zero. Like the Windows function it stands for, it answers -1 for a zero Denominator or a
// quotient outside 32 bits rather than raising.
std::int32_t MulDiv(std::int32_t Number, std::int32_t Numerator, std::int32_t Denominator);

// The largest entry; an empty list raises ERangeError, since the first entry is read.
std::int32_t MaxIntValue(std::span<const std::int32_t> Data);

} // namespace RunTime
