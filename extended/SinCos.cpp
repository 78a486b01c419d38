#include "extended/SinCos.h"

#include "extended/Rounding.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace RunTime {

namespace {

// Built on first use, so that SinCos serves static initialisers of other files too.
struct TConstants {
    TExtended One = TExtended(1);
    TExtended Half = ExtendedFromParts(1, -1);
    TExtended TwoPi = ExtendedFromParts(0xc90fdaa22168c235, -61);
    TExtended TwoOverPi = ExtendedFromParts(0xa2f9836e4e44152a, -64);

    // π/2 = HalfPiHigh - HalfPiMiddle - HalfPiLow to 186 bits (Cody and Waite). The first two
    // parts have 61 significant bits, so k × part is exact for the |k| ≤ 4 of the domain. An
    // extended angle comes within about 2^-70 of a multiple of π/2, so 64 correct bits of the
    // reduced angle need some 135 bits of π/2.
    TExtended HalfPiHigh = ExtendedFromParts(0x1921fb54442d1847, -60);
    TExtended HalfPiMiddle = ExtendedFromParts(0x19d9cceba3f91f19, -122);
    TExtended HalfPiLow = ExtendedFromParts(0xed6fdb1f77598339, -187);

    // Below 2^-32, x³/6 is under half an ulp of x and x²/2 under half an ulp of 1, so sin x
    // rounds to x and cos x to 1; returning x keeps the sign of a zero.
    TExtended Tiny = ExtendedFromParts(1, -32);

    // Veltkamp's constant 2^32 + 1 cuts a 64-bit significand into two 32-bit halves.
    TExtended Splitter = TExtended(std::uint64_t{0x100000001});

