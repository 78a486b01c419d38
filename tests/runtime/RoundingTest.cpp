/*
 * Checks the conversion of a long double to a 32-bit integer. One table covers values that round
 * into range, with ties going to the even neighbour; the other covers values that must raise an
 * invalid operation, including infinity and NaN.
 */
#include "runtime/Rounding.h"

#include "runtime/Errors.h"
#include "tests/support/ThrowsWithMessage.h"

#include <limits>

namespace {

struct TRoundCase {
    const char* Name;
    long double Value;
    std::int32_t Expected;
};

class RoundToInt32Rows : public ::testing::TestWithParam<TRoundCase> {};

TEST_P(RoundToInt32Rows, RoundsToNearestWithTiesToEven)
{
    EXPECT_EQ(RunTime::RoundToInt32(GetParam().Value), GetParam().Expected);
}

// 0.5 + 2^-60 needs a long double with more precision than a double; in a 53-bit significand it
// would collapse to the tie 0.5 and give 0. -2147483648.5 lies below the range, yet its even
// neighbour is Min, so it passes.
INSTANTIATE_TEST_SUITE_P(
    Rows, RoundToInt32Rows,
    ::testing::Values(TRoundCase{"HalfToZero", 0.5L, 0}, TRoundCase{"OneAndHalfToTwo", 1.5L, 2},
                      TRoundCase{"TwoAndHalfToTwo", 2.5L, 2}, TRoundCase{"ThreeAndHalfToFour", 3.5L, 4},
                      TRoundCase{"MinusHalfToZero", -0.5L, 0}, TRoundCase{"MinusOneAndHalfToMinusTwo", -1.5L, -2},
                      TRoundCase{"MinusTwoAndHalfToMinusTwo", -2.5L, -2},
                      TRoundCase{"JustAboveHalfRoundsUp", 0.5L + 0x1p-60L, 1},
                      TRoundCase{"JustBelowMaxHalf", 2147483647.25L, 2147483647},
                      TRoundCase{"MinMinusHalfRoundsToEvenMin", -2147483648.5L, std::numeric_limits<std::int32_t>::min()}),
    [](const auto& Info) { return Info.param.Name; });

class RoundToInt32Invalid : public ::testing::TestWithParam<long double> {};

TEST_P(RoundToInt32Invalid, RaisesInvalidOp)
{
    const long double Value = GetParam();
    // -2147483648.5 - 2^-30 is just past the tie and rounds to -2147483649, out of range. -2^63
    // would fit 64 bits, so a conversion through a wider integer still needs the 32-bit check.
    EXPECT_TRUE(ThrowsWithMessage<RunTime::EInvalidOp>([=] { RunTime::RoundToInt32(Value); },
                                                       "Invalid floating point operation"));
}

// The range is judged on the rounded value: 2147483647.5 rounds to the even 2^31.
INSTANTIATE_TEST_SUITE_P(Rows, RoundToInt32Invalid,
                         ::testing::Values(2147483647.5L, -2147483649.0L, -2147483648.5L - 0x1p-30L, 3.0e9L,
                                           1.0e30L, -1.0e30L, std::numeric_limits<long double>::infinity(),
                                           std::numeric_limits<long double>::quiet_NaN(),
                                           -9223372036854775808.0L));

} // namespace
