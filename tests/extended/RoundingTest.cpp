/*
 * Checks that RoundToInt32 rounds an extended value to the nearest integer, with ties going to the
 * even one, and throws EInvalidOp for infinity, NaN and results that do not fit 32 bits. One table
 * pairs accepted values with their integers and a second lists rejected values. Both reach for the
 * edges of the range, with ExtendedFromParts supplying values too fine for a double.
 */
#include "extended/Rounding.h"

#include "errors/Errors.h"
#include "tests/support/ThrowsWithMessage.h"

#include <limits>
#include <ostream>

using RunTime::ExtendedFromParts;
using RunTime::TExtended;

namespace {

struct TRoundCase {
    const char* Name;
    TExtended Value;
    std::int32_t Expected;
    friend void PrintTo(const TRoundCase& Case, std::ostream* Out) { *Out << Case.Name; }
};

class RoundToInt32Rows : public ::testing::TestWithParam<TRoundCase> {};

TEST_P(RoundToInt32Rows, RoundsToNearestWithTiesToEven)
{
    EXPECT_EQ(RunTime::RoundToInt32(GetParam().Value), GetParam().Expected);
}

// JustAboveHalfRoundsUp is 0.5 + 2^-60, which needs 60 significant bits; as a double it would
// collapse to 0.5 and round to 0. -2147483648.5 lies halfway between -2147483649 and -2147483648,
// and the even one is the smallest value that fits.
INSTANTIATE_TEST_SUITE_P(
    Rows, RoundToInt32Rows,
    ::testing::Values(TRoundCase{"HalfToZero", 0.5, 0}, TRoundCase{"OneAndHalfToTwo", 1.5, 2},
                      TRoundCase{"TwoAndHalfToTwo", 2.5, 2}, TRoundCase{"ThreeAndHalfToFour", 3.5, 4},
                      TRoundCase{"MinusHalfToZero", -0.5, 0}, TRoundCase{"MinusOneAndHalfToMinusTwo", -1.5, -2},
                      TRoundCase{"MinusTwoAndHalfToMinusTwo", -2.5, -2},
                      TRoundCase{"JustAboveHalfRoundsUp", ExtendedFromParts((std::uint64_t{1} << 59) + 1, -60), 1},
                      TRoundCase{"JustBelowMaxHalf", 2147483647.25, 2147483647},
                      TRoundCase{"MinMinusHalfRoundsToEvenMin", -2147483648.5, std::numeric_limits<std::int32_t>::min()}),
    [](const auto& Info) { return Info.param.Name; });

struct TInvalidCase {
    const char* Name;
    TExtended Value;
    friend void PrintTo(const TInvalidCase& Case, std::ostream* Out) { *Out << Case.Name; }
};

// JustBeyondMinMinusHalf is -(2^31 + 0.5 + 2^-30), just past the tie that is still accepted, so it
// rounds to -2147483649 and is out of range. -2^63 fits a 64-bit integer whose low 32 bits are
// zero, so narrowing without a range check would give 0.
class RoundToInt32Invalid : public ::testing::TestWithParam<TInvalidCase> {};

TEST_P(RoundToInt32Invalid, RaisesInvalidOp)
{
    const TExtended Value = GetParam().Value;
    EXPECT_TRUE(ThrowsWithMessage<RunTime::EInvalidOp>([=] { RunTime::RoundToInt32(Value); },
                                                       "Invalid floating point operation"));
}

// The range is judged on the rounded value: 2147483647.5 rounds to the even 2^31.
INSTANTIATE_TEST_SUITE_P(
    Rows, RoundToInt32Invalid,
    ::testing::Values(TInvalidCase{"MaxHalfRoundsToEvenPastMax", 2147483647.5},
                      TInvalidCase{"BelowMin", -2147483649.0},
                      TInvalidCase{"JustBeyondMinMinusHalf",
                                   -ExtendedFromParts((std::uint64_t{1} << 61) + (1 << 29) + 1, -30)},
                      TInvalidCase{"ThreeBillion", 3.0e9}, TInvalidCase{"HugePositive", 1.0e30},
                      TInvalidCase{"HugeNegative", -1.0e30},
                      TInvalidCase{"Infinity", std::numeric_limits<double>::infinity()},
                      TInvalidCase{"NaN", std::numeric_limits<double>::quiet_NaN()},
                      TInvalidCase{"MinusTwoToThe63", -9223372036854775808.0}),
    [](const auto& Info) { return Info.param.Name; });

} // namespace
