/*
 * Holds the throws that the inline checked helpers call on overflow, together with a rounding
 * multiply-divide and a maximum.
 */
#include "runtime/IntegerMath.h"

#include "errors/Errors.h"

#include <algorithm>
#include <limits>

namespace RunTime {

void RaiseIntOverflow()
{
    throw EIntOverflow();
}

void RaiseOutOfMemory()
{
    throw EOutOfMemory();
}

std::int32_t MulDiv(std::int32_t Number, std::int32_t Numerator, std::int32_t Denominator)
{
    // -1 can also be a genuine quotient, so the answer alone does not tell a caller of failure.
    if (Denominator == 0)
        return -1;
    const std::int64_t Product = std::int64_t{Number} * Numerator;
    std::int64_t Quotient = Product / Denominator;
    const std::int64_t Remainder = Product % Denominator;
    // |Remainder| < 2^31, so doubling it cannot overflow 64 bits.
    const std::int64_t TwiceRemainder = 2 * (Remainder < 0 ? -Remainder : Remainder);
    // Widened before negating, since -2^31 has no positive 32-bit counterpart.
    const std::int64_t Divisor = Denominator < 0 ? -std::int64_t{Denominator} : Denominator;
    // The sign comes from the operands because a quotient truncated to 0 has none: -1 × 1 ÷ 2
    // leaves remainder -1, and 2 >= 2 moves 0 to -1.
    if (TwiceRemainder >= Divisor)
        Quotient += ((Product < 0) == (Denominator < 0)) ? 1 : -1;
    if (Quotient < std::numeric_limits<std::int32_t>::min() || Quotient > std::numeric_limits<std::int32_t>::max())
        return -1;
    return static_cast<std::int32_t>(Quotient);
}

std::int32_t MaxIntValue(std::span<const std::int32_t> Data)
{
    // For an empty range max_element answers the end, which must not be read.
    if (Data.empty())
        throw ERangeError();
    return *std::max_element(Data.begin(), Data.end());
}

} // namespace RunTime
