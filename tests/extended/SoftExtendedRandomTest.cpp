// The software extended type against the x87 unit on many random operands from a fixed seed:
// every exponent, subnormals, specials, and pairs close enough to cancel or to round at a tie.
#include "tests/extended/X87Oracle.h"

#include "extended/FloatFaults.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <ostream>
#include <random>
#include <sstream>
#include <utility>

namespace {

using RunTime::TSoftExtended;
using X87Oracle::TOperation;

class TOperands {
public:
    long double Any()
    {
        switch (Draw() % 16) {
        case 0: return Special();
        case 1:
        case 2: return Make(0, Significand() >> (Draw() % 64));
        case 3: return Make(static_cast<std::uint16_t>(1 + Draw() % 0x7FFE), Significand());
        // Near 1 and near the integer range, where sums, products and roundings interact most.
        default: return Make(static_cast<std::uint16_t>(0x3FFF - 70 + Draw() % 140), Significand());
        }
    }

    // An operand whose exponent and significand lie close to A's, to cancel in a difference or to
    // leave a result with a tie.
    long double Near(long double A)
    {
        const TSoftExtended Soft = X87Oracle::FromHardware(A);
        if (Draw() % 4 == 0 || (Soft.SignExponentBits() & 0x7FFF) == 0x7FFF)
            return Any();
        const int Delta = static_cast<int>(Draw() % 7) - 3;
        const auto Exponent = static_cast<std::uint16_t>(Soft.SignExponentBits() + Delta);
        const std::uint64_t Offset = Draw() >> (Draw() % 64);
        const std::uint64_t Close = Soft.SignificandBits() + ((Draw() & 1) ? Offset : 0 - Offset);
        if ((Exponent & 0x7FFF) == 0 || (Exponent & 0x7FFF) == 0x7FFF)
            return Any();
        return Make(static_cast<std::uint16_t>(Exponent ^ ((Draw() & 1) << 15)), Close | (std::uint64_t{1} << 63));
    }

    // A radicand whose upper word lies on or next to the square of a 32-bit integer: the upper
    // half of its root is then decided by a correction, and the lower half may reach 2^32.
    long double NearSquare()
    {
        const std::uint64_t Root = (std::uint64_t{1} << 31) | (Draw() >> 33);
        constexpr std::int64_t Offsets[] = {0, 1, -1, 2};
        const std::uint64_t Square = Root * Root;
        std::uint64_t Upper = Square + static_cast<std::uint64_t>(Offsets[Draw() % std::size(Offsets)]);
        if (Draw() % 2 == 0)
            Upper = Square + 2 * Root - (Draw() % 2);
        // An upper word below 2^63 belongs to an even exponent with one more significand bit.
        const bool Even = Upper >> 63 == 0;
        const std::uint64_t Significand = Even ? (Upper << 1) | (Draw() & 1) : Upper;
        const auto Exponent = static_cast<std::uint16_t>(0x3FFF + 2 * static_cast<int>(Draw() % 64) - 64 + (Even ? 0 : 1));
        return X87Oracle::ToHardware(TSoftExtended::FromBits(Exponent, Significand | (std::uint64_t{1} << 63)));
    }

    // A dividend that is the divisor times a quotient of the remaining bits, exactly or off by one
    // unit, so that the quotient is exact or lies just beside a representable one.
    std::pair<long double, long double> NearExactQuotient()
    {
        const unsigned QuotientBits = 1 + Draw() % 63;
        const std::uint64_t Quotient = (Draw() >> (64 - QuotientBits)) | (std::uint64_t{1} << (QuotientBits - 1));
        const std::uint64_t Divisor = (Draw() >> QuotientBits) | (std::uint64_t{1} << (63 - QuotientBits));
        const std::uint64_t Dividend = Quotient * Divisor + (Draw() % 3) - 1;
        return {Scaled(Dividend), Scaled(Divisor)};
    }

    // A factor that puts A's product within a few places of the subnormal or the overflow
    // boundary, where a multiply-then-add must leave its short path.
    long double NearBoundaryFactor(long double A)
    {
        const int Field = X87Oracle::FromHardware(A).SignExponentBits() & 0x7FFF;
        const int Target = ((Draw() & 1) ? 1 : 0x7FFE) + static_cast<int>(Draw() % 7) - 3;
        const int FactorField = Target - Field + 0x3FFF;
        if (Field == 0 || Field == 0x7FFF || FactorField < 1 || FactorField > 0x7FFE)
            return Any();
        return Make(static_cast<std::uint16_t>(FactorField), Significand());
    }

