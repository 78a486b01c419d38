#include "runtime/FloatFaults.h"

#include "runtime/Errors.h"
#include "runtime/Extended.h"
#include "tests/support/ThrowsWithMessage.h"

#include <cfloat>
#include <limits>

namespace {

// Operands come through volatile variables so the compiler cannot fold the faulting operation.
volatile double Big = DBL_MAX;
volatile double Zero = 0.0;
volatile double One = 1.0;
volatile double Tiny = DBL_MIN;

TEST(FloatFaultWatch, OverflowOnStoreToDoubleRaisesOverflow)
{
    EXPECT_TRUE(ThrowsWithMessage<RunTime::EOverflow>(
        [] {
            const RunTime::TFloatFaultWatch Watch;
            double Result = static_cast<double>(RunTime::TExtended(Big) * 2);
            Watch.Raise(Result);
        },
        "Floating point overflow"));
}

TEST(FloatFaultWatch, DivisionOfNonZeroByZeroRaisesZeroDivide)
{
    EXPECT_TRUE(ThrowsWithMessage<RunTime::EZeroDivide>(
        [] {
            double Numerator = One;
            double Denominator = Zero;
            const RunTime::TFloatFaultWatch Watch(Numerator, Denominator);
            double Result = Numerator / Denominator;
            Watch.Raise(Result);
        },
        "Floating point division by zero"));
}

TEST(FloatFaultWatch, ZeroByZeroRaisesInvalidOp)
{
    EXPECT_TRUE(ThrowsWithMessage<RunTime::EInvalidOp>(
        [] {
            RunTime::TExtended Numerator = Zero;
            const RunTime::TFloatFaultWatch Watch(Numerator);
            double Result = static_cast<double>(Numerator / Zero);
            Watch.Raise(Result);
        },
        "Invalid floating point operation"));
}

TEST(FloatFaultWatch, QuietNaNResultRaisesInvalidOp)
{
    EXPECT_TRUE(ThrowsWithMessage<RunTime::EInvalidOp>(
        [] {
            const RunTime::TFloatFaultWatch Watch;
            double Result = std::numeric_limits<double>::quiet_NaN() + One;
            Watch.Raise(Result);
        },
        "Invalid floating point operation"));
}

TEST(FloatFaultWatch, UnderflowAndInexactPassSilently)
{
    const RunTime::TFloatFaultWatch Watch;
    double Underflowed = Tiny * Tiny;
    double Inexact = One / 3.0;
    EXPECT_NO_THROW(Watch.Raise(Underflowed, Inexact));
    EXPECT_EQ(Underflowed, 0.0);
}

TEST(FloatFaultWatch, FaultsBeforeTheWatchBeganAreForgotten)
{
    double Stale = Big * Big;
    EXPECT_EQ(Stale, std::numeric_limits<double>::infinity());
    const RunTime::TFloatFaultWatch Watch;
    double Fine = One + One;
    EXPECT_NO_THROW(Watch.Raise(Fine));
}

} // namespace
