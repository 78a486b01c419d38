// Overflow-checked 32-bit integer arithmetic and the small integer helpers of the platform
// (MulDiv, MaxIntValue). A result that does not fit raises EIntOverflow instead of wrapping; a
// storage size that does not fit size_t raises EOutOfMemory.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace RunTime {

[[noreturn]] void RaiseIntOverflow();
[[noreturn]] void RaiseOutOfMemory();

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

// The bytes of Count entries of EntrySize each. A size beyond size_t is storage that cannot be
// obtained, on a 32-bit machine for counts a 64-bit one would grant.
inline std::size_t StorageSize(std::size_t Count, std::size_t EntrySize)
{
    std::size_t Result;
    if (__builtin_mul_overflow(Count, EntrySize, &Result))
        RaiseOutOfMemory();
    return Result;
}

// Number × Numerator ÷ Denominator with a 64-bit product, rounded to nearest with halves away
// from zero. Like the Windows function it stands for, it answers -1 for a zero Denominator or a
// quotient outside 32 bits rather than raising.
std::int32_t MulDiv(std::int32_t Number, std::int32_t Numerator, std::int32_t Denominator);

// The largest entry; an empty list raises ERangeError, since the first entry is read.
std::int32_t MaxIntValue(std::span<const std::int32_t> Data);

} // namespace RunTime
