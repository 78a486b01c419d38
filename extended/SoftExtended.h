// IEEE 754 double-extended arithmetic in software, bit for bit as the x87 unit computes it in its
// default mode (64-bit precision, nearest with ties to even, every exception masked), for the
// machines whose long double is another format. The encoding is the x87 one: a sign bit and a
// 15-bit biased exponent above a 64-bit significand with an explicit integer bit. Only canonical
// encodings are ever produced, so normal operands are recognised from the exponent alone and take
// a short path; zeros, subnormals, infinities and NaNs take the general one. Faults go to the
// sticky flags of SoftFaults.h where the x87 unit would set its own.
#pragma once

#include "extended/NanEncoding.h"
#include "extended/SoftFaults.h"
#include "extended/Wide128.h"

#include <bit>
#include <concepts>
#include <cstdint>
#include <type_traits>

namespace RunTime {

namespace SoftExtendedKernel {

using TWide = TWide128;

inline constexpr int ExponentBias = 16383;
inline constexpr int MinNormalExponent = 1 - ExponentBias;
inline constexpr int MaxExponent = ExponentBias;
inline constexpr std::uint16_t ExponentMask = 0x7FFF;
inline constexpr std::uint16_t SignBit = 0x8000;
inline constexpr std::uint64_t IntegerBit = std::uint64_t{1} << 63;
inline constexpr std::uint64_t QuietBit = std::uint64_t{1} << 62;
inline constexpr std::uint64_t Half = std::uint64_t{1} << 63;

// A finite non-zero value as Significand × 2^(Exponent − 63), the significand normalised even for
// a subnormal, so that the exponent may lie below the format's range.
struct TUnpacked {
    bool Negative;
    int Exponent;
    std::uint64_t Significand;
};

// Value ÷ 2^Shift with every bit shifted out ORed into the lowest bit, which keeps exactly the
// information rounding needs: whether anything below the kept bits was non-zero.
inline TWide ShiftRightSticky(TWide Value, int Shift)
{
    if (Shift <= 0)
        return Value;
    if (Shift >= 128)
        return Value != 0;
    return (Value >> Shift) | ((Value << (128 - Shift)) != 0);
}

// The upper 64 bits of Value rounded to nearest, ties to even, on the lower 64. The result can be
// 2^64, which wraps to 0; the callers that can reach it test for that. Low + Half − 1 + (High & 1)
// carries exactly when Low lies above the half or on it with High odd. The plain comparison,
// Low > Half || (Low == Half && High odd), branches on bits that are as good as random: a typed
// N = 65536's work outside Qt took 7.9–8.1 ms with it and takes 5.6–5.8 ms this way (bench_circle
// BM_TypedNWithoutQt/65536, software type), some 40 %. SoftExtendedHardCases' tie rows
// (AddTieToEvenStays, MulTieToEvenRoundsUp, ToDoubleTieRoundsUp and the rest) catch a wrong carry.
inline std::uint64_t RoundedHigh(std::uint64_t High, std::uint64_t Low)
{
    std::uint64_t Ignored;
    const bool RoundUp = __builtin_add_overflow(Low, Half - 1 + (High & 1), &Ignored);
    return High + RoundUp;
}
inline std::uint64_t RoundedHigh(TWide Value)
{
    return RoundedHigh(static_cast<std::uint64_t>(Value >> 64), static_cast<std::uint64_t>(Value));
}

inline constexpr std::uint64_t DoubleInfinity = 0x7FF0000000000000;
inline constexpr std::uint64_t DoubleQuietBit = std::uint64_t{1} << 51;

// The x87 significand of a NaN double's fraction (not 0): a quiet NaN of the encoding becomes a
// quiet one here and a signalling one signalling, the payload below the flag kept. The x87 flag
// sits over the double's top fraction bit, which the second encoding reads the other way.
template <TNanEncoding Encoding>
constexpr std::uint64_t NanSignificandFromDouble(std::uint64_t Fraction)
{
    const std::uint64_t Flip = Encoding == TNanEncoding::QuietBitClear ? DoubleQuietBit : 0;
    return IntegerBit | ((Fraction ^ Flip) << 11);
}

// The double fraction of a quiet x87 NaN, a quiet NaN of the encoding with the top of the payload.
// Where that leaves no bit set, which would read as an infinity, it is the fraction that machines
// of the second encoding give their own default NaN.
template <TNanEncoding Encoding>
constexpr std::uint64_t DoubleFractionFromQuietNan(std::uint64_t Significand)
{
    const std::uint64_t Fraction = (Significand & ~IntegerBit) >> 11;
    if constexpr (Encoding == TNanEncoding::QuietBitSet) {
        return Fraction;
    } else {
        const std::uint64_t Payload = Fraction & ~DoubleQuietBit;
        return Payload != 0 ? Payload : DoubleQuietBit - 1;
    }
}

// A double whose exponent field is neither 0 nor all ones, and its value unpacked: every such
// double is a normal number of the extended format too.
inline bool IsNormalDouble(std::uint64_t Bits)
{
    return ((Bits >> 52) & 0x7FF) - 1 < 0x7FE;
}
inline TUnpacked UnpackNormalDouble(std::uint64_t Bits)
{
    return {(Bits >> 63) != 0, static_cast<int>((Bits >> 52) & 0x7FF) - 1023, IntegerBit | (Bits << 11)};
}

// The bits of |Significand × 2^(Exponent − 63)| as a double of that exponent. Adding the rounded
// significand with its integer bit to the exponent field less one lets a rounding carry step the
// exponent, up to the infinity's field.
inline std::uint64_t NormalDoubleMagnitude(int Exponent, std::uint64_t Significand)
{
    return (static_cast<std::uint64_t>(Exponent + 1022) << 52) + RoundedHigh(Significand >> 11, Significand << 53);
}

} // namespace SoftExtendedKernel

class TSoftExtended {
public:
    constexpr TSoftExtended() = default;
    // The machine's doubles, whose NaNs are of PlatformNanEncoding.
    TSoftExtended(double Value) : TSoftExtended(FromDouble<PlatformNanEncoding>(Value)) {}

