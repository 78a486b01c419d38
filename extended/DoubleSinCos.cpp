#include "extended/DoubleSinCos.h"

#include <array>
#include <bit>
#include <cfloat>
#include <cmath>
#include <cstddef>
#include <cstdint>

namespace RunTime {

namespace {

// The exact sums and products below need every double operation rounded to double; where doubles
// are evaluated wider (the x87 unit's excess precision), SinCos decides every result.
constexpr bool DoublesRoundEachOperation = FLT_EVAL_METHOD == 0;

// The unevaluated sum High + Low, |Low| at most half an ulp of High.
struct TDoublePair {
    double High;
    double Low;
};

// Knuth's and Dekker's error-free forms: the rounded result and its exact error.
TDoublePair FastTwoSum(double Larger, double Smaller)
{
    const double Sum = Larger + Smaller;
    return {Sum, Smaller - (Sum - Larger)};
}

TDoublePair TwoSum(double a, double b)
{
    const double Sum = a + b;
    const double bPart = Sum - a;
    return {Sum, (a - (Sum - bPart)) + (b - bPart)};
}

// A double with Veltkamp's halves of at most 26 bits, whose products with each other are exact;
// split once, a factor serves several products.
struct TSplit {
    double Value;
    double High;
    double Low;
};

TSplit Split(double a)
{
    const double Scaled = 134217729.0 * a; // 2^27 + 1
    const double High = Scaled - (Scaled - a);
    return {a, High, a - High};
}

TDoublePair TwoProduct(const TSplit& a, const TSplit& b)
{
    const double Product = a.Value * b.Value;
    return {Product, ((a.High * b.High - Product) + a.High * b.Low + a.Low * b.High) + a.Low * b.Low};
}

// |x| up to this double below 2π stays inside SinCos's domain; the next double is outside it.
constexpr double DomainEnd = 0x1.921fb54442d18p+2;
// Below this the reduced angle (or the angle) takes SinCos: it is reached only beside a multiple of
// π/2, where the reduction would need more of π's bits.
constexpr double Smallest = 0x1p-20;

constexpr double TwoOverPi = 0x1.45f306dc9c883p-1;
// π/2 = HalfPi1 + HalfPi2 + HalfPi3 to 2^-150: the first two of 48 bits, so that k × part is exact
// for the |k| ≤ 4 of the domain, and x - k × HalfPi1 is exact too, being no larger than x's binade.
constexpr double HalfPi1 = 0x1.921fb54442d00p+0;
constexpr double HalfPi2 = 0x1.8469898cc5160p-48;
constexpr double HalfPi3 = 0x1.01b839a25204ap-96;

// sin a and cos a at a = j/64, j = 0 to 50, which covers |r| ≤ π/4, each as High + Low to 2^-106.
struct TTableEntry {
    double SinHigh;
    double SinLow;
    double CosHigh;
    double CosLow;
};

constexpr double TableStep = 64;
constexpr std::array<TTableEntry, 51> Table{{
    {0x0.0p+0, 0x0.0p+0, 0x1.0000000000000p+0, 0x0.0p+0},
    {0x1.fffaaaaeeeed5p-7, -0x1.2ab639a9f0776p-63, 0x1.fff000155549fp-1, 0x1.28a28a03a5ef3p-55},
    {0x1.ffeaaaeeee86fp-6, -0x1.cd406fb224ae2p-60, 0x1.ffc00155527d3p-1, -0x1.3b54492d89b5bp-55},
    {0x1.7fdc01032fba9p-5, -0x1.599bdf46e997ap-59, 0x1.ff7006bfdf99fp-1, -0x1.8b3b560648d5fp-56},
    {0x1.ffaaaeeed4edbp-5, -0x1.2d16d32684b69p-59, 0x1.ff0015549f4d3p-1, 0x1.328387b99426fp-55},
    {0x1.3facb12d1755bp-4, -0x1.921915299468bp-58, 0x1.fe7034129ef6fp-1, -0x1.cbf4337c96f97p-57},
    {0x1.7f701032550e4p-4, 0x1.afc2d1800501ap-60, 0x1.fdc06bf7e6b9bp-1, 0x1.31902b535f8dbp-55},
    {0x1.bf1b78568391dp-4, 0x1.e91841dea4cc8p-58, 0x1.fcf0c800e99b1p-1, 0x1.ea3d786d186acp-57},
    {0x1.feaaeee86ee36p-4, -0x1.afcb2bcc6f03bp-59, 0x1.fc015527d5bd3p-1, 0x1.b68f35094efb8p-55},
    {0x1.1f0d3d7afceafp-3, -0x1.6ef95099769a5p-57, 0x1.faf22263c4bd3p-1, -0x1.52ace133a2769p-58},
    {0x1.3eb312c5d66cbp-3, 0x1.47d666b66cb91p-57, 0x1.f9c340a7cc428p-1, 0x1.c5b6b063b7462p-55},
    {0x1.5e44fcfa126f3p-3, -0x1.6f443063f89b6p-57, 0x1.f874c2e1eecf6p-1, -0x1.c6514e1332b16p-55},
    {0x1.7dc102fbaf2b5p-3, 0x1.5ab50e23c97c3p-59, 0x1.f706bdf9ece1cp-1, -0x1.698c80c36dcb4p-55},
    {0x1.9d252d0cec312p-3, 0x1.9c43d80b1137dp-58, 0x1.f57948cff6797p-1, 0x1.e3a0d3e03b1d4p-57},
    {0x1.bc6f84edc6199p-3, 0x1.9c1a56a7b0cabp-57, 0x1.f3cc7c3b3d16ep-1, -0x1.21a3ad28a3494p-57},
    {0x1.db9e15fb5a5d0p-3, -0x1.32e20d6cc6fc2p-57, 0x1.f20073086649fp-1, 0x1.b940416c1984bp-56},
    {0x1.faaeed4f31577p-3, -0x1.15d88508e32b8p-57, 0x1.f01549f7deea1p-1, 0x1.d3c1e99e5cafdp-55},
    {0x1.0cd00cef36436p-2, -0x1.9fb0a0c93e2b4p-56, 0x1.ee0b1fbc0f11cp-1, -0x1.bfd2380bbc3b1p-59},
    {0x1.1c37d64c6b876p-2, 0x1.46076fe0dcff4p-56, 0x1.ebe214f76efa8p-1, -0x1.02f9f12ba543ep-55},
    {0x1.2b8ddc43eb49fp-2, 0x1.1553899f2d807p-57, 0x1.e99a4c3a7cd83p-1, -0x1.2264b1bc53ce8p-55},
    {0x1.3ad129769d3d8p-2, 0x1.03d550487839ap-63, 0x1.e733ea0193d40p-1, -0x1.6428b3546ce13p-55},
    {0x1.4a00c9b0f3d20p-2, 0x1.823ba6bb08eadp-56, 0x1.e4af14b2a449cp-1, -0x1.68ca02e8a6833p-55},
    {0x1.591bc9fa2f597p-2, 0x1.7c74bac3fe0cbp-57, 0x1.e20bf49acd6c1p-1, -0x1.660aec7ef636bp-58},
    {0x1.682138a38d7f7p-2, -0x1.d889202444aadp-56, 0x1.df4ab3ebd875ep-1, -0x1.e2d8a7e6736c4p-55},
    {0x1.7710255764214p-2, -0x1.6ead7314bb6cep-57, 0x1.dc6b7eb995912p-1, 0x1.4b364776dcd35p-58},
    {0x1.85e7a12826949p-2, 0x1.8a40e9b5face0p-56, 0x1.d96e82f71a9dcp-1, 0x1.ff61bd5d2039dp-55},
    {0x1.94a6be9f546c5p-2, -0x1.69ce13e683f58p-56, 0x1.d653f073e4040p-1, -0x1.76236434bec37p-55},
    {0x1.a34c91cc50ccap-2, -0x1.a310e3b50cecdp-58, 0x1.d31bf8d8d7c06p-1, 0x1.e60dd3089cbddp-56},
    {0x1.b1d8305321617p-2, -0x1.ae242cb99f519p-56, 0x1.cfc6cfa52ad9fp-1, 0x1.8b5b5508f2a0dp-55},
    {0x1.c048b17b140a3p-2, 0x1.19fe6757e9fa7p-57, 0x1.cc54aa2b2972ep-1, 0x1.4ee162ba83a98p-57},
    {0x1.ce9d2e3d4a51fp-2, -0x1.2fc8a12dae298p-57, 0x1.c8c5bf8ce1a84p-1, 0x1.ab3d1a1590123p-56},
    {0x1.dcd4c15329c9ap-2, 0x1.0d4c6e171fd9ap-56, 0x1.c51a48b8b175ep-1, -0x1.1bbb43b9aa880p-57},
    {0x1.eaee8744b05f0p-2, -0x1.789b43c9b027dp-58, 0x1.c1528065b7d50p-1, -0x1.892111312e828p-55},
    {0x1.f8e99e76abc97p-2, 0x1.9d950af2d00a3p-58, 0x1.bd6ea310294f5p-1, 0x1.31bbcc88c109dp-56},
    {0x1.0362939c69955p-1, -0x1.2d8cd78397b01p-55, 0x1.b96eeef58840ep-1, 0x1.45a3cc78fade0p-58},
    {0x1.0a4021e9e1001p-1, -0x1.6f643a13914f6p-55, 0x1.b553a410c104ep-1, 0x1.8ff7947027a15p-58},
    {0x1.110d0c4b69c3bp-1, 0x1.d918998809981p-55, 0x1.b11d04162a4c6p-1, 0x1.1dd561efbc0c2p-56},
    {0x1.17c8e5f2eedb0p-1, 0x1.35e57102e2488p-57, 0x1.accb526f69de5p-1, 0x1.8fb6a8dd6b6ccp-55},
    {0x1.1e7343236574cp-1, 0x1.22a3fa4f41d5ap-56, 0x1.a85ed4373e02dp-1, 0x1.9be06385ec792p-57},
    {0x1.250bb93788bbbp-1, 0x1.ea3d02457bccep-56, 0x1.a3d7d0352bdcfp-1, -0x1.68dbaeca19669p-55},
    {0x1.2b91dea88421ep-1, -0x1.fa371db216ab0p-55, 0x1.9f368ed912f85p-1, -0x1.1d200c5791606p-55},
    {0x1.32054b148bc4fp-1, 0x1.f6b42095a135bp-55, 0x1.9a7b5a36a6514p-1, 0x1.722cfcc9fa7a9p-55},
    {0x1.386597456282bp-1, -0x1.10fada93b07a8p-56, 0x1.95a67e00cb1fdp-1, -0x1.0befda21f862dp-55},
    {0x1.3eb25d36cd53ap-1, -0x1.be570e1570fc0p-58, 0x1.90b84784ddaf7p-1, -0x1.0feb10ab93b87p-56},
    {0x1.44eb381cf386bp-1, -0x1.3ed6c1e6a5505p-55, 0x1.8bb105a5dc900p-1, 0x1.863e03e9474c1p-55},
    {0x1.4b0fc46aab761p-1, 0x1.0da05738cc59cp-61, 0x1.869108d77a6c6p-1, 0x1.338ffe2bfe9ddp-56},
    {0x1.511f9fd7b351cp-1, -0x1.5c0e861c48831p-55, 0x1.8158a31916d5dp-1, -0x1.de8b90b8228dep-57},
    {0x1.571a6966d59b3p-1, 0x1.c843b4d0fb197p-58, 0x1.7c0827f09e54fp-1, -0x1.c73d6d72aee68p-57},
    {0x1.5cffc16bf8f0dp-1, 0x1.96cb370eb578ap-55, 0x1.769fec655211fp-1, -0x1.827d5cf8c68c5p-57},
    {0x1.62cf49921ac79p-1, -0x1.edd9855b6241ap-55, 0x1.712046fa77678p-1, 0x1.425b0a5029c81p-55},
    {0x1.6888a4e134b2fp-1, -0x1.6b7d37644d5e6p-55, 0x1.6b898fa9efb5dp-1, 0x1.15ac786ccf4b2p-56}
}};

// SinCos is within an extended ulp (2^-63) of the true value and the estimate within 2^-64: a
// double whose every value within 2^-60 of the estimate rounds to it is SinCos's rounded result.
constexpr double Margin = 0x1p-60;

bool Decides(TDoublePair Estimate, double& Rounded)
{
    const double Magnitude = std::fabs(Estimate.High);
    // The gap to the next double toward zero, the smaller of the two at a power of two.
    const double HalfGap = (Magnitude - std::bit_cast<double>(std::bit_cast<std::uint64_t>(Magnitude) - 1)) * 0.5;
    Rounded = Estimate.High;
    return std::fabs(Estimate.Low) + Margin * Magnitude < HalfGap;
}

// sin and cos of High + Low, 0 ≤ High ≤ π/4 + ε, within 2^-72 (sin a + t and cos a + t, a the
// nearest table angle and |t| ≤ 1/128).
bool EstimatedOfReduced(double High, double Low, double& Sin, double& Cos)
{
    const auto j = static_cast<std::size_t>(High * TableStep + 0.5);
    if (j >= Table.size())
        return false;
    const TTableEntry& a = Table[j];
    // Exact: j/64 and High are multiples of High's last place, and the difference is below High.
    const double tHigh = High - static_cast<double>(j) / TableStep;
    const double tLow = Low;

    // sin t = t + Ds and cos t = 1 + Dc by Taylor; the first omitted terms, t⁹/9! and t¹⁰/10!, are
    // below 2^-80. Only t² / 2 needs more than a double.
    const double t2 = tHigh * tHigh;
    const double Ds = tHigh * t2 * (-1.0 / 6 + t2 * (1.0 / 120 - t2 * (1.0 / 5040)));
    const TSplit t = Split(tHigh);
    const TDoublePair Square = TwoProduct(t, t);
    const TSplit Dc = Split(-0.5 * Square.High);
    const double DcLow = -0.5 * Square.Low - tHigh * tLow + t2 * t2 * (1.0 / 24 - t2 * (1.0 / 720 - t2 * (1.0 / 40320)));

    const TSplit SinA = Split(a.SinHigh);
    const TSplit CosA = Split(a.CosHigh);
    // sin(a + t) = sin a + cos a × t + sin a × Dc + cos a × Ds; the rest holds every term below
    // 2^-23, whose rounding errors are below 2^-75.
    const TDoublePair SinProduct = TwoProduct(CosA, t);
    const TDoublePair SinCorrection = TwoProduct(SinA, Dc);
    const double SinRest = SinProduct.Low + SinCorrection.Low + a.SinLow + a.CosHigh * tLow + a.CosLow * tHigh +
                           a.SinLow * Dc.Value + a.SinHigh * DcLow + a.CosHigh * Ds;
    // sin a + cos a × t cancels at most half: t is at most half the table's step.
    const TDoublePair SinHead = TwoSum(a.SinHigh, SinProduct.High);
    const TDoublePair SinSum = FastTwoSum(SinHead.High, SinCorrection.High);
    const TDoublePair SinEstimate = FastTwoSum(SinSum.High, SinHead.Low + SinSum.Low + SinRest);

    // cos(a + t) = cos a - sin a × t + cos a × Dc - sin a × Ds, cos a ≥ 0.7 leading throughout.
    const TDoublePair CosProduct = TwoProduct(SinA, t);
    const TDoublePair CosCorrection = TwoProduct(CosA, Dc);
    const double CosRest = CosCorrection.Low - CosProduct.Low + a.CosLow - a.SinHigh * tLow - a.SinLow * tHigh +
                           a.CosLow * Dc.Value + a.CosHigh * DcLow - a.SinHigh * Ds;
    const TDoublePair CosHead = FastTwoSum(a.CosHigh, -CosProduct.High);
    const TDoublePair CosSum = FastTwoSum(CosHead.High, CosCorrection.High);
    const TDoublePair CosEstimate = FastTwoSum(CosSum.High, CosHead.Low + CosSum.Low + CosRest);

    return Decides(SinEstimate, Sin) && Decides(CosEstimate, Cos);
}

bool Estimated(double x, TDoubleSinCos& Result)
{
    if (!DoublesRoundEachOperation || !(std::fabs(x) <= DomainEnd) || std::fabs(x) < Smallest)
        return false;
    const auto Quadrant = static_cast<std::int32_t>(x * TwoOverPi + (x < 0 ? -0.5 : 0.5));
    const auto k = static_cast<double>(Quadrant);
    const TDoublePair Middle = TwoSum(x - k * HalfPi1, -k * HalfPi2);
    if (std::fabs(Middle.High) < Smallest)
        return false;
    const TDoublePair r = FastTwoSum(Middle.High, Middle.Low - k * HalfPi3);

    // sin is odd and cos even: the reduced angle is taken without its sign.
    const bool Negative = r.High < 0;
    double SinR;
    double CosR;
    if (!EstimatedOfReduced(Negative ? -r.High : r.High, Negative ? -r.Low : r.Low, SinR, CosR))
        return false;
    Result = RotatedByQuadrant<TDoubleSinCos>(Quadrant, Negative ? -SinR : SinR, CosR);
    return true;
}

} // namespace

TDoubleSinCos DoubleSinCos(double x)
{
    TDoubleSinCos Result;
    if (Estimated(x, Result))
        return Result;
    const TSinCos Extended = SinCos(TExtended(x));
    return {static_cast<double>(Extended.Sin), static_cast<double>(Extended.Cos)};
}

} // namespace RunTime
