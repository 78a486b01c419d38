#include "runtime/Hypot.h"

#include "runtime/Errors.h"
#include "runtime/FloatFaults.h"
#include "tests/support/ThrowsWithMessage.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>
#include <ostream>
#include <utility>

namespace {

constexpr long double Infinity = std::numeric_limits<long double>::infinity();

struct THypotCase {
    const char* Name;
    long double X, Y, Expected;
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
                      THypotCase{"OneAxisOnly", -7.25L, 0, 7.25L},
                      // The squares would overflow even the extended range; the scaled form does not.
                      THypotCase{"ScaledPastTheSquareRange", 3e4000L, 4e4000L, 5e4000L},
                      // ∞ × √(1 + 0²): no fault.
                      THypotCase{"InfiniteBesideFinite", Infinity, 3, Infinity}),
    [](const auto& Info) { return Info.param.Name; });

// Hypot's faults as its scaled form gives them under a watch: ∞ / ∞ is invalid where the
// library's hypot gives ∞, and a NaN is an invalid operation. A call faults once at most: after
// an invalid operation only NaNs follow, and only the last product can overflow.
struct THypotFaultCase {
    const char* Name;
    long double X, Y;
    const std::type_info* ErrorClass;
    const char* Message;
    friend void PrintTo(const THypotFaultCase& Case, std::ostream* Out) { *Out << Case.Name; }
};

class HypotFaults : public ::testing::TestWithParam<THypotFaultCase> {};

TEST_P(HypotFaults, RaiseTheErrorOfTheFaultingStep)
{
    const THypotFaultCase& Case = GetParam();
    for (const std::pair<long double, long double>& Arguments : {std::pair{Case.X, Case.Y}, std::pair{Case.Y, Case.X}})
        EXPECT_TRUE(ThrowsWithMessage(
            [&] { RunTime::Watched(RunTime::Hypot, Arguments.first, Arguments.second); },
            *Case.ErrorClass, Case.Message));
}

INSTANTIATE_TEST_SUITE_P(
    Rows, HypotFaults,
    ::testing::Values(THypotFaultCase{"InfiniteOverInfinite", Infinity, -Infinity, &typeid(RunTime::EInvalidOp),
                                      "Invalid floating point operation"},
                      THypotFaultCase{"NaNBesideTheLargest", std::numeric_limits<long double>::quiet_NaN(), LDBL_MAX,
                                      &typeid(RunTime::EInvalidOp), "Invalid floating point operation"},
                      THypotFaultCase{"LengthBeyondTheExtendedRange", LDBL_MAX, LDBL_MAX, &typeid(RunTime::EOverflow),
                                      "Floating point overflow"}),
    [](const auto& Info) { return Info.param.Name; });

TEST(Hypot, AgreesWithTheLibraryToTheLastBitsOfTheExtendedFormat)
{
    // The triangle's sides: both forms are within an ulp or two of the true length, so they agree
    // to 2^-61 relative.
    const long double Sides[][2] = {{8.1 - 15.2, 8.0 - 290.1}, {15.2 - 440.7, 290.1 - 50.4}, {440.7 - 8.1, 50.4 - 8.0}};
    for (const auto& Side : Sides) {
        const long double Reference = std::hypot(Side[0], Side[1]);
        const long double Difference = std::fabs(RunTime::Hypot(Side[0], Side[1]) - Reference);
        EXPECT_LE(Difference, Reference * 0x1p-61L) << static_cast<double>(Reference);
    }
}

} // namespace