    // Every integer type converts exactly: 64 significand bits hold any 64-bit integer.
    template <std::integral T>
        requires(!std::same_as<T, bool>)
    TSoftExtended(T Value)
    {
        if constexpr (std::is_signed_v<T>) {
            const auto Magnitude = Value < 0 ? 0 - static_cast<std::uint64_t>(Value) : static_cast<std::uint64_t>(Value);
            *this = FromMagnitude(Value < 0, Magnitude);
        } else {
            *this = FromMagnitude(false, Value);
        }
    }

    // long double is another format on most machines; a value of it would pass through double
    // and lose bits unnoticed.
    TSoftExtended(long double) = delete;

    explicit operator double() const;

    // Exact for every double; a NaN is read in Encoding, a signalling one an invalid operation.
    template <TNanEncoding Encoding>
    static TSoftExtended FromDouble(double Value);
    // Significand × 2^Exponent, rounded once if it lies outside the format.
    static TSoftExtended FromParts(std::uint64_t Significand, int Exponent);
    // The raw x87 encoding; every operation expects a canonical one (the integer bit set exactly
    // when the exponent field is not 0).
    static constexpr TSoftExtended FromBits(std::uint16_t SignExponent, std::uint64_t Significand)
    {
        TSoftExtended Result;
        Result.FSignExponent = SignExponent;
        Result.FSignificand = Significand;
        return Result;
    }
    constexpr std::uint16_t SignExponentBits() const { return static_cast<std::uint16_t>(FSignExponent); }
    constexpr std::uint64_t SignificandBits() const { return FSignificand; }

    constexpr bool IsNan() const
    {
        return (FSignExponent & SoftExtendedKernel::ExponentMask) == SoftExtendedKernel::ExponentMask &&
               FSignificand != SoftExtendedKernel::IntegerBit;
    }

    // Like the x87 unit's integer store: nearest with ties to even, and for a NaN or a value outside
    // the 64-bit range the integer indefinite INT64_MIN with an invalid operation.
    std::int64_t RoundToInt64() const
    {
        using namespace SoftExtendedKernel;
        const int Exponent = ExponentField() - ExponentBias;
        // From 1/2 to below 2^63 the shifted-out bits are all zeros below the low word.
        if (IsNormal() && Exponent >= -1 && Exponent < 63) [[likely]] {
            const std::uint64_t Magnitude = RoundedHigh((TWide{FSignificand} << 64) >> (63 - Exponent));
            if (Magnitude < IntegerBit) [[likely]]
                return static_cast<std::int64_t>(IsNegative() ? 0 - Magnitude : Magnitude);
        }
        return RoundToInt64Special();
    }

