/*
 * Checks how a double becomes text with a fixed number of decimals. Each table row holds a value,
 * a decimal count and the whole expected string, and one parameterised test runs them, so a new
 * case needs only a row. The rows cover ties, carries, the sign of zero, the limit on significant
 * digits and values that are not finite. A separate test passes its own separator.
 */
#include "runtime/FormatFixed.h"

#include <gtest/gtest.h>

#include <limits>
#include <ostream>

namespace {

struct TFormatCase {
    const char* Name;
    double Value;
    int Decimals;
    const char* Expected;
    // GoogleTest finds this by argument-dependent lookup and prints the row's name instead of the
    // struct's raw bytes.
    friend void PrintTo(const TFormatCase& Case, std::ostream* Out) { *Out << Case.Name; }
};

class FormatFixedRows : public ::testing::TestWithParam<TFormatCase> {};

TEST_P(FormatFixedRows, PrintsTheRoundedDigits)
{
    const TFormatCase& Case = GetParam();
    EXPECT_EQ(RunTime::FormatFixed(Case.Value, Case.Decimals), Case.Expected);
}

// 0.125 and 2.5 are exact in binary, so both are true ties: rounding to even would give 0.12 and 2
// instead of 0.13 and 3.
INSTANTIATE_TEST_SUITE_P(
    Rows, FormatFixedRows,
    ::testing::Values(
        TFormatCase{"ExactHalfRoundsUpInMagnitude", 0.125, 2, "0.13"},
        TFormatCase{"HalfWithoutDecimalsRoundsUp", 2.5, 0, "3"},
        TFormatCase{"NegativeHalfRoundsAwayFromZero", -0.5, 0, "-1"},
        TFormatCase{"CircleBoundKeepsFourDecimals", -1.5750000000000002, 4, "-1.5750"},
        TFormatCase{"IntegerWithoutSeparator", 450.0, 0, "450"},
        TFormatCase{"TriangleArea", -60867.71, 0, "-60868"},
        TFormatCase{"PadsWithZeros", 25.0, 1, "25.0"},
        TFormatCase{"CarryIntoNewDigit", 999.96, 1, "1000.0"},
        // 9.995 is stored as 9.99499999999999957..., whose digit after the cut is 4.
        TFormatCase{"StoredValueBelowTheHalf", 9.995, 2, "9.99"},
        TFormatCase{"SmallValueRoundsUpIntoLastDecimal", 0.00005, 4, "0.0001"},
        TFormatCase{"SmallValueRoundsToZero", 0.000049, 4, "0.0000"},
        // The printed number is zero, which carries no sign.
        TFormatCase{"NegativeRoundingToZeroHasNoSign", -0.0001, 2, "0.00"},
        TFormatCase{"NegativeZero", -0.0, 0, "0"},
        TFormatCase{"Zero", 0.0, 4, "0.0000"},
        // Only 18 significant digits survive: 2^64 = 18446744073709551616.
        TFormatCase{"DigitsPastEighteenAreZero", 18446744073709551616.0, 0, "18446744073709551600"},
        // 1000000000000001/32 = 31250000000000.03125 exactly: 19 digits, the 19th a tie that the
        // 18-digit expansion rounds to even (…0312), so the cut sees no 5.
        TFormatCase{"EighteenDigitTieGoesToEven", 1000000000000001.0 / 32, 4, "31250000000000.0312"},
        TFormatCase{"NegativeDecimalsCountAsNone", 7.5, -1, "8"},
        TFormatCase{"NotANumber", std::numeric_limits<double>::quiet_NaN(), 2, "NAN"},
        TFormatCase{"NegativeInfinity", -std::numeric_limits<double>::infinity(), 2, "-INF"}),
    [](const auto& Info) { return Info.param.Name; });

TEST(FormatFixed, PutsTheGivenSeparator)
{
    EXPECT_EQ(RunTime::FormatFixed(-2800.0, 1, ','), "-2800,0");
    // The third decimal is 8, so the second goes up from 3 to 4.
    EXPECT_EQ(RunTime::FormatFixed(119.23828125, 2, ','), "119,24");
    // With no decimals the comma does not appear.
    EXPECT_EQ(RunTime::FormatFixed(60868.0, 0, ','), "60868");
}

} // namespace
