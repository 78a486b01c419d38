// The software extended type against the x87 unit on the hard cases of each operation: ties,
// carries into the exponent, subnormal results, the overflow and underflow thresholds,
// cancellation, signed zeros, infinities and NaNs. Each row also states the faults it must raise,
// so the oracle's flags are checked as well as matched.
#include "tests/extended/X87Oracle.h"

#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <cstdint>
#include <limits>
#include <ostream>

namespace {

using RunTime::InvalidFault;
using RunTime::OverflowFault;
using RunTime::TSoftExtended;
using RunTime::ZeroDivideFault;
using X87Oracle::TOperation;

// Builds an operand from its raw 80-bit fields, for patterns that no literal can give, such as a
// NaN with a chosen payload. SignExponent holds the sign in bit 15 and the biased exponent below
// it. Significand holds the integer bit explicitly in bit 63, so a normal number must have that
// bit set: 1.0 is Bits(0x3FFF, 0x8000000000000000).
long double Bits(std::uint16_t SignExponent, std::uint64_t Significand)
{
    return X87Oracle::ToHardware(TSoftExtended::FromBits(SignExponent, Significand));
}

const long double Inf = std::numeric_limits<long double>::infinity();
// Bit 63 is the integer bit and bit 62 the quiet bit. The payload 0x123 marks this NaN, so that a
// result shows which operand it came from.
const long double QuietNan = Bits(0x7FFF, 0xC000000000000123);
// Its significand is larger than QuietNan's and its sign is opposite. The x87 unit returns the NaN
// with the larger significand, so adding the two must give this one, and a choice by operand
// position shows up as a mismatch.
const long double NegativeQuietNan = Bits(0xFFFF, 0xC000000000000456);
// Bit 62 is clear, which makes it signalling. The nonzero low bits are what keep it a NaN: with
// 0x8000000000000000 alone the pattern would be infinity.
const long double SignallingNan = Bits(0x7FFF, 0x8000000000000789);
// An exponent field of 0 has the same scale as a field of 1, so the lowest significand bit is
// worth 2^-16382 × 2^-63 = 2^-16445. Subnormal results are rounded to multiples of this unit.
const long double DenormMin = Bits(0, 1);
// The integer bit is clear and the 63 bits below it are set, which gives 2^-16382 - 2^-16445. One
// more unit carries into the integer bit and makes the number MinNormal, so AddSubnormals crosses
// from subnormal to normal.
const long double LargestSubnormal = Bits(0, 0x7FFFFFFFFFFFFFFF);
const long double MinNormal = LDBL_MIN;
// This is (2 - 2^-63) × 2^16383. Its last bit is worth 2^16320 and is set, so the significand is
// odd and a tie at half a unit, 2^16319, rounds away to infinity.
const long double Max = LDBL_MAX;

// One row of the tables below. It states the operands and the faults but no expected value, since
// the value to match is whatever the x87 unit returns when the test runs.
struct THardCase {
    // Used as the last part of the test's name, so it must be unique within its table and made of
    // letters, digits and underscores, as GoogleTest requires.
    const char* Name;
    TOperation Operation;
    long double A;
    // Operations with one operand, which are the square root and the conversions, carry 0 here.
    // The value is still handed to both sides.
    long double B;
    // Compared for equality, so an extra fault fails the row just as a missing one does. Rounding
    // and underflow are not counted: DivOneByThree is inexact and MulUnderflowToZero loses its
    // whole value, yet both expect None.
    unsigned Faults;
};

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of THardCase. Without it a failure would print the bytes of the row instead of its name.
void PrintTo(const THardCase& Case, std::ostream* Out)
{
    *Out << Case.Name;
}

// One suite serves four tables. Each instantiation's prefix goes in front of the test name, so row
// names have to differ within a table but not between tables.
class SoftExtendedHardCases : public ::testing::TestWithParam<THardCase> {};

// Each row runs on the processor first and then on the software type. Two separate checks follow,
// so a failure tells whether the row disagrees with the unit or the software type does. Both are
// EXPECT checks, so one run reports both disagreements.
TEST_P(SoftExtendedHardCases, MatchesTheX87UnitBitForBit)
{
    const THardCase& Case = GetParam();
    const X87Oracle::TOutcome Hard = X87Oracle::Hardware(Case.Operation, Case.A, Case.B);
    // The software side gets its operands from the same long double values through FromHardware,
    // so both sides start from one source and the table needs no second set of encodings.
    const X87Oracle::TOutcome Soft =
        X87Oracle::Soft(Case.Operation, X87Oracle::FromHardware(Case.A), X87Oracle::FromHardware(Case.B));
    // Ties the unit's faults to the table. Without this check, a fault missed on both sides would
    // still compare equal below.
    EXPECT_EQ(Hard.Faults, Case.Faults) << "the x87 unit: " << X87Oracle::Describe(Hard);
    EXPECT_EQ(Soft, Hard) << "soft " << X87Oracle::Describe(Soft) << ", x87 " << X87Oracle::Describe(Hard);
}

// Means that no fault is expected, not that the result is exact.
constexpr unsigned None = 0;

// Near 1.0 the last bit is worth 2^-63, so adding 2^-64 is a tie: 1.0 is even and stays, while 1 +
// 2^-63 is odd and goes up to 1 + 2^-62. Below 1.0 the spacing halves, so the tie for subtraction
// is 2^-65. Max + 2^16319 ties and overflows, while 2^16318 leaves Max as it is. In the subnormal
// range, half of DenormMin ties to zero and one and a half ties to two units. (2 - 2^-63) ×
// 2^-16383 lies half a unit below MinNormal and rounds up to it.
INSTANTIATE_TEST_SUITE_P(
    Arithmetic, SoftExtendedHardCases,
    ::testing::Values(
        THardCase{"AddTieToEvenStays", TOperation::Add, 1.0L, 0x1p-64L, None},
        THardCase{"AddTieToEvenRoundsUp", TOperation::Add, 1.0L + 0x1p-63L, 0x1p-64L, None},
        THardCase{"AddJustAboveTie", TOperation::Add, 1.0L, 0x1p-64L + 0x1p-120L, None},
        THardCase{"AddCarryIntoExponent", TOperation::Add, 2.0L - 0x1p-63L, 0x1p-64L, None},
        THardCase{"AddFarSmallerOperand", TOperation::Add, 1.0L, 0x1p-200L, None},
        THardCase{"AddCarryToInfinity", TOperation::Add, Max, 0x1p16319L, OverflowFault},
        THardCase{"AddJustBelowOverflow", TOperation::Add, Max, 0x1p16318L, None},
        THardCase{"SubCancellationExact", TOperation::Subtract, 1.0L + 0x1p-63L, 1.0L, None},
        THardCase{"SubCancellationOfNeighbours", TOperation::Subtract, 0x1.2345678abcdef012p+100L,
                  0x1.2345678abcdef010p+100L, None},
        THardCase{"SubBorrowBelowHalf", TOperation::Subtract, 1.0L, 0x1p-100L, None},
        THardCase{"SubBorrowTieToEven", TOperation::Subtract, 1.0L, 0x1p-65L, None},
        THardCase{"SubBorrowAboveTie", TOperation::Subtract, 1.0L, 0x1p-65L + 0x1p-100L, None},
        THardCase{"SubOfEqualsIsPositiveZero", TOperation::Subtract, -3.5L, -3.5L, None},
        THardCase{"SubNegativeZeroLessZero", TOperation::Subtract, -0.0L, 0.0L, None},
        THardCase{"AddNegativeZeros", TOperation::Add, -0.0L, -0.0L, None},
        THardCase{"AddZerosOfBothSigns", TOperation::Add, -0.0L, 0.0L, None},
        THardCase{"AddZeroKeepsSubnormal", TOperation::Add, LargestSubnormal, -0.0L, None},
        THardCase{"AddSubnormals", TOperation::Add, DenormMin, LargestSubnormal, None},
        THardCase{"SubNormalToSubnormal", TOperation::Subtract, MinNormal, DenormMin, None},
        THardCase{"AddInfinityMinusInfinity", TOperation::Add, Inf, -Inf, InvalidFault},
        THardCase{"SubInfinityFromInfinity", TOperation::Subtract, -Inf, -Inf, InvalidFault},
        THardCase{"AddInfinities", TOperation::Add, Inf, Inf, None},
        THardCase{"AddQuietNanPassesQuietly", TOperation::Add, 1.0L, QuietNan, None},
        THardCase{"SubNanKeepsItsSign", TOperation::Subtract, 1.0L, QuietNan, None},
        THardCase{"AddTwoNansLargerSignificandWins", TOperation::Add, QuietNan, NegativeQuietNan, None},
        THardCase{"AddSignallingNanIsInvalid", TOperation::Add, SignallingNan, 2.0L, InvalidFault},
        THardCase{"AddSignallingAndQuietNan", TOperation::Add, SignallingNan, QuietNan, InvalidFault},
        THardCase{"MulTieToEvenRoundsUp", TOperation::Multiply, 1.0L + 0x1p-63L, 1.5L, None},
        THardCase{"MulLargestSignificands", TOperation::Multiply, 2.0L - 0x1p-63L, 2.0L - 0x1p-63L, None},
        THardCase{"MulOverflow", TOperation::Multiply, Max, 2.0L, OverflowFault},
        THardCase{"MulRoundsUpToOverflow", TOperation::Multiply, Max, 1.0L + 0x1p-63L, OverflowFault},
        THardCase{"MulStaysAtMaximum", TOperation::Multiply, 0x1p16383L, 2.0L - 0x1p-63L, None},
        THardCase{"MulSubnormalResult", TOperation::Multiply, MinNormal, 0.75L, None},
        THardCase{"MulSubnormalTieToZero", TOperation::Multiply, DenormMin, 0.5L, None},
        THardCase{"MulSubnormalTieToTwoUnits", TOperation::Multiply, DenormMin, 1.5L, None},
        THardCase{"MulRoundsUpToMinNormal", TOperation::Multiply, 2.0L - 0x1p-63L, 0x1p-16383L, None},
        THardCase{"MulUnderflowToZero", TOperation::Multiply, -DenormMin, DenormMin, None},
        THardCase{"MulSubnormalOperandToNormal", TOperation::Multiply, LargestSubnormal, 0x1p16000L, None},
        THardCase{"MulZeroByInfinity", TOperation::Multiply, -0.0L, Inf, InvalidFault},
        THardCase{"MulSignedZero", TOperation::Multiply, -0.0L, 5.0L, None},
        THardCase{"DivOneByThree", TOperation::Divide, 1.0L, 3.0L, None},
        THardCase{"DivLargestSignificands", TOperation::Divide, 2.0L - 0x1p-63L, 1.0L + 0x1p-63L, None},
        THardCase{"DivByZero", TOperation::Divide, -1.0L, 0.0L, ZeroDivideFault},
        THardCase{"DivSubnormalByZero", TOperation::Divide, DenormMin, -0.0L, ZeroDivideFault},
        THardCase{"DivZeroByZero", TOperation::Divide, 0.0L, -0.0L, InvalidFault},
        THardCase{"DivInfinityByInfinity", TOperation::Divide, Inf, -Inf, InvalidFault},
        THardCase{"DivInfinityByZero", TOperation::Divide, Inf, 0.0L, None},
        THardCase{"DivByInfinity", TOperation::Divide, -1.0L, Inf, None},
        THardCase{"DivOverflow", TOperation::Divide, Max, 0.5L, OverflowFault},
        THardCase{"DivMaxBySmallest", TOperation::Divide, Max, DenormMin, OverflowFault},
        THardCase{"DivSubnormalResult", TOperation::Divide, MinNormal, 3.0L, None},
        THardCase{"DivSubnormalTieToZero", TOperation::Divide, DenormMin, 2.0L, None},
        THardCase{"DivSubnormalBySubnormal", TOperation::Divide, DenormMin, LargestSubnormal, None},
        THardCase{"DivNanByZero", TOperation::Divide, QuietNan, 0.0L, None}),
    [](const auto& Info) { return Info.param.Name; });

// The roots next to 1.0 fall just under a tie. The root of 1 + 2^-63 is slightly less than 1 +
// 2^-64, so it rounds to 1.0, and the root of 1 - 2^-64 is slightly less than 1 - 2^-65, so it
// rounds to 1 - 2^-64. An estimate that drops the tiny remainder would see a tie in both. Negative
// zero gives negative zero without a fault, while the smallest negative number is already invalid.
// A quiet NaN with its sign set is not a negative number and must pass without a fault.
INSTANTIATE_TEST_SUITE_P(
    SquareRoot, SoftExtendedHardCases,
    ::testing::Values(THardCase{"SqrtTwo", TOperation::Sqrt, 2.0L, 0, None},
                      THardCase{"SqrtFour", TOperation::Sqrt, 4.0L, 0, None},
                      THardCase{"SqrtJustBelowOne", TOperation::Sqrt, 1.0L - 0x1p-64L, 0, None},
                      THardCase{"SqrtJustAboveOne", TOperation::Sqrt, 1.0L + 0x1p-63L, 0, None},
                      THardCase{"SqrtLargest", TOperation::Sqrt, Max, 0, None},
                      THardCase{"SqrtSmallestSubnormal", TOperation::Sqrt, DenormMin, 0, None},
                      THardCase{"SqrtLargestSubnormal", TOperation::Sqrt, LargestSubnormal, 0, None},
                      THardCase{"SqrtNegativeZero", TOperation::Sqrt, -0.0L, 0, None},
                      THardCase{"SqrtNegative", TOperation::Sqrt, -DenormMin, 0, InvalidFault},
                      THardCase{"SqrtNegativeInfinity", TOperation::Sqrt, -Inf, 0, InvalidFault},
                      THardCase{"SqrtInfinity", TOperation::Sqrt, Inf, 0, None},
                      THardCase{"SqrtQuietNan", TOperation::Sqrt, NegativeQuietNan, 0, None},
                      THardCase{"SqrtSignallingNan", TOperation::Sqrt, SignallingNan, 0, InvalidFault}),
    [](const auto& Info) { return Info.param.Name; });

// A double keeps 53 bits, so at 1.0 the tie is 2^-53: 1 + 2^-53 drops to 1.0 and 1 + 3 × 2^-53
// rises to 1 + 2^-51. DBL_MAX is odd with a last bit worth 2^971, so adding 2^970 ties and
// overflows, while 2^969 does not. The smallest double is 2^-1074: exactly half of it becomes
// zero, and anything above half becomes 2^-1074. For integers the range is judged after rounding:
// 2^63 - 0.5 ties up to 2^63 and is invalid, while -2^63 still fits. A quiet NaN is invalid there
// too, as an integer cannot hold it.
INSTANTIATE_TEST_SUITE_P(
    Conversions, SoftExtendedHardCases,
    ::testing::Values(THardCase{"ToDoubleTieStays", TOperation::ToDouble, 1.0L + 0x1p-53L, 0, None},
                      THardCase{"ToDoubleTieRoundsUp", TOperation::ToDouble, 1.0L + 0x3p-53L, 0, None},
                      THardCase{"ToDoubleAboveTie", TOperation::ToDouble, 1.0L + 0x1p-53L + 0x1p-63L, 0, None},
                      THardCase{"ToDoubleCarryIntoExponent", TOperation::ToDouble, 2.0L - 0x1p-60L, 0, None},
                      THardCase{"ToDoubleTieAtMaxOverflows", TOperation::ToDouble, DBL_MAX + 0x1p970L, 0, OverflowFault},
                      THardCase{"ToDoubleBelowTieAtMax", TOperation::ToDouble, DBL_MAX + 0x1p969L, 0, None},
                      THardCase{"ToDoubleOverflow", TOperation::ToDouble, -0x1p1024L, 0, OverflowFault},
                      THardCase{"ToDoubleFarOverflow", TOperation::ToDouble, Max, 0, OverflowFault},
                      THardCase{"ToDoubleSubnormal", TOperation::ToDouble, 0x1.8p-1070L, 0, None},
                      THardCase{"ToDoubleSubnormalTie", TOperation::ToDouble, 0x3p-1075L, 0, None},
                      THardCase{"ToDoubleHalfSmallestToZero", TOperation::ToDouble, 0x1p-1075L, 0, None},
                      THardCase{"ToDoubleAboveHalfSmallest", TOperation::ToDouble, 0x1p-1075L + 0x1p-1100L, 0, None},
                      THardCase{"ToDoubleRoundsUpToMinNormal", TOperation::ToDouble, 0x1p-1022L - 0x1p-1076L, 0, None},
                      THardCase{"ToDoubleUnderflowToNegativeZero", TOperation::ToDouble, -0x1p-5000L, 0, None},
                      THardCase{"ToDoubleExtendedSubnormal", TOperation::ToDouble, LargestSubnormal, 0, None},
                      THardCase{"ToDoubleNegativeZero", TOperation::ToDouble, -0.0L, 0, None},
                      THardCase{"ToDoubleInfinity", TOperation::ToDouble, -Inf, 0, None},
                      THardCase{"ToDoubleNanKeepsItsTopPayload", TOperation::ToDouble, Bits(0xFFFF, 0xC0000000000007FF), 0, None},
                      THardCase{"ToDoubleSignallingNan", TOperation::ToDouble, SignallingNan, 0, InvalidFault},
                      THardCase{"ToInt64HalfToZero", TOperation::RoundToInt64, 0.5L, 0, None},
                      THardCase{"ToInt64TieToEvenUp", TOperation::RoundToInt64, -1.5L, 0, None},
                      THardCase{"ToInt64TieToEvenDown", TOperation::RoundToInt64, 2.5L, 0, None},
                      THardCase{"ToInt64Tiny", TOperation::RoundToInt64, -DenormMin, 0, None},
                      THardCase{"ToInt64LargestBelowLimit", TOperation::RoundToInt64, 0x1p63L - 1.0L, 0, None},
                      THardCase{"ToInt64TieUpToLimit", TOperation::RoundToInt64, 0x1p63L - 0.5L, 0, InvalidFault},
                      THardCase{"ToInt64Limit", TOperation::RoundToInt64, 0x1p63L, 0, InvalidFault},
                      THardCase{"ToInt64NegativeLimit", TOperation::RoundToInt64, -0x1p63L, 0, None},
                      THardCase{"ToInt64BelowNegativeLimit", TOperation::RoundToInt64, -0x1p63L - 1.0L, 0, InvalidFault},
                      THardCase{"ToInt64Infinity", TOperation::RoundToInt64, Inf, 0, InvalidFault},
                      THardCase{"ToInt64Nan", TOperation::RoundToInt64, QuietNan, 0, InvalidFault}),
    [](const auto& Info) { return Info.param.Name; });

// The four ordering operations raise an invalid operation for a quiet NaN, whereas Equal and
// NotEqual do so for a signalling one alone. Zeros of both signs are equal, so Less fails on them
// and LessEqual holds, which a comparison of raw sign bits would get wrong. MinNormal and
// LargestSubnormal differ in their exponent fields, 1 and 0, though both fields have the same
// scale.
INSTANTIATE_TEST_SUITE_P(
    Comparisons, SoftExtendedHardCases,
    ::testing::Values(THardCase{"LessHolds", TOperation::Less, 1.0L, 1.0L + 0x1p-63L, None},
                      THardCase{"LessFailsOnEqual", TOperation::Less, 2.0L, 2.0L, None},
                      THardCase{"LessOnNegatives", TOperation::Less, -2.0L, -1.0L, None},
                      THardCase{"LessSubnormalThanZero", TOperation::Less, -DenormMin, 0.0L, None},
                      THardCase{"LessZerosOfBothSigns", TOperation::Less, -0.0L, 0.0L, None},
                      THardCase{"LessEqualZerosOfBothSigns", TOperation::LessEqual, 0.0L, -0.0L, None},
                      THardCase{"LessEqualAcrossTheSubnormalBoundary", TOperation::LessEqual, MinNormal, LargestSubnormal, None},
                      THardCase{"GreaterInfinity", TOperation::Greater, Inf, Max, None},
                      THardCase{"GreaterEqualNegativeInfinity", TOperation::GreaterEqual, -Inf, -Max, None},
                      THardCase{"EqualZerosOfBothSigns", TOperation::Equal, -0.0L, 0.0L, None},
                      THardCase{"EqualNeighbours", TOperation::Equal, 1.0L, 1.0L - 0x1p-64L, None},
                      THardCase{"NotEqualNanItself", TOperation::NotEqual, QuietNan, QuietNan, None},
                      THardCase{"EqualQuietNanIsQuiet", TOperation::Equal, QuietNan, 1.0L, None},
                      THardCase{"EqualSignallingNanIsInvalid", TOperation::Equal, 1.0L, SignallingNan, InvalidFault},
                      THardCase{"LessQuietNanIsInvalid", TOperation::Less, QuietNan, 1.0L, InvalidFault},
                      THardCase{"LessEqualQuietNanIsInvalid", TOperation::LessEqual, 1.0L, QuietNan, InvalidFault},
                      THardCase{"GreaterQuietNanIsInvalid", TOperation::Greater, NegativeQuietNan, -Inf, InvalidFault},
                      THardCase{"GreaterEqualQuietNanIsInvalid", TOperation::GreaterEqual, Inf, QuietNan, InvalidFault}),
    [](const auto& Info) { return Info.param.Name; });

// A double second operand, which the software type takes without converting it where it is a
// normal number: the same rows through both of its paths, doubles that are subnormal, infinite or
// NaN taking the conversion.
struct TDoubleOperandCase {
    const char* Name;
    TOperation Operation;
    long double A;
    // Kept as a double up to the call. Widening it in the row would lose the distinction between
    // normal doubles and the others, which is what selects the path under test.
    double B;
    unsigned Faults;
};

void PrintTo(const TDoubleOperandCase& Case, std::ostream* Out)
{
    *Out << Case.Name;
}

// A suite of its own, because TestWithParam is bound to one row type and these rows hold a double.
class SoftExtendedDoubleOperandCases : public ::testing::TestWithParam<TDoubleOperandCase> {};

const double DoubleInf = std::numeric_limits<double>::infinity();
// Widening moves the fraction up by 11 bits, so the payload 0x123 becomes 0x91800 and the
// significand 0xC000000000091800. That is larger than QuietNan's, so the sum of the two takes this
// one, with its sign set.
const double DoubleQuietNan = std::bit_cast<double>(std::uint64_t{0xFFF8000000000123});
// Bit 51 is clear, so it is signalling, and bit 50 with the low bits keeps the fraction from being
// zero, which would mean infinity. It is made from bits because arithmetic on it would turn it
// quiet.
const double DoubleSignallingNan = std::bit_cast<double>(std::uint64_t{0x7FF4000000000456});

TEST_P(SoftExtendedDoubleOperandCases, MatchesTheX87UnitBitForBit)
{
    const TDoubleOperandCase& Case = GetParam();
#if __FLT_EVAL_METHOD__ == 2
    // Double values pass through the x87 registers here, which make a signalling NaN quiet on the
    // way to the unit; the row's own copy may already have been made quiet, so the flag is ignored.
    constexpr std::uint64_t QuietFlag = std::uint64_t{1} << 51;
    // Compared as bits, since a NaN never equals itself. Setting the flag on both sides lets
    // 0x7FF4000000000456 and its quiet form 0x7FFC000000000456 match alike. DoubleQuietNan differs
    // in sign and payload, so its rows still run.
    if ((std::bit_cast<std::uint64_t>(Case.B) | QuietFlag) == (std::bit_cast<std::uint64_t>(DoubleSignallingNan) | QuietFlag))
        GTEST_SKIP() << "a signalling double NaN does not reach the x87 unit unchanged here";
#endif
    const X87Oracle::TOutcome Hard = X87Oracle::HardwareWithDouble(Case.Operation, Case.A, Case.B);
    // Only the first operand goes through FromHardware. The second is passed as a double, so the
    // software type itself decides whether to convert it.
    const X87Oracle::TOutcome Soft = X87Oracle::SoftWithDouble(Case.Operation, X87Oracle::FromHardware(Case.A), Case.B);
    // The same two steps as for the extended operands: the unit is held to the row's faults first,
    // then the software type to the unit.
    EXPECT_EQ(Hard.Faults, Case.Faults) << "the x87 unit: " << X87Oracle::Describe(Hard);
    EXPECT_EQ(Soft, Hard) << "soft " << X87Oracle::Describe(Soft) << ", x87 " << X87Oracle::Describe(Hard);
}

// These rows cover Add and Multiply; differences are formed by adding a negative double. The first
// operand may be anything, so subnormal, infinite and NaN values of A also meet normal doubles.
// AddSubnormalDouble leaves 1.0 unchanged but sends 3 × 2^-1074 through the conversion.
// MulSubnormalDouble gives -2^14926, so a subnormal double has to be normalised with its full
// exponent rather than treated as zero. AddToSubnormal has operands more than 15000 binary places
// apart, so the smaller one can affect nothing but the rounding.
INSTANTIATE_TEST_SUITE_P(
    DoubleOperand, SoftExtendedDoubleOperandCases,
    ::testing::Values(
        TDoubleOperandCase{"AddTieToEvenStays", TOperation::Add, 1.0L, 0x1p-64, None},
        TDoubleOperandCase{"AddTieToEvenRoundsUp", TOperation::Add, 1.0L + 0x1p-63L, 0x1p-64, None},
        TDoubleOperandCase{"AddCarryIntoExponent", TOperation::Add, 2.0L - 0x1p-63L, 0x1p-64, None},
        TDoubleOperandCase{"AddFarSmallerDouble", TOperation::Add, 1.0L, 0x1p-200, None},
        TDoubleOperandCase{"AddFarLargerDouble", TOperation::Add, 0x1.23456789abcdef01p-100L, -0x1p+100, None},
        TDoubleOperandCase{"AddCancellationExact", TOperation::Add, 1.0L + 0x1p-62L, -1.0, None},
        TDoubleOperandCase{"AddBorrowTieToEven", TOperation::Add, 1.0L, -0x1p-65, None},
        TDoubleOperandCase{"AddOppositeIsPositiveZero", TOperation::Add, -3.5L, 3.5, None},
        TDoubleOperandCase{"AddNegativeZeros", TOperation::Add, -0.0L, -0.0, None},
        TDoubleOperandCase{"AddZeroDoubleKeepsSubnormal", TOperation::Add, LargestSubnormal, 0.0, None},
        TDoubleOperandCase{"AddToSubnormal", TOperation::Add, -DenormMin, 0x1p-1000, None},
        TDoubleOperandCase{"AddSubnormalDouble", TOperation::Add, 1.0L, 0x1.8p-1073, None},
        TDoubleOperandCase{"AddInfiniteDouble", TOperation::Add, -Max, DoubleInf, None},
        TDoubleOperandCase{"AddInfinitiesOfBothSigns", TOperation::Add, Inf, -DoubleInf, InvalidFault},
        TDoubleOperandCase{"AddQuietNanDouble", TOperation::Add, 1.0L, DoubleQuietNan, None},
        TDoubleOperandCase{"AddQuietNanOfBoth", TOperation::Add, QuietNan, DoubleQuietNan, None},
        TDoubleOperandCase{"AddSignallingNanDouble", TOperation::Add, 2.0L, DoubleSignallingNan, InvalidFault},
        TDoubleOperandCase{"MulTieToEvenRoundsUp", TOperation::Multiply, 1.0L + 0x1p-63L, 1.5, None},
        TDoubleOperandCase{"MulLargestSignificands", TOperation::Multiply, 2.0L - 0x1p-63L, 2.0 - 0x1p-52, None},
        TDoubleOperandCase{"MulOverflow", TOperation::Multiply, Max, -2.0, OverflowFault},
        TDoubleOperandCase{"MulRoundsUpToOverflow", TOperation::Multiply, 0x1p16383L * (2.0L - 0x1p-63L), 1.0 + 0x1p-52,
                           OverflowFault},
        TDoubleOperandCase{"MulSubnormalResult", TOperation::Multiply, MinNormal, 0.75, None},
        TDoubleOperandCase{"MulRoundsUpToMinNormal", TOperation::Multiply, 2.0L - 0x1p-63L, 0x1p-1023 * 0x1p-1022 * 0x1p-1022,
                           None},
        TDoubleOperandCase{"MulSubnormalOperand", TOperation::Multiply, LargestSubnormal, 0x1p+1000, None},
        TDoubleOperandCase{"MulSubnormalDouble", TOperation::Multiply, 0x1p16000L, -0x1p-1074, None},
        TDoubleOperandCase{"MulSignedZero", TOperation::Multiply, 5.0L, -0.0, None},
        TDoubleOperandCase{"MulZeroByInfiniteDouble", TOperation::Multiply, 0.0L, DoubleInf, InvalidFault},
        TDoubleOperandCase{"MulQuietNanDouble", TOperation::Multiply, Inf, DoubleQuietNan, None},
        TDoubleOperandCase{"MulSignallingNanDouble", TOperation::Multiply, -0.0L, DoubleSignallingNan, InvalidFault}),
    [](const auto& Info) { return Info.param.Name; });

} // namespace