    // With a double second operand, which a normal double enters unpacked, with no conversion
    // first; any other double is converted, which raises its faults, and takes the general
    // operation. Only a double itself selects these, so an integer still converts exactly. The
    // centroid's edges take them: its 65536-gon took 2.36–2.39 ms with each double converted and
    // takes 2.15 ms so (bench_geometry BM_PolygonCentroid/65536), a typed N = 65536's work outside
    // Qt 5.07–5.10 ms and 4.85–4.87 ms (bench_circle BM_TypedNWithoutQt/65536), about 4 %.
    // SoftExtendedDoubleOperandCases and SoftExtendedRandom.TakesADoubleOperandAsTheX87UnitDoes
    // catch a fault of either path.
    template <std::same_as<double> TDouble>
    friend TSoftExtended operator+(TSoftExtended A, TDouble B)
    {
        return AddDouble(A, B);
    }
    template <std::same_as<double> TDouble>
    friend TSoftExtended operator*(TSoftExtended A, TDouble B)
    {
        const auto Bits = std::bit_cast<std::uint64_t>(B);
        if (A.IsNormal() && SoftExtendedKernel::IsNormalDouble(Bits)) [[likely]] {
            const SoftExtendedKernel::TUnpacked Right = SoftExtendedKernel::UnpackNormalDouble(Bits);
            return MultiplyMagnitudes(A.IsNegative() != Right.Negative, A.UnpackNormal(), Right);
        }
        return MultiplyDoubleSpecial(A, B);
    }

    friend TSoftExtended operator+(TSoftExtended A, TSoftExtended B) { return AddSigned(A, B, B.IsNegative()); }
    friend TSoftExtended operator-(TSoftExtended A, TSoftExtended B) { return AddSigned(A, B, !B.IsNegative()); }
    friend TSoftExtended operator*(TSoftExtended A, TSoftExtended B);
    friend TSoftExtended operator/(TSoftExtended A, TSoftExtended B);
    friend constexpr TSoftExtended operator-(TSoftExtended A)
    {
        A.FSignExponent ^= SoftExtendedKernel::SignBit;
        return A;
    }
    TSoftExtended& operator+=(TSoftExtended B) { return *this = *this + B; }
    TSoftExtended& operator-=(TSoftExtended B) { return *this = *this - B; }
    TSoftExtended& operator*=(TSoftExtended B) { return *this = *this * B; }
    TSoftExtended& operator/=(TSoftExtended B) { return *this = *this / B; }

    // == and != are quiet comparisons (fucomi): only a signalling NaN is an invalid operation. The
    // ordered ones are what g++ emits for long double (fcomi): any NaN is an invalid operation.
    friend bool operator==(TSoftExtended A, TSoftExtended B) { return Compare(A, B, false) == TOrder::Equal; }
    friend bool operator<(TSoftExtended A, TSoftExtended B) { return Compare(A, B, true) == TOrder::Less; }
    friend bool operator>(TSoftExtended A, TSoftExtended B) { return Compare(B, A, true) == TOrder::Less; }
    friend bool operator<=(TSoftExtended A, TSoftExtended B)
    {
        const TOrder Order = Compare(A, B, true);
        return Order == TOrder::Less || Order == TOrder::Equal;
    }
    friend bool operator>=(TSoftExtended A, TSoftExtended B) { return B <= A; }

    friend TSoftExtended Sqrt(TSoftExtended A);
    friend TSoftExtended MultiplyThenAdd(TSoftExtended A, TSoftExtended B, TSoftExtended C);
    template <std::same_as<double> TDouble>
    friend TSoftExtended MultiplyThenAdd(TSoftExtended A, TDouble B, TDouble C);

private:
    enum class TOrder { Less, Equal, Greater, Unordered };

    // In whole words: 16-bit arithmetic would merge into the registers' old contents, a wait on
    // every operation's path.
    constexpr int ExponentField() const { return static_cast<int>(FSignExponent & SoftExtendedKernel::ExponentMask); }
    constexpr bool IsNegative() const { return (FSignExponent & SoftExtendedKernel::SignBit) != 0; }
    // An exponent field from 1 to 0x7FFE: a normal number, whose integer bit is set.
    constexpr bool IsNormal() const
    {
        return static_cast<unsigned>(ExponentField() - 1) < SoftExtendedKernel::ExponentMask - 1u;
    }
    constexpr bool IsZero() const { return ExponentField() == 0 && FSignificand == 0; }
    constexpr bool IsInfinite() const
    {
        return ExponentField() == SoftExtendedKernel::ExponentMask && FSignificand == SoftExtendedKernel::IntegerBit;
    }
    constexpr bool IsSignalling() const { return IsNan() && (FSignificand & SoftExtendedKernel::QuietBit) == 0; }

