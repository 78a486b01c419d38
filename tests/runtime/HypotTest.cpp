#include "runtime/Hypot.h"

#include "errors/Errors.h"
#include "extended/FloatFaults.h"
#include "extended/Sqrt.h"
#include "tests/support/ThrowsWithMessage.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <ostream>
#include <utility>

namespace {

using RunTime::ExtendedFromParts;
using RunTime::TExtended;

const TExtended Infinity = std::numeric_limits<double>::infinity();

struct THypotCase {
    const char* Name;
    TExtended X, Y, Expected;
    friend void PrintTo(const THypotCase& Case, std::ostream* Out) { *Out << Case.Name; }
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
                                 ExtendedFromParts(5, 13000)},
                      // ∞ × √(1 + 0²): no fault.
                      THypotCase{"InfiniteBesideFinite", Infinity, 3, Infinity}),
    [](const auto& Info) { return Info.param.Name; });

// Hypot's faults as its scaled form gives them under a watch: ∞ / ∞ is invalid where the
// library's hypot gives ∞, and a NaN is an invalid operation. A call faults once at most: after
// an invalid operation only NaNs follow, and only the last product can overflow.
struct THypotFaultCase {
    const char* Name;
    TExtended X, Y;
    const std::type_info* ErrorClass;
    const char* Message;
    friend void PrintTo(const THypotFaultCase& Case, std::ostream* Out) { *Out << Case.Name; }
};

class HypotFaults : public ::testing::TestWithParam<THypotFaultCase> {};

TEST_P(HypotFaults, RaiseTheErrorOfTheFaultingStep)
{
    const THypotFaultCase& Case = GetParam();
    for (const std::pair<TExtended, TExtended>& Arguments : {std::pair{Case.X, Case.Y}, std::pair{Case.Y, Case.X}})
        EXPECT_TRUE(ThrowsWithMessage(
            [&] { RunTime::Watched(RunTime::Hypot, Arguments.first, Arguments.second); },
            *Case.ErrorClass, Case.Message));
}

// The largest extended value, (2^64 - 1) × 2^16320.
const TExtended LargestExtended = ExtendedFromParts(~std::uint64_t{0}, 16320);

INSTANTIATE_TEST_SUITE_P(
    Rows, HypotFaults,
    ::testing::Values(THypotFaultCase{"InfiniteOverInfinite", Infinity, -Infinity, &typeid(RunTime::EInvalidOp),
                                      "Invalid floating point operation"},
                      THypotFaultCase{"NaNBesideTheLargest", std::numeric_limits<double>::quiet_NaN(),
                                      LargestExtended, &typeid(RunTime::EInvalidOp),
                                      "Invalid floating point operation"},
                      THypotFaultCase{"LengthBeyondTheExtendedRange", LargestExtended, LargestExtended,
                                      &typeid(RunTime::EOverflow), "Floating point overflow"}),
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
