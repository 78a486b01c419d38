#include "extended/SoftExtended.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>

namespace RunTime {

using namespace SoftExtendedKernel;

template <TNanEncoding Encoding>
TSoftExtended TSoftExtended::FromSpecialDouble(double Value)
{
    const auto Bits = std::bit_cast<std::uint64_t>(Value);
    const auto Sign = static_cast<std::uint16_t>((Bits >> 63) ? SignBit : 0);
    const std::uint64_t Fraction = Bits & ((std::uint64_t{1} << 52) - 1);
    if ((Bits & DoubleInfinity) == 0) {
        // A double subnormal is a normal number here.
        if (Fraction == 0)
            return FromBits(Sign, 0);
        const int Shift = std::countl_zero(Fraction);
        return FromBits(static_cast<std::uint16_t>(Sign | (-1011 - Shift + ExponentBias)), Fraction << Shift);
    }
    if (Fraction == 0)
        return Infinity(Sign != 0);
    const TSoftExtended Nan = FromBits(Sign | ExponentMask, NanSignificandFromDouble<Encoding>(Fraction));
    // Tested on the quiet bit alone: a signalling NaN without payload has the infinity's bits
    // until it is made quiet.
    if ((Nan.FSignificand & QuietBit) != 0)
        return Nan;
    RaiseSoftFault(InvalidFault);
    return QuietNan(Nan);
}

template TSoftExtended TSoftExtended::FromSpecialDouble<TNanEncoding::QuietBitSet>(double Value);
template TSoftExtended TSoftExtended::FromSpecialDouble<TNanEncoding::QuietBitClear>(double Value);

double TSoftExtended::ToDoubleSpecial(TSoftExtended Extended)
{
    const std::uint64_t Sign = static_cast<std::uint64_t>(Extended.IsNegative()) << 63;
    if (Extended.IsZero())
        return std::bit_cast<double>(Sign);
    if (Extended.ExponentField() == ExponentMask) {
        if (Extended.IsSignalling())
            RaiseSoftFault(InvalidFault);
        const std::uint64_t Fraction = Extended.IsNan() ? DoubleFractionFromQuietNan<PlatformNanEncoding>(Extended.FSignificand | QuietBit) : 0;
        return std::bit_cast<double>(Sign | DoubleInfinity | Fraction);
    }
    const TUnpacked Value = Extended.Unpack();
    if (Value.Exponent >= -1022) {
        // Beyond the double range, or at its top with a rounding that carries into the infinity.
        const std::uint64_t Magnitude =
            Value.Exponent > 1023 ? DoubleInfinity : NormalDoubleMagnitude(Value.Exponent, Value.Significand);
        if (Magnitude < DoubleInfinity)
            return std::bit_cast<double>(Sign | Magnitude);
        RaiseSoftFault(OverflowFault);
        return std::bit_cast<double>(Sign | DoubleInfinity);
    }
    // A double subnormal counts units of 2^-1074; a rounding up to 2^52 units gives the smallest
    // normal double, whose bits are just those.
    return std::bit_cast<double>(Sign | RoundedHigh(ShiftRightSticky(TWide{Value.Significand} << 64, -1011 - Value.Exponent)));
}

TUnpacked TSoftExtended::Unpack() const
{
    if (ExponentField() != 0)
        return UnpackNormal();
    const int Shift = std::countl_zero(FSignificand);
    return {IsNegative(), MinNormalExponent - Shift, FSignificand << Shift};
}

TSoftExtended TSoftExtended::PackSpecial(bool Negative, int Exponent, TWide Significand)
{
    if (Exponent >= MinNormalExponent) {
        std::uint64_t High = RoundedHigh(Significand);
        if (High == 0) {
            High = IntegerBit;
            ++Exponent;
        }
        if (Exponent > MaxExponent)
            return Overflowed(Negative);
        return FromBits(static_cast<std::uint16_t>((Negative ? SignBit : 0) | (Exponent + ExponentBias)), High);
    }
    // The result counts units of the smallest subnormal; rounding up to 2^63 units gives the
    // smallest normal number, whose exponent field is 1.
    const std::uint64_t Units = RoundedHigh(ShiftRightSticky(Significand, MinNormalExponent - Exponent));
    return FromBits(static_cast<std::uint16_t>((Negative ? SignBit : 0) | (Units >> 63)), Units);
}

TSoftExtended TSoftExtended::Overflowed(bool Negative)
{
    RaiseSoftFault(OverflowFault);
    return Infinity(Negative);
}

TSoftExtended TSoftExtended::FromParts(std::uint64_t Significand, int Exponent)
{
    if (Significand == 0)
        return Zero(false);
    const int Shift = std::countl_zero(Significand);
    return Pack(false, Exponent + 63 - Shift, TWide{Significand << Shift} << 64);
}

TSoftExtended TSoftExtended::QuietNan(TSoftExtended A)
{
    return FromWords(A.FSignExponent, A.FSignificand | QuietBit);
}

// The x87 unit's default NaN, the "real indefinite".
TSoftExtended TSoftExtended::InvalidResult()
{
    RaiseSoftFault(InvalidFault);
    return FromBits(SignBit | ExponentMask, IntegerBit | QuietBit);
}

TSoftExtended TSoftExtended::PropagateNan(TSoftExtended A, TSoftExtended B)
{
    if (A.IsSignalling() || B.IsSignalling())
        RaiseSoftFault(InvalidFault);
    if (!B.IsNan())
        return QuietNan(A);
    if (!A.IsNan())
        return QuietNan(B);
    if (A.FSignificand != B.FSignificand)
        return QuietNan(A.FSignificand > B.FSignificand ? A : B);
    return QuietNan(A.IsNegative() ? B : A);
}

TSoftExtended TSoftExtended::AddSpecial(TSoftExtended A, TSoftExtended B, bool NegativeB)
{
    if (A.IsNan() || B.IsNan())
        return PropagateNan(A, B);
    const TSoftExtended Right = NegativeB == B.IsNegative() ? B : -B;
    if (A.IsInfinite()) {
        if (Right.IsInfinite() && Right.IsNegative() != A.IsNegative())
            return InvalidResult();
        return A;
    }
    if (Right.IsInfinite())
        return Right;
    if (Right.IsZero())
        return A.IsZero() ? Zero(A.IsNegative() && Right.IsNegative()) : A;
    if (A.IsZero())
        return Right;
    return AddMagnitudes(A.Unpack(), Right.Unpack());
}

TSoftExtended TSoftExtended::AddDoubleSpecial(TSoftExtended A, double B)
{
    return A + TSoftExtended(B);
}

TSoftExtended TSoftExtended::MultiplyDoubleSpecial(TSoftExtended A, double B)
{
    return A * TSoftExtended(B);
}

TSoftExtended TSoftExtended::MultiplyThenAddSpecial(TSoftExtended A, double B, double C)
{
    return A * B + C;
}

std::uint64_t TSoftExtended::FarFraction(std::uint64_t Significand, int Distance)
{
    // From 128 places on only the sticky bit is left; below, the shift of the sticky test, by
    // 128 − Distance, is split so that it stays defined at 64.
    if (Distance >= 128)
        return 1;
    return (Significand >> (Distance - 64)) | (((Significand << 1) << (127 - Distance)) != 0);
}

TSoftExtended TSoftExtended::MultiplySpecial(TSoftExtended A, TSoftExtended B)
{
    if (A.IsNan() || B.IsNan())
        return PropagateNan(A, B);
    const bool Negative = A.IsNegative() != B.IsNegative();
    if (A.IsInfinite() || B.IsInfinite()) {
        if (A.IsZero() || B.IsZero())
            return InvalidResult();
        return Infinity(Negative);
    }
    if (A.IsZero() || B.IsZero())
        return Zero(Negative);
    return MultiplyMagnitudes(Negative, A.Unpack(), B.Unpack());
}

TSoftExtended TSoftExtended::DivideSpecial(TSoftExtended A, TSoftExtended B)
{
    if (A.IsNan() || B.IsNan())
        return PropagateNan(A, B);
    const bool Negative = A.IsNegative() != B.IsNegative();
    if (A.IsInfinite())
        return B.IsInfinite() ? InvalidResult() : Infinity(Negative);
    if (B.IsInfinite())
        return Zero(Negative);
    if (B.IsZero()) {
        if (A.IsZero())
            return InvalidResult();
        RaiseSoftFault(ZeroDivideFault);
        return Infinity(Negative);
    }
    if (A.IsZero())
        return Zero(Negative);
    return DivideMagnitudes(Negative, A.Unpack(), B.Unpack());
}

TSoftExtended::TOrder TSoftExtended::CompareNan(TSoftExtended A, TSoftExtended B, bool Signalling)
{
    if (Signalling || A.IsSignalling() || B.IsSignalling())
        RaiseSoftFault(InvalidFault);
    return TOrder::Unordered;
}

std::int64_t TSoftExtended::RoundToInt64Special() const
{
    constexpr std::int64_t Indefinite = std::numeric_limits<std::int64_t>::min();
    if (ExponentField() == ExponentMask) {
        RaiseSoftFault(InvalidFault);
        return Indefinite;
    }
    if (IsZero())
        return 0;
    const TUnpacked Value = Unpack();
    // From 2^63 on only -2^63 itself fits.
    const std::uint64_t Magnitude =
        Value.Exponent >= 64 ? 0 : RoundedHigh(ShiftRightSticky(TWide{Value.Significand} << 64, 63 - Value.Exponent));
    const std::uint64_t Limit = std::uint64_t{1} << 63;
    if (Value.Exponent >= 64 || Magnitude > Limit || (Magnitude == Limit && !Value.Negative)) {
        RaiseSoftFault(InvalidFault);
        return Indefinite;
    }
    return static_cast<std::int64_t>(Value.Negative ? 0 - Magnitude : Magnitude);
}

namespace {

struct TRootRemainder {
    std::uint64_t Root;
    TWide Remainder;
};

// ⌊√Radicand⌋ and Radicand less its square, for a radicand in [2^126, 2^128), in two halves
// (Zimmermann's Karatsuba square root): the upper 32 bits of the root are the integer root S of
// the upper word, whose remainder R divided by 2S gives the lower 32 bits, at most one too large;
// the remainders decide exactly.
TRootRemainder SquareRootRemainder(TWide Radicand)
{
    const auto Top = static_cast<std::uint64_t>(Radicand >> 64);
    const auto Low = static_cast<std::uint64_t>(Radicand);
    // S from the double square root, correctly rounded on every machine. The upper word is halved
    // to convert as a signed integer, the cheap conversion; halving and rounding move it by at
    // most 2^10 + 1, its root by less than 2^-22, half a unit of the double root there, so that
    // the rounded root is never below an integer root: only a root rounded up to the next integer
    // needs correcting. The bound keeps S² below 2^64 where a top near 2^64 rounds up to 2^32.
    auto Upper = std::min<std::uint64_t>(
        static_cast<std::uint64_t>(static_cast<std::int64_t>(std::sqrt(static_cast<double>(static_cast<std::int64_t>(Top >> 1)) * 2))),
        0xFFFFFFFF);
    if (Upper * Upper > Top)
        --Upper;

    // (R × 2^32 + the next 32 bits) ÷ 2S, computed halved so that the dividend fits 64 bits
    // (R ≤ 2S < 2^33); a digit of 2^32 is one too large, since the root stays below 2^64.
    const std::uint64_t Next = Low >> 32;
    const std::uint64_t Dividend = ((Top - Upper * Upper) << 31) | (Next >> 1);
    std::uint64_t Digit = Dividend / Upper;
    if (Digit >> 32 != 0)
        Digit = (std::uint64_t{1} << 32) - 1;
    const std::uint64_t Rest = Dividend - Digit * Upper;
    std::uint64_t Root = (Upper << 32) + Digit;
    TWide Remainder = ((TWide{2 * Rest + (Next & 1)} << 32) | (Low & 0xFFFFFFFF)) - TWide{Digit} * Digit;
    if (static_cast<std::uint64_t>(Remainder >> 127) != 0) {
        Remainder += (TWide{Root} << 1) - 1;
        --Root;
    }
    return {Root, Remainder};
}

} // namespace

TSoftExtended Sqrt(TSoftExtended A)
{
    if (A.IsNan()) {
        if (A.IsSignalling())
            RaiseSoftFault(InvalidFault);
        return TSoftExtended::QuietNan(A);
    }
    if (A.IsZero())
        return A;
    if (A.IsNegative())
        return TSoftExtended::InvalidResult();
    if (A.IsInfinite())
        return A;

    // Significand × 2^Shift with an even power left over, so its root is an integer root times a
    // power of two; the radicand then lies in [2^126, 2^128) and its root in [2^63, 2^64).
    const TUnpacked Value = A.Unpack();
    const int Shift = (Value.Exponent & 1) ? 64 : 63;
    const TWide Radicand = TWide{Value.Significand} << Shift;
    const auto [Root, Remainder] = SquareRootRemainder(Radicand);
    // The root lies above Root + 1/2 exactly when Remainder > Root, since (Root + 1/2)² is
    // Root² + Root + 1/4; it is never exactly halfway. The low word tells Pack which side it is on.
    const std::uint64_t Low = Remainder > Root ? (Half | 1) : (Remainder != 0 ? 1 : 0);
    return TSoftExtended::Pack(false, (Value.Exponent - 63 - Shift) / 2 + 63, (TWide{Root} << 64) | Low);
}

} // namespace RunTime