    // FromBits with the sign and exponent already in a word.
    static constexpr TSoftExtended FromWords(std::uint64_t SignExponent, std::uint64_t Significand)
    {
        TSoftExtended Result;
        Result.FSignExponent = SignExponent;
        Result.FSignificand = Significand;
        return Result;
    }
    static constexpr TSoftExtended Zero(bool Negative) { return FromBits(Negative ? SoftExtendedKernel::SignBit : 0, 0); }
    static constexpr TSoftExtended Infinity(bool Negative)
    {
        return FromBits(static_cast<std::uint16_t>((Negative ? SoftExtendedKernel::SignBit : 0) | SoftExtendedKernel::ExponentMask),
                        SoftExtendedKernel::IntegerBit);
    }

    SoftExtendedKernel::TUnpacked UnpackNormal() const
    {
        return {IsNegative(), ExponentField() - SoftExtendedKernel::ExponentBias, FSignificand};
    }
    SoftExtendedKernel::TUnpacked Unpack() const;

    // One test for the common case of a rounding: a normal exponent and no carry out of the word.
    static bool RoundsToNormal(int Exponent, std::uint64_t RoundedSignificand)
    {
        using namespace SoftExtendedKernel;
        return static_cast<unsigned>(Exponent - MinNormalExponent) <= MaxExponent - MinNormalExponent && RoundedSignificand != 0;
    }

    // Significand × 2^(Exponent − 127) with bit 127 of Significand set, rounded to the format.
    static TSoftExtended Pack(bool Negative, int Exponent, SoftExtendedKernel::TWide Significand)
    {
        using namespace SoftExtendedKernel;
        const std::uint64_t High = RoundedHigh(Significand);
        if (RoundsToNormal(Exponent, High)) [[likely]]
            return FromWords((std::uint64_t{Negative} << 15) | static_cast<unsigned>(Exponent + ExponentBias), High);
        return PackSpecial(Negative, Exponent, Significand);
    }
    // Pack for a carry, an overflow or a subnormal result.
    static TSoftExtended PackSpecial(bool Negative, int Exponent, SoftExtendedKernel::TWide Significand);
    std::int64_t RoundToInt64Special() const;
    static double ToDoubleSpecial(TSoftExtended Extended);
    // A zero, subnormal, infinite or NaN double.
    template <TNanEncoding Encoding>
    static TSoftExtended FromSpecialDouble(double Value);
    static TSoftExtended Overflowed(bool Negative);
    static TSoftExtended FromMagnitude(bool Negative, std::uint64_t Magnitude)
    {
        using namespace SoftExtendedKernel;
        if (Magnitude == 0)
            return Zero(false);
        const int Shift = std::countl_zero(Magnitude);
        return FromWords((std::uint64_t{Negative} << 15) | static_cast<unsigned>(63 - Shift + ExponentBias), Magnitude << Shift);
    }

    static TSoftExtended AddMagnitudes(SoftExtendedKernel::TUnpacked A, SoftExtendedKernel::TUnpacked B)
    {
        // Ordered by exponent alone; equal exponents may leave a negative difference, which
        // AddAligned turns round.
        const bool Swap = A.Exponent < B.Exponent;
        const int Distance = Swap ? B.Exponent - A.Exponent : A.Exponent - B.Exponent;
        const std::uint64_t Small = Swap ? A.Significand : B.Significand;
        const bool Unlike = A.Negative != B.Negative;
        const bool LargeNegative = Swap ? B.Negative : A.Negative;
        // The bits shifted out stand at the top of the second word; a shift by 64 would be
        // undefined, so the first place is shifted apart.
        std::uint64_t Whole = 0;
        std::uint64_t Fraction;
        if (Distance < 64) [[likely]] {
            Whole = Small >> Distance;
            Fraction = (Small << 1) << (63 - Distance);
        } else {
            Fraction = FarFraction(Small, Distance);
        }
        return AddAligned(LargeNegative, Swap ? B.Exponent : A.Exponent, Swap ? B.Significand : A.Significand, Unlike, Whole, Fraction);
    }

