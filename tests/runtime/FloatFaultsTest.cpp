/*
 * Checks how RunTime::Watched turns the floating point faults of the function it runs into
 * exceptions, and what it lets through. Each test passes a small lambda and its operands, then
 * checks either the exception's type and message or the returned values. Together the tests also
 * fix which fault is reported when several occur, and that faults from before the call do not
 * count.
 */
#include "runtime/FloatFaults.h"

#include "runtime/Errors.h"
#include "tests/support/ThrowsWithMessage.h"

#include <array>
#include <cfloat>
#include <limits>

namespace {

// Operands come through volatile variables so the compiler cannot fold the faulting operation.
volatile double Big = DBL_MAX;
volatile double Zero = 0.0;
volatile double One = 1.0;
volatile double Tiny = DBL_MIN;

// Needs no volatile: arithmetic on a quiet NaN raises no fault that folding could lose.
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

TEST(FloatFaultWatch, OverflowOnStoreToDoubleRaisesOverflow)
{
    EXPECT_TRUE(ThrowsWithMessage<RunTime::EOverflow>(
        [] {
            // Where long double has a wider range than double, Value * 2 is still finite and the
            // overflow arises in the conversion back to double.
            RunTime::Watched([](long double Value) { return static_cast<double>(Value * 2); },
                             static_cast<long double>(Big));
        },
        "Floating point overflow"));
}

TEST(FloatFaultWatch, DivisionOfNonZeroByZeroRaisesZeroDivide)
{
    EXPECT_TRUE(ThrowsWithMessage<RunTime::EZeroDivide>(
        [] { RunTime::Watched([](double Numerator, double Denominator) { return Numerator / Denominator; }, One, Zero); },
        "Floating point division by zero"));
}

TEST(FloatFaultWatch, ZeroByZeroRaisesInvalidOp)
{
    EXPECT_TRUE(ThrowsWithMessage<RunTime::EInvalidOp>(
        [] {
            RunTime::Watched([](long double Numerator, double Denominator) { return static_cast<double>(Numerator / Denominator); },
                             static_cast<long double>(Zero), Zero);
        },
        "Invalid floating point operation"));
}

TEST(FloatFaultWatch, OverflowWinsOverTheInvalidOperationItCauses)
{
    EXPECT_TRUE(ThrowsWithMessage<RunTime::EOverflow>(
        [] {
            // Big * 2 overflows to infinity, and infinity minus infinity is then an invalid
            // operation, so both faults are present and the earlier cause must be reported.
            RunTime::Watched([](double Value) { return (Value * 2) - (Value * 2); }, Big);
        },
        "Floating point overflow"));
}

TEST(FloatFaultWatch, QuietNaNAmongTheResultsRaisesInvalidOp)
{
    // NaN + 1 sets no invalid flag under IEEE rules, so the exception has to come from looking at
    // the result itself.
    EXPECT_TRUE(ThrowsWithMessage<RunTime::EInvalidOp>(
        [] { RunTime::Watched([](double Value) { return Value + 1; }, NaN); }, "Invalid floating point operation"));
    // The first element is an ordinary 1.0, so the NaN is found only if the later elements are
    // examined too.
    EXPECT_TRUE(ThrowsWithMessage<RunTime::EInvalidOp>(
        [] { RunTime::Watched([](double Value) { return std::array{Value, Value + NaN}; }, One); },
        "Invalid floating point operation"));
}

TEST(FloatFaultWatch, QuietNaNCanBeLetThrough)
{
    const auto [First, Second] =
        RunTime::Watched<RunTime::TQuietNaN::Passes>([](double A, double B) { return std::array{A - B, B - A}; }, NaN, One);
    EXPECT_TRUE(std::isnan(First));
    EXPECT_TRUE(std::isnan(Second));
    // Passes exempts NaN results only; a division by zero still throws.
    EXPECT_TRUE(ThrowsWithMessage<RunTime::EZeroDivide>(
        [] { RunTime::Watched<RunTime::TQuietNaN::Passes>([](double Value) { return Value / 0.0; }, One); },
        "Floating point division by zero"));
}

TEST(FloatFaultWatch, UnderflowAndInexactPassSilentlyWithTheResults)
{
    // The square of DBL_MIN is far below the smallest subnormal double and becomes 0, while 1 / 3
    // has to be rounded; neither may throw.
    const auto [Underflowed, Inexact] =
        RunTime::Watched([](double Small, double Unit) { return std::array{Small * Small, Unit / 3.0}; }, Tiny, One);
    EXPECT_EQ(Underflowed, 0.0);
    EXPECT_EQ(Inexact, 1.0 / 3.0);
}

TEST(FloatFaultWatch, FaultsBeforeTheWatchBeganAreForgotten)
{
    // Overflows outside any watch and leaves the status flag set, so the call below throws unless
    // Watched starts from cleared flags.
    double Stale = Big * Big;
    EXPECT_EQ(Stale, std::numeric_limits<double>::infinity());
    EXPECT_EQ(RunTime::Watched([](double Value) { return Value + Value; }, One), 2.0);
}

} // namespace
