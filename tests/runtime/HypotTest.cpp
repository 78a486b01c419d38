#include "runtime/Hypot.h"

#include "runtime/Sqrt.h"

#include <gtest/gtest.h>

namespace {

using RunTime::ExtendedFromParts;
using RunTime::TExtended;

struct THypotCase {
    const char* Name;
    TExtended X, Y, Expected;
};

class HypotRows : public ::testing::TestWithParam<THypotCase> {};

TEST_P(HypotRows, IsExactWhereTheLengthIs)
{
    const THypotCase& Case = GetParam();
    EXPECT_EQ(RunTime::Hypot(Case.X, Case.Y), Case.Expected);
    EXPECT_EQ(RunTime::Hypot(Case.Y, Case.X), Case.Expected);
    EXPECT_EQ(RunTime::Hypot(-Case.X, Case.Y), Case.Expected);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, HypotRows,
    ::testing::Values(THypotCase{"ThreeFourFive", 3, 4, 5}, THypotCase{"ZeroVector", 0, 0, 0},
                      THypotCase{"OneAxisOnly", -7.25, 0, 7.25},
                      // The squares would overflow even the extended range; the scaled form does not.
                      THypotCase{"ScaledPastTheSquareRange", ExtendedFromParts(3, 13000), ExtendedFromParts(4, 13000),
                                 ExtendedFromParts(5, 13000)}),
    [](const auto& Info) { return Info.param.Name; });

TEST(Hypot, AgreesWithTheUnscaledFormulaToTheLastBitsOfTheExtendedFormat)
{
    // The triangle's sides, whose squares are far from overflow: √(x² + y²) and the scaled form are
    // each within an ulp or two of the true length, so they agree to 2^-61 relative.
    const double Sides[][2] = {{8.1 - 15.2, 8.0 - 290.1}, {15.2 - 440.7, 290.1 - 50.4}, {440.7 - 8.1, 50.4 - 8.0}};
    for (const auto& Side : Sides) {
        const TExtended X = Side[0];
        const TExtended Y = Side[1];
        const TExtended Reference = RunTime::Sqrt(X * X + Y * Y);
        const TExtended Difference = RunTime::Abs(RunTime::Hypot(X, Y) - Reference);
        EXPECT_TRUE(Difference <= Reference * ExtendedFromParts(1, -61)) << static_cast<double>(Reference);
    }
}

} // namespace