    // The larger operand plus or minus Whole + Fraction / 2^64 units of its last place (Whole
    // below 2^64, and below the larger significand where the exponents differ).
    static TSoftExtended AddAligned(bool Negative, int Exponent, std::uint64_t Significand, bool Unlike, std::uint64_t Whole,
                                    std::uint64_t Fraction)
    {
        using namespace SoftExtendedKernel;
        if (!Unlike) {
            // A carry shifts the sum one place right, its last bit joining the fraction.
            std::uint64_t Sum;
            const bool Carry = __builtin_add_overflow(Significand, Whole, &Sum);
            std::uint64_t High = Sum;
            std::uint64_t Low = Fraction;
            // Nothing is lost: only a distance below 64 gives Whole, and with it the carry, and
            // then the fraction is the smaller significand shifted left, its last bit 0.
            if (Carry) {
                High = (Sum >> 1) | Half;
                Low = (Sum << 63) | (Fraction >> 1);
            }
            return Pack(Negative, Exponent + Carry, (TWide{High} << 64) | Low);
        }
        // Two words, the fraction borrowing from the whole units; only equal exponents can
        // borrow out of the top, and then the fraction is 0 and the negated difference exact.
        const std::uint64_t Low = 0 - Fraction;
        std::uint64_t High;
        const bool Below = __builtin_sub_overflow(Significand, Whole + (Fraction != 0), &High);
        High = Below ? 0 - High : High;
        // Only a distance of 0 or 1 cancels the whole top word.
        if (High == 0) [[unlikely]]
            return Low == 0 ? Zero(false) : Pack(Negative != Below, Exponent - 64, TWide{Low} << 64);
        const int Lead = std::countl_zero(High);
        const std::uint64_t Top = (High << Lead) | ((Low >> 1) >> (63 - Lead));
        return Pack(Negative != Below, Exponent - Lead, (TWide{Top} << 64) | (Low << Lead));
    }

    // The fraction of a significand 64 or more places below the larger one's last place.
    static std::uint64_t FarFraction(std::uint64_t Significand, int Distance);

    // A + B with B's sign replaced by NegativeB, which makes subtraction the same operation.
    static TSoftExtended AddSigned(TSoftExtended A, TSoftExtended B, bool NegativeB)
    {
        if (A.IsNormal() && B.IsNormal()) [[likely]] {
            SoftExtendedKernel::TUnpacked Right = B.UnpackNormal();
            Right.Negative = NegativeB;
            return AddMagnitudes(A.UnpackNormal(), Right);
        }
        return AddSpecial(A, B, NegativeB);
    }
    static TSoftExtended AddSpecial(TSoftExtended A, TSoftExtended B, bool NegativeB);
    static TSoftExtended AddDouble(TSoftExtended A, double B)
    {
        const auto Bits = std::bit_cast<std::uint64_t>(B);
        if (A.IsNormal() && SoftExtendedKernel::IsNormalDouble(Bits)) [[likely]]
            return AddMagnitudes(A.UnpackNormal(), SoftExtendedKernel::UnpackNormalDouble(Bits));
        return AddDoubleSpecial(A, B);
    }
    static TSoftExtended AddDoubleSpecial(TSoftExtended A, double B);
    static TSoftExtended MultiplyDoubleSpecial(TSoftExtended A, double B);
    static TSoftExtended MultiplyThenAddSpecial(TSoftExtended A, double B, double C);

    // The product of two significands as Pack takes it, with its exponent.
    struct TProduct {
        int Exponent;
        SoftExtendedKernel::TWide Significand;
    };
    static TProduct MultiplySignificands(SoftExtendedKernel::TUnpacked A, SoftExtendedKernel::TUnpacked B)
    {
        using namespace SoftExtendedKernel;
        const TWide Product = TWide{A.Significand} * B.Significand;
        const bool Top = static_cast<std::uint64_t>(Product >> 64) >> 63;
        return {A.Exponent + B.Exponent + Top, Top ? Product : Product << 1};
    }
    static TSoftExtended MultiplyMagnitudes(bool Negative, SoftExtendedKernel::TUnpacked A, SoftExtendedKernel::TUnpacked B)
    {
        const TProduct Product = MultiplySignificands(A, B);
        return Pack(Negative, Product.Exponent, Product.Significand);
    }
    static TSoftExtended MultiplySpecial(TSoftExtended A, TSoftExtended B);