    double AnyDouble()
    {
        const std::uint64_t Bits = Draw();
        return std::bit_cast<double>((Draw() % 4 == 0) ? Bits >> (Draw() % 64) : Bits);
    }

    std::uint64_t Draw() { return FGenerator(); }

private:
    // Random bits, or runs of ones and zeros, which make carries and ties far more often.
    std::uint64_t Significand()
    {
        std::uint64_t Bits = Draw();
        if (Draw() % 2 == 0) {
            const unsigned From = Draw() % 64;
            Bits = ~std::uint64_t{0} << From;
            if (Draw() % 2 == 0)
                Bits ^= std::uint64_t{1} << (Draw() % 64);
        }
        return Bits | (std::uint64_t{1} << 63);
    }

    long double Special()
    {
        constexpr std::pair<std::uint16_t, std::uint64_t> Specials[] = {
            {0x0000, 0}, {0x8000, 0}, {0x7FFF, 1ull << 63}, {0xFFFF, 1ull << 63}, {0x7FFF, 0xC000000000000001},
            {0x0000, 1}, {0x0001, 1ull << 63}, {0x7FFE, ~0ull}, {0x3FFF, 1ull << 63}};
        const auto& [SignExponent, Bits] = Specials[Draw() % std::size(Specials)];
        return Make(static_cast<std::uint16_t>(SignExponent ^ ((Draw() & 1) << 15)), Bits);
    }

    // An integer times a random power of two within the normal range, of a random sign.
    long double Scaled(std::uint64_t Value)
    {
        const int Shift = std::countl_zero(Value);
        const auto Exponent = static_cast<std::uint16_t>(0x3FFF + 63 - Shift + static_cast<int>(Draw() % 200) - 100);
        return Make(Exponent, Value << Shift);
    }

    long double Make(std::uint16_t SignExponent, std::uint64_t Bits)
    {
        // A subnormal has no integer bit.
        if ((SignExponent & 0x7FFF) == 0)
            Bits &= ~(std::uint64_t{1} << 63);
        return X87Oracle::ToHardware(TSoftExtended::FromBits(static_cast<std::uint16_t>(SignExponent ^ ((Draw() & 1) << 15)), Bits));
    }