    // Taylor coefficients 1/n! rounded to extended, of z⁰ to z⁸ in sin r = r + r³ × S(z) and
    // cos r = 1 - z/2 + z² × C(z) with z = r². On |r| ≤ π/4 the first omitted terms, r²¹/21! and
    // r²²/22!, are below 2^-72 of the results.
    std::array<TExtended, 9> SinCoefficients{
        -ExtendedFromParts(0xaaaaaaaaaaaaaaab, -66), ExtendedFromParts(0x8888888888888889, -70),
        -ExtendedFromParts(0xd00d00d00d00d00d, -76), ExtendedFromParts(0xb8ef1d2ab6399c7d, -82),
        -ExtendedFromParts(0xd7322b3faa271c7f, -89), ExtendedFromParts(0xb092309d43684be5, -96),
        -ExtendedFromParts(0xd73f9f399dc0f88f, -104), ExtendedFromParts(0xca963b81856a5359, -112),
        -ExtendedFromParts(0x97a4da340a0ab926, -120)};
    std::array<TExtended, 9> CosCoefficients{
        ExtendedFromParts(0xaaaaaaaaaaaaaaab, -68), -ExtendedFromParts(0xb60b60b60b60b60b, -73),
        ExtendedFromParts(0xd00d00d00d00d00d, -79), -ExtendedFromParts(0x93f27dbbc4fae397, -85),
        ExtendedFromParts(0x8f76c77fc6c4bdaa, -92), -ExtendedFromParts(0xc9cba54603e4e906, -100),
        ExtendedFromParts(0xd73f9f399dc0f88f, -108), -ExtendedFromParts(0xb413c31dcbecbbde, -116),
        ExtendedFromParts(0xf2a15d201011283d, -125)};
};

const TConstants& Constants()
{
    static const TConstants Value;
    return Value;
}

struct TPolynomialPair {
    TExtended Sin;
    TExtended Cos;
};

// S(z) and C(z) by Horner's rule, a step of each in turn: the two chains are independent, and
// interleaved they overlap in the processor, where one after the other each waits on every step.
// SinCos now decides only the N-gon's few vertices that DoubleSinCos leaves open (1,673 of 65,537
// at N = 65536), so the gain is small: a typed N = 65536's work outside Qt took 5.57–5.76 ms one
// after the other and takes 5.49–5.60 ms interleaved (bench_circle BM_TypedNWithoutQt/65536,
// software type, alternated), about 1.5 %. SinCosAngleSets.WithinOneUlpOfTheQuadrupleReference
// catches coefficients of one chain stepped with the other's.
template <std::size_t Count>
TPolynomialPair HornerPair(const std::array<TExtended, Count>& SinCoefficients, const std::array<TExtended, Count>& CosCoefficients,
                           TExtended z)
{
    TPolynomialPair Sum{SinCoefficients[Count - 1], CosCoefficients[Count - 1]};
    for (std::size_t i = Count - 1; i-- > 0;) {
        Sum.Sin = MultiplyThenAdd(Sum.Sin, z, SinCoefficients[i]);
        Sum.Cos = MultiplyThenAdd(Sum.Cos, z, CosCoefficients[i]);
    }
    return Sum;
}

// The reduced angle r = x - Quadrant × π/2 as the unevaluated sum High + Low, |r| ≤ π/4 + ε.
struct TReducedAngle {
    TExtended High;
    TExtended Low;
    std::int32_t Quadrant;
};

TReducedAngle ReduceByHalfPi(TExtended x, const TConstants& C)
{
    const std::int32_t Quadrant = RoundToInt32(x * C.TwoOverPi);
    const TExtended k = TExtended(Quadrant);
    // Exact: k × HalfPiHigh is a multiple of 2^-60, and so of x's last place (2^-61 or finer
    // below 8), and the difference is no larger in magnitude than x.
    const TExtended Head = x - k * C.HalfPiHigh;
    const TExtended Middle = k * C.HalfPiMiddle;
    // Knuth's two-sum: High + Error is Head + Middle exactly, whichever of the two is larger.
    const TExtended High = Head + Middle;
    const TExtended MiddlePart = High - Head;
    const TExtended HeadPart = High - MiddlePart;
    const TExtended Error = (Head - HeadPart) + (Middle - MiddlePart);
    return {High, Error + k * C.HalfPiLow, Quadrant};
}

// r² as High + Low exactly (Dekker's product of the 32-bit halves): cos r needs r²/2 to more
// than the 64 bits that one extended holds.
struct TExactSquare {
    TExtended High;
    TExtended Low;
};

TExactSquare Square(TExtended r, const TConstants& C)
{
    const TExtended Scaled = C.Splitter * r;
    const TExtended Upper = Scaled - (Scaled - r);
    const TExtended Lower = r - Upper;
    const TExtended z = r * r;
    return {z, ((Upper * Upper - z) + (Upper * Lower + Upper * Lower)) + Lower * Lower};
}

} // namespace

TExtended TwoPi()
{
    return Constants().TwoPi;
}

TSinCos SinCos(TExtended x)
{
    const TConstants& C = Constants();
    if (!(x >= -C.TwoPi && x <= C.TwoPi)) {
        const TExtended NotANumber = (x - x) / (x - x);
        return {NotANumber, NotANumber};
    }
    if (-C.Tiny < x && x < C.Tiny)
        return {x, C.One};

    const TReducedAngle r = ReduceByHalfPi(x, C);
    const TExactSquare z = Square(r.High, C);
    // cos r = w + e + the rest, w being 1 - z/2 rounded and e its rounding error, which is exact
    // because 1 - w is. sin(High + Low) = High + High³ × S(z) + Low × (1 - z/2), the last term
    // being all of Low's effect that an ulp can see.
    const TExtended HalfZ = z.High * C.Half;
    const TExtended w = C.One - HalfZ;
    const TPolynomialPair Polynomials = HornerPair(C.SinCoefficients, C.CosCoefficients, z.High);
    const TExtended CosRest = (z.High * z.High * Polynomials.Cos - r.High * r.Low) - z.Low * C.Half;
    const TExtended Cos = w + (((C.One - w) - HalfZ) + CosRest);
    const TExtended Sin = r.High + (r.High * z.High * Polynomials.Sin + r.Low * w);

    return RotatedByQuadrant<TSinCos>(r.Quadrant, Sin, Cos);
}

} // namespace RunTime