    static TSoftExtended DivideMagnitudes(bool Negative, SoftExtendedKernel::TUnpacked A, SoftExtendedKernel::TUnpacked B)
    {
        using namespace SoftExtendedKernel;
        // The quotient of two significands lies in (1/2, 2): a leading 1 where A ≥ B, then 64
        // bits from the remainder below B, from a two-word dividend whose quotient fits one word.
        // A remainder below B is known from its low word, the high word of the dividend less the
        // product being 0. Past those bits only the remainder's fraction of B is left, and the
        // rounding needs no more of it than its side of one half, which Remainder against
        // B − Remainder gives, and whether it is 0. It is never one half: 2^65 × A = (2q + 1) × B
        // has no solution with B below 2^64.
        const bool First = A.Significand >= B.Significand;
        const std::uint64_t Rest = A.Significand - (First ? B.Significand : 0);
        const auto Quotient = static_cast<std::uint64_t>((TWide{Rest} << 64) / B.Significand);
        const std::uint64_t Remainder = 0 - Quotient * B.Significand;
        const std::uint64_t Tail = (std::uint64_t{Remainder > B.Significand - Remainder} << 63) | (Remainder != 0);
        // With the leading 1 the quotient's last bit is the rounding's half, and the fraction below
        // it counts only as sticky.
        const std::uint64_t High = First ? Half | (Quotient >> 1) : Quotient;
        const std::uint64_t Low = First ? (Quotient << 63) | (Remainder != 0) : Tail;
        return Pack(Negative, A.Exponent - B.Exponent - 1 + First, (TWide{High} << 64) | Low);
    }
    static TSoftExtended DivideSpecial(TSoftExtended A, TSoftExtended B);

    // The x87 choice among NaN operands: the larger significand, the positive one of two equal ones,
    // made quiet; a signalling one is an invalid operation.
    static TSoftExtended PropagateNan(TSoftExtended A, TSoftExtended B);
    static TSoftExtended QuietNan(TSoftExtended A);
    static TSoftExtended InvalidResult();

    static TOrder Compare(TSoftExtended A, TSoftExtended B, bool Signalling)
    {
        if (A.IsNan() || B.IsNan()) [[unlikely]]
            return CompareNan(A, B, Signalling);
        if (A.IsZero() && B.IsZero())
            return TOrder::Equal;
        if (A.IsNegative() != B.IsNegative())
            return A.IsNegative() ? TOrder::Less : TOrder::Greater;
        // Canonical encodings of one sign order as their exponent field, then their significand.
        if (A.FSignExponent == B.FSignExponent && A.FSignificand == B.FSignificand)
            return TOrder::Equal;
        const bool MagnitudeLess = A.ExponentField() != B.ExponentField() ? A.ExponentField() < B.ExponentField()
                                                                          : A.FSignificand < B.FSignificand;
        return MagnitudeLess != A.IsNegative() ? TOrder::Less : TOrder::Greater;
    }
    static TOrder CompareNan(TSoftExtended A, TSoftExtended B, bool Signalling);