    std::mt19937_64 FGenerator{20261222};
};

constexpr int PairCount = 300000;

// Whether the two outcomes of case Index agree; a mismatch is reported with the case's operands,
// which WriteOperands writes only then.
template <typename TWriteOperands>
bool Agree(const X87Oracle::TOutcome& Soft, const X87Oracle::TOutcome& Hard, int Index, TWriteOperands WriteOperands)
{
    if (Soft == Hard)
        return true;
    std::ostringstream Text;
    WriteOperands(Text);
    ADD_FAILURE() << "case " << Index << ": " << Text.str() << ": soft " << X87Oracle::Describe(Soft) << ", x87 "
                  << X87Oracle::Describe(Hard);
    return false;
}

// The operation on both sides, for case Index.
bool Matches(TOperation Op, long double A, long double B, int Index)
{
    const X87Oracle::TOutcome Hard = X87Oracle::Hardware(Op, A, B);
    const X87Oracle::TOutcome Soft = X87Oracle::Soft(Op, X87Oracle::FromHardware(A), X87Oracle::FromHardware(B));
    return Agree(Soft, Hard, Index, [&](std::ostream& Out) {
        Out << X87Oracle::Hex(A) << " " << X87Oracle::OperationName(Op) << " " << X87Oracle::Hex(B);
    });
}

TEST(SoftExtendedRandom, MatchesTheX87UnitOnEveryOperation)
{
    TOperands Operands;
    int Mismatches = 0;
    for (int i = 0; i < PairCount && Mismatches < 10; ++i) {
        const long double A = Operands.Any();
        const long double B = (i % 2) ? Operands.Near(A) : Operands.Any();
        for (int Operation = 0; Operation <= static_cast<int>(TOperation::NotEqual); ++Operation)
            Mismatches += !Matches(static_cast<TOperation>(Operation), A, B, i);
    }
    EXPECT_EQ(Mismatches, 0);
}

TEST(SoftExtendedRandom, MatchesTheX87UnitOnSquareRootsAndQuotientsNearTheirBoundaries)
{
    TOperands Operands;
    int Mismatches = 0;
    for (int i = 0; i < PairCount && Mismatches < 10; ++i) {
        const auto [Dividend, Divisor] = Operands.NearExactQuotient();
        Mismatches += !Matches(TOperation::Divide, Dividend, Divisor, i);
        Mismatches += !Matches(TOperation::Sqrt, Operands.NearSquare(), 0, i);
    }
    EXPECT_EQ(Mismatches, 0);
}

// A Horner step, the product rounded and then the sum, on both sides from clear flags.
X87Oracle::TOutcome HardwareMultiplyThenAdd(long double A, long double B, long double C)
{
    X87Oracle::ClearAllFaults();
    RunTime::PinFloat(A);
    RunTime::PinFloat(B);
    RunTime::PinFloat(C);
    long double Result = A * B + C;
    RunTime::PinFloat(Result);
    const TSoftExtended Bits = X87Oracle::FromHardware(Result);
    return {Bits.SignExponentBits(), Bits.SignificandBits(), X87Oracle::HardwareFaults()};
}

X87Oracle::TOutcome SoftMultiplyThenAdd(long double A, long double B, long double C)
{
    X87Oracle::ClearAllFaults();
    const TSoftExtended Result =
        MultiplyThenAdd(X87Oracle::FromHardware(A), X87Oracle::FromHardware(B), X87Oracle::FromHardware(C));
    return {Result.SignExponentBits(), Result.SignificandBits(), RunTime::PendingSoftFaults()};
}

TEST(SoftExtendedRandom, MultipliesThenAddsAsTheX87UnitDoes)
{
    TOperands Operands;
    int Mismatches = 0;
    for (int i = 0; i < PairCount && Mismatches < 10; ++i) {
        const long double A = Operands.Any();
        const long double B = (i % 3 == 0) ? Operands.Any() : Operands.NearBoundaryFactor(A);
        // An addend beside the rounded product cancels it or leaves a tie.
        const long double C = (i % 2) ? Operands.Near(X87Oracle::ToHardware(X87Oracle::FromHardware(A) * X87Oracle::FromHardware(B)))
                                      : Operands.Any();
        const X87Oracle::TOutcome Hard = HardwareMultiplyThenAdd(A, B, C);
        const X87Oracle::TOutcome Soft = SoftMultiplyThenAdd(A, B, C);
        Mismatches += !Agree(Soft, Hard, i, [&](std::ostream& Out) {
            Out << X87Oracle::Hex(A) << " * " << X87Oracle::Hex(B) << " + " << X87Oracle::Hex(C);
        });
    }
    EXPECT_EQ(Mismatches, 0);
}

// A double as it reaches the x87 unit. Where double values pass through the x87 registers, a
// signalling NaN is made quiet on the way; only the quiet kind arrives unchanged.
double Arriving(double Value)
{
#if __FLT_EVAL_METHOD__ == 2
    if (std::isnan(Value))
        return std::bit_cast<double>(std::bit_cast<std::uint64_t>(Value) | (std::uint64_t{1} << 51));
#endif
    return Value;
}

// A double near A (A rounded to double, beside it, or any double), so that sums cancel or tie.
double NearDouble(TOperands& Operands, long double A)
{
    return Arriving(static_cast<double>(Operands.Near(A)));
}

TEST(SoftExtendedRandom, TakesADoubleOperandAsTheX87UnitDoes)
{
    TOperands Operands;
    int Mismatches = 0;
    for (int i = 0; i < PairCount && Mismatches < 10; ++i) {
        const long double A = Operands.Any();
        const double B = (i % 2) ? NearDouble(Operands, -A) : Arriving(Operands.AnyDouble());
        for (const TOperation Op : {TOperation::Add, TOperation::Multiply}) {
            const X87Oracle::TOutcome Hard = X87Oracle::HardwareWithDouble(Op, A, B);
            const X87Oracle::TOutcome Soft = X87Oracle::SoftWithDouble(Op, X87Oracle::FromHardware(A), B);
            Mismatches += !Agree(Soft, Hard, i, [&](std::ostream& Out) {
                Out << X87Oracle::Hex(A) << " " << X87Oracle::OperationName(Op) << " double " << std::hex
                    << std::bit_cast<std::uint64_t>(B);
            });
        }
    }
    EXPECT_EQ(Mismatches, 0);
}

X87Oracle::TOutcome HardwareMultiplyThenAddDoubles(long double A, double B, double C)
{
    X87Oracle::ClearAllFaults();
    RunTime::PinFloat(A);
    RunTime::PinFloat(B);
    RunTime::PinFloat(C);
    long double Result = A * B + C;
    RunTime::PinFloat(Result);
    const TSoftExtended Bits = X87Oracle::FromHardware(Result);
    return {Bits.SignExponentBits(), Bits.SignificandBits(), X87Oracle::HardwareFaults()};
}

X87Oracle::TOutcome SoftMultiplyThenAddDoubles(long double A, double B, double C)
{
    X87Oracle::ClearAllFaults();
    const TSoftExtended Result = MultiplyThenAdd(X87Oracle::FromHardware(A), B, C);
    return {Result.SignExponentBits(), Result.SignificandBits(), RunTime::PendingSoftFaults()};
}

TEST(SoftExtendedRandom, MultipliesThenAddsDoublesAsTheX87UnitDoes)
{
    TOperands Operands;
    int Mismatches = 0;
    for (int i = 0; i < PairCount && Mismatches < 10; ++i) {
        const long double A = Operands.Any();
        const double B = (i % 3 == 0) ? Arriving(Operands.AnyDouble()) : Arriving(static_cast<double>(Operands.NearBoundaryFactor(A)));
        // An addend beside the rounded product, of either sign, cancels it or leaves a tie.
        const long double Product = X87Oracle::ToHardware(X87Oracle::FromHardware(A) * TSoftExtended(B));
        const double C = (i % 2) ? NearDouble(Operands, (i % 4 == 1) ? -Product : Product) : Arriving(Operands.AnyDouble());
        const X87Oracle::TOutcome Hard = HardwareMultiplyThenAddDoubles(A, B, C);
        const X87Oracle::TOutcome Soft = SoftMultiplyThenAddDoubles(A, B, C);
        Mismatches += !Agree(Soft, Hard, i, [&](std::ostream& Out) {
            Out << X87Oracle::Hex(A) << " * double " << std::hex << std::bit_cast<std::uint64_t>(B) << " + double "
                << std::bit_cast<std::uint64_t>(C);
        });
    }
    EXPECT_EQ(Mismatches, 0);
}

TEST(SoftExtendedRandom, ConvertsDoublesAndIntegersAsTheX87UnitDoes)
{
    TOperands Operands;
    for (int i = 0; i < PairCount; ++i) {
        double Value = Arriving(Operands.AnyDouble());
        X87Oracle::ClearAllFaults();
        RunTime::PinFloat(Value);
        long double Hard = Value;
        RunTime::PinFloat(Hard);
        const unsigned HardFaults = X87Oracle::HardwareFaults();
        X87Oracle::ClearAllFaults();
        const TSoftExtended Soft(Value);
        const X87Oracle::TOutcome Expected{X87Oracle::FromHardware(Hard).SignExponentBits(),
                                           X87Oracle::FromHardware(Hard).SignificandBits(), HardFaults};
        const X87Oracle::TOutcome Actual{Soft.SignExponentBits(), Soft.SignificandBits(), RunTime::PendingSoftFaults()};
        ASSERT_EQ(Actual, Expected) << "double bits " << std::bit_cast<std::uint64_t>(Value);

        const std::uint64_t Bits = Operands.Draw() >> (Operands.Draw() % 64);
        const auto Signed = static_cast<std::int64_t>(Bits);
        ASSERT_EQ(X87Oracle::ToHardware(TSoftExtended(Bits)), static_cast<long double>(Bits)) << Bits;
        ASSERT_EQ(X87Oracle::ToHardware(TSoftExtended(Signed)), static_cast<long double>(Signed)) << Signed;
        const auto Small = static_cast<std::int32_t>(Bits);
        ASSERT_EQ(X87Oracle::ToHardware(TSoftExtended(Small)), static_cast<long double>(Small)) << Small;
    }
}

} // namespace
