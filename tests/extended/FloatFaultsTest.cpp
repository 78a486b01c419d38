/*
 * Checks how Watched turns floating-point faults raised while a callable runs into exceptions of
 * the matching class. When one watch sees several faults a precedence decides, and both overflow
 * and division by zero win over the invalid operation they cause. A quiet NaN among the results
 * counts as an invalid operation unless the caller selects TQuietNaN::Passes, while underflow and
 * inexact results go through. Faults from before the watch do not count, so steps with a watch
 * each report the first one that fails.
 */
#include "extended/FloatFaults.h"

#include "errors/Errors.h"
#include "extended/Extended.h"
#include "tests/support/ThrowsWithMessage.h"

#include <array>
#include <cfloat>
#include <functional>
#include <limits>
#include <ostream>
#include <typeinfo>

namespace {

// Operands come through volatile variables so the compiler cannot fold the faulting operation.
volatile double Big = DBL_MAX;
volatile double Zero = 0.0;
volatile double One = 1.0;
volatile double Tiny = DBL_MIN;

// Arithmetic on a quiet NaN raises no fault, so tests using it depend on the check of the results
// and not on the flags.
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

TEST(FloatFaultWatch, OverflowOnStoreToDoubleRaisesOverflow)
{
    EXPECT_TRUE(ThrowsWithMessage<RunTime::EOverflow>(
        [] {
            // The doubled value, about 3.6e308, still fits the extended format, so the overflow
            // comes from the cast. The cast therefore has to happen inside the watched callable.
            RunTime::Watched([](RunTime::TExtended Value) { return static_cast<double>(Value * 2); },
                             RunTime::TExtended(Big));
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
    // A zero divisor alone does not choose the class: 1 / 0 is a division by zero, but 0 / 0 is an
    // invalid operation.
    EXPECT_TRUE(ThrowsWithMessage<RunTime::EInvalidOp>(
        [] {
            RunTime::Watched([](RunTime::TExtended Numerator, double Denominator) { return static_cast<double>(Numerator / Denominator); },
                             RunTime::TExtended(Zero), Zero);
        },
        "Invalid floating point operation"));
}

TEST(FloatFaultWatch, OverflowWinsOverTheInvalidOperationItCauses)
{
    EXPECT_TRUE(ThrowsWithMessage<RunTime::EOverflow>(
        [] {
            // The store rounds to double, which overflows also where double arithmetic runs on
            // the x87 unit with its wider exponent.
            RunTime::Watched(
                [](double Value) {
                    // Twice becomes infinity, and infinity minus infinity is invalid, so both
                    // faults are on record when the watch ends.
                    volatile double Twice = Value * 2;
                    return Twice - Twice;
                },
                Big);
        },
        "Floating point overflow"));
}

// Computations with two faulting steps. The flags keep no order, so one watch names the first
// fault only where it causes the second; steps that fault each on their own take a watch apiece,
// and then the first to fault decides even against the precedence.
struct TFirstFaultCase {
    const char* Name;
    std::function<void()> Computation;
    // A pointer, because std::type_info cannot be copied; the objects typeid refers to live until
    // the program ends.
    const std::type_info* ErrorClass;
    const char* Message;
    friend void PrintTo(const TFirstFaultCase& Case, std::ostream* Out) { *Out << Case.Name; }
};

class FloatFaultFirstFault : public ::testing::TestWithParam<TFirstFaultCase> {};

TEST_P(FloatFaultFirstFault, RaisesTheErrorOfTheFirstFaultingStep)
{
    const TFirstFaultCase& Case = GetParam();
    EXPECT_TRUE(ThrowsWithMessage(Case.Computation, *Case.ErrorClass, Case.Message));
}

// Infinity minus infinity is invalid, so the watch throws and the caller never reaches its next
// step.
double InvalidStep()
{
    return RunTime::Watched([](double Value) { return Value - Value; }, std::numeric_limits<double>::infinity());
}

double ZeroDivideStep()
{
    return RunTime::Watched([](double Numerator, double Denominator) { return Numerator / Denominator; }, One, Zero);
}

double OverflowStep()
{
    return RunTime::Watched([](double Value) { return Value * 2; }, Big);
}

// In the first row 1 / 0 gives infinity twice and their difference is invalid, so one watch holds
// two faults and the division by zero wins. In the other rows the first step's watch throws before
// the second step starts.
INSTANTIATE_TEST_SUITE_P(
    Order, FloatFaultFirstFault,
    ::testing::Values(
        TFirstFaultCase{"ZeroDivideAndTheInvalidOperationItCausesInOneWatch",
                        [] { RunTime::Watched([](double Value) { return (Value / 0.0) - (Value / 0.0); }, One); },
                        &typeid(RunTime::EZeroDivide), "Floating point division by zero"},
        TFirstFaultCase{"InvalidStepBeforeAnOverflowingStep", [] {
                            // In a shared watch the overflow would win over the invalid operation;
                            // separate watches let the earlier step decide.
                            InvalidStep();
                            OverflowStep();
                        },
                        &typeid(RunTime::EInvalidOp), "Invalid floating point operation"},
        TFirstFaultCase{"InvalidStepBeforeAZeroDivideStep", [] {
                            InvalidStep();
                            ZeroDivideStep();
                        },
                        &typeid(RunTime::EInvalidOp), "Invalid floating point operation"},
        TFirstFaultCase{"ZeroDivideStepBeforeAnOverflowingStep", [] {
                            ZeroDivideStep();
                            OverflowStep();
                        },
                        &typeid(RunTime::EZeroDivide), "Floating point division by zero"}),
    [](const auto& Info) { return Info.param.Name; });

TEST(FloatFaultWatch, QuietNaNAmongTheResultsRaisesInvalidOp)
{
    EXPECT_TRUE(ThrowsWithMessage<RunTime::EInvalidOp>(
        [] { RunTime::Watched([](double Value) { return Value + 1; }, NaN); }, "Invalid floating point operation"));
    // Only the second element is NaN, so a check that stopped at the first result would miss it.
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
    // Letting NaN through does not switch off the other faults: 1 / 0 yields infinity, not NaN,
    // and still throws.
    EXPECT_TRUE(ThrowsWithMessage<RunTime::EZeroDivide>(
        [] { RunTime::Watched<RunTime::TQuietNaN::Passes>([](double Value) { return Value / 0.0; }, One); },
        "Floating point division by zero"));
}

TEST(FloatFaultWatch, UnderflowAndInexactPassSilentlyWithTheResults)
{
    // DBL_MIN is 2^-1022, so its square, 2^-2044, lies far below the smallest denormal, 2^-1074,
    // and becomes zero. 1 / 3 has no finite binary form and is rounded.
    const auto [Underflowed, Inexact] =
        RunTime::Watched([](double Small, double Unit) { return std::array{Small * Small, Unit / 3.0}; }, Tiny, One);
    EXPECT_EQ(Underflowed, 0.0);
    EXPECT_EQ(Inexact, 1.0 / 3.0);
}

TEST(FloatFaultWatch, FaultsBeforeTheWatchBeganAreForgotten)
{
    // Leaves an overflow on record before the watch starts; the infinity checked next proves that
    // it happened. The harmless sum must still return 2 instead of throwing for the old fault.
    volatile double Stale = Big * Big;
    EXPECT_EQ(Stale, std::numeric_limits<double>::infinity());
    EXPECT_EQ(RunTime::Watched([](double Value) { return Value + Value; }, One), 2.0);
}

} // namespace