    std::uint64_t FSignificand = 0;
    // A whole word for the 16 bits: a value passes in two registers, and a 16-bit store into
    // the second leaves the next full-word load waiting, unforwarded (bench_extended HornerChain,
    // a chain of MultiplyThenAdd: 8.6 µs with a 16-bit member, 5.9 µs with the word; a typed
    // N = 65536 displayed, bench_display BM_TypedN/65536, software type: 8.85–9.98 ms with the
    // member, 8.70–8.87 ms with the word). The SoftExtendedHardCases rows with a negative or a
    // subnormal result catch a sign or an exponent written to the wrong place of the word.
    std::uint64_t FSignExponent = 0;
};

inline constexpr TSoftExtended Abs(TSoftExtended A)
{
    return TSoftExtended::FromBits(A.SignExponentBits() & SoftExtendedKernel::ExponentMask, A.SignificandBits());
}

// Correctly rounded, like the x87 unit's fsqrt; the square root of -0 is -0.
TSoftExtended Sqrt(TSoftExtended A);

inline TSoftExtended operator*(TSoftExtended A, TSoftExtended B)
{
    if (A.IsNormal() && B.IsNormal()) [[likely]]
        return TSoftExtended::MultiplyMagnitudes(A.IsNegative() != B.IsNegative(), A.UnpackNormal(), B.UnpackNormal());
    return TSoftExtended::MultiplySpecial(A, B);
}

// A × B + C rounded twice, bit for bit as the two operations: a normal product passes to the
// addition unpacked, and any other case takes the two operations themselves, which raise its
// faults (the product's fast path raises none). The centroid's moments and the sine's and
// cosine's Horner steps take it: a typed N = 65536's work outside Qt took 5.65–5.87 ms with the two
// operations and takes 5.49–5.60 ms this way (bench_circle BM_TypedNWithoutQt/65536, software
// type, alternated), about 3 %. SoftExtendedRandom.MultipliesThenAddsAsTheX87UnitDoes catches a
// fault of the short path, its addends chosen to cancel the product or to leave a tie.
inline TSoftExtended MultiplyThenAdd(TSoftExtended A, TSoftExtended B, TSoftExtended C)
{
    using namespace SoftExtendedKernel;
    if (A.IsNormal() && B.IsNormal() && C.IsNormal()) [[likely]] {
        const TSoftExtended::TProduct Product = TSoftExtended::MultiplySignificands(A.UnpackNormal(), B.UnpackNormal());
        const std::uint64_t High = RoundedHigh(Product.Significand);
        if (TSoftExtended::RoundsToNormal(Product.Exponent, High)) [[likely]]
            return TSoftExtended::AddMagnitudes({A.IsNegative() != B.IsNegative(), Product.Exponent, High}, C.UnpackNormal());
    }
    return A * B + C;
}

// The same with a double factor and addend, which enter unpacked where they are normal, as the
// operators with a double operand take theirs (SoftExtendedRandom.MultipliesThenAddsDoublesAsTheX87UnitDoes).
template <std::same_as<double> TDouble>
inline TSoftExtended MultiplyThenAdd(TSoftExtended A, TDouble B, TDouble C)
{
    using namespace SoftExtendedKernel;
    const auto FactorBits = std::bit_cast<std::uint64_t>(B);
    const auto AddendBits = std::bit_cast<std::uint64_t>(C);
    if (A.IsNormal() && IsNormalDouble(FactorBits) && IsNormalDouble(AddendBits)) [[likely]] {
        const TUnpacked Factor = UnpackNormalDouble(FactorBits);
        const TSoftExtended::TProduct Product = TSoftExtended::MultiplySignificands(A.UnpackNormal(), Factor);
        const std::uint64_t High = RoundedHigh(Product.Significand);
        if (TSoftExtended::RoundsToNormal(Product.Exponent, High)) [[likely]]
            return TSoftExtended::AddMagnitudes({A.IsNegative() != Factor.Negative, Product.Exponent, High},
                                                UnpackNormalDouble(AddendBits));
    }
    return TSoftExtended::MultiplyThenAddSpecial(A, B, C);
}

inline TSoftExtended operator/(TSoftExtended A, TSoftExtended B)
{
    if (A.IsNormal() && B.IsNormal()) [[likely]]
        return TSoftExtended::DivideMagnitudes(A.IsNegative() != B.IsNegative(), A.UnpackNormal(), B.UnpackNormal());
    return TSoftExtended::DivideSpecial(A, B);
}

template <TNanEncoding Encoding>
inline TSoftExtended TSoftExtended::FromDouble(double Value)
{
    using namespace SoftExtendedKernel;
    const auto Bits = std::bit_cast<std::uint64_t>(Value);
    const auto Field = static_cast<unsigned>(Bits >> 52) & 0x7FF;
    // The shift drops the sign and the exponent and leaves the fraction under the integer bit.
    if (Field - 1 < 0x7FE) [[likely]]
        return FromWords(((Bits >> 48) & SignBit) | (Field - 1023 + ExponentBias), IntegerBit | (Bits << 11));
    return FromSpecialDouble<Encoding>(Value);
}

inline TSoftExtended::operator double() const
{
    using namespace SoftExtendedKernel;
    const int Exponent = ExponentField() - ExponentBias;
    // One unsigned test for an exponent of the normal doubles, which also rules out every special.
    if (static_cast<unsigned>(Exponent + 1022) <= 2045) [[likely]] {
        const std::uint64_t Magnitude = NormalDoubleMagnitude(Exponent, FSignificand);
        if (Magnitude < DoubleInfinity) [[likely]]
            return std::bit_cast<double>((static_cast<std::uint64_t>(IsNegative()) << 63) | Magnitude);
    }
    return ToDoubleSpecial(*this);
}

} // namespace RunTime
