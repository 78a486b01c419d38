// SinCos against quadruple precision: within one extended ulp on every angle of several N-gons,
// on a dense grid of the domain, beside the multiples of π/2, at tiny angles and at the domain's
// ends; against glibc where glibc is that accurate; NaN and a fault outside the domain.
#include "extended/SinCos.h"

#include "errors/Errors.h"
#include "extended/FloatFaults.h"
#include "tests/support/QuadOracle.h"
#include "tests/support/ThrowsWithMessage.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

namespace {

using RunTime::TExtended;

// The N-gon's angles: (i × 2π) / N in extended, rounded to double.
std::vector<TExtended> CircleAngles(std::int32_t N)
{
    std::vector<TExtended> Angles;
    for (std::int32_t i = 0; i <= N; ++i)
        Angles.push_back(TExtended(static_cast<double>((TExtended(i) * RunTime::TwoPi()) / TExtended(N))));
    return Angles;
}

// 2^18 steps across the whole domain, each angle rounded to double.
std::vector<TExtended> DenseGrid()
{
    constexpr std::int32_t Steps = 1 << 18;
    std::vector<TExtended> Angles;
    for (std::int32_t i = 0; i <= Steps; ++i)
        Angles.push_back(TExtended(static_cast<double>(RunTime::TwoPi() * TExtended(2 * i - Steps) / TExtended(Steps))));
    return Angles;
}

bool InTheDomain(TExtended x)
{
    return -RunTime::TwoPi() <= x && x <= RunTime::TwoPi();
}

// The reduced angle is smallest here, so the reduction's last bits decide the result: for
// k = -4 to 4, 200 doubles and 200 extended values on each side of k × π/2 (inside the domain).
std::vector<TExtended> BesideMultiplesOfHalfPi()
{
    std::vector<TExtended> Angles;
    const auto Add = [&](TExtended x) {
        if (InTheDomain(x))
            Angles.push_back(x);
    };
    for (std::int32_t k = -4; k <= 4; ++k) {
        const TExtended Multiple = TExtended(k) * RunTime::TwoPi() / TExtended(4);
        double Below = static_cast<double>(Multiple);
        double Above = Below;
        // An extended ulp at the multiple: 2^-63 of the power of two at or below it.
        TExtended Ulp = RunTime::ExtendedFromParts(1, -63);
        for (TExtended Magnitude = Multiple < TExtended(0) ? -Multiple : Multiple; Magnitude >= TExtended(2);
             Magnitude = Magnitude / TExtended(2))
            Ulp = Ulp * TExtended(2);
        for (std::int32_t Step = 0; Step < 200; ++Step) {
            Add(TExtended(Below));
            Add(TExtended(Above));
            Below = std::nextafter(Below, -8.0);
            Above = std::nextafter(Above, 8.0);
            Add(Multiple - TExtended(Step) * Ulp);
            Add(Multiple + TExtended(Step) * Ulp);
        }
    }
    return Angles;
}

// Around the 2^-32 below which sin x = x and cos x = 1 are returned, and down to the smallest
// double.
std::vector<TExtended> TinyAngles()
{
    std::vector<TExtended> Angles;
    for (double x : {std::numeric_limits<double>::denorm_min(), std::numeric_limits<double>::min(), 0x1p-100, 0x1p-33,
                     std::nextafter(0x1p-32, 0.0), 0x1p-32, std::nextafter(0x1p-32, 1.0), 0x1p-31, 0x1p-20, 1e-5}) {
        Angles.push_back(TExtended(x));
        Angles.push_back(TExtended(-x));
    }
    return Angles;
}

std::vector<TExtended> DomainEnds()
{
    const double NearestTwoPi = 6.283185307179586; // below 2π
    return {RunTime::TwoPi(), -RunTime::TwoPi(), TExtended(NearestTwoPi), TExtended(-NearestTwoPi),
            TExtended(std::nextafter(NearestTwoPi, 0.0)), TExtended(0)};
}

struct TAngleSet {
    const char* Name;
    std::vector<TExtended> (*Angles)();
};

void PrintTo(const TAngleSet& Set, std::ostream* Out)
{
    *Out << Set.Name;
}

class SinCosAngleSets : public ::testing::TestWithParam<TAngleSet> {};

TEST_P(SinCosAngleSets, WithinOneUlpOfTheQuadrupleReference)
{
    double WorstError = 0;
    TExtended WorstAngle = TExtended(0);
    for (const TExtended Angle : GetParam().Angles()) {
        const RunTime::TSinCos Result = RunTime::SinCos(Angle);
        const TQuad Exact = ToQuad(Angle);
        for (const double Error : {ErrorInExtendedUlps(ToQuad(Result.Sin), QuadSin(Exact)),
                                   ErrorInExtendedUlps(ToQuad(Result.Cos), QuadCos(Exact))}) {
            if (!(std::fabs(Error) <= std::fabs(WorstError))) {
                WorstError = Error;
                WorstAngle = Angle;
            }
        }
    }
    EXPECT_LE(std::fabs(WorstError), 1) << "at " << static_cast<double>(WorstAngle);
}

INSTANTIATE_TEST_SUITE_P(Sets, SinCosAngleSets,
                         ::testing::Values(TAngleSet{"CircleN3", [] { return CircleAngles(3); }},
                                           TAngleSet{"CircleN4", [] { return CircleAngles(4); }},
                                           TAngleSet{"CircleN50", [] { return CircleAngles(50); }},
                                           TAngleSet{"CircleN999", [] { return CircleAngles(999); }},
                                           TAngleSet{"CircleN65536", [] { return CircleAngles(65536); }},
                                           TAngleSet{"DenseGrid", DenseGrid},
                                           TAngleSet{"BesideMultiplesOfHalfPi", BesideMultiplesOfHalfPi},
                                           TAngleSet{"TinyAngles", TinyAngles}, TAngleSet{"DomainEnds", DomainEnds}),
                         [](const auto& Info) { return std::string(Info.param.Name); });

// glibc 2.36's sinl and cosl on x86-64 are its own software routine (ldbl-96), not the x87 fsin
// and fcos: those reduce by a 66-bit π and are wrong from the fifth significant digit at the
// double nearest π. The routine is faithful almost everywhere, but not always: of 3,000,000
// random angles in [0, 2π] 216 are beyond one ulp, up to 1.39 ulp, all of them cosines near a
// zero of the cosine, as are 5 of the 65,537 angles of N = 65536 (i = 16710, 47845, 47848, 50456
// and 50457). Where it is faithful, both results are one of the two extended values around the
// true one, so they are at most one ulp apart.
TEST(SinCos, WithinOneUlpOfGlibcWhereGlibcIsFaithful)
{
    if (std::numeric_limits<long double>::digits != 64)
        GTEST_SKIP() << "long double is not the x87 format here";
    const auto ToLongDouble = [](TExtended Value) { return static_cast<long double>(ToQuad(Value)); };
    std::int32_t Compared = 0;
    for (const std::int32_t N : {3, 4, 50, 999, 65536}) {
        for (const TExtended Angle : CircleAngles(N)) {
            const long double x = ToLongDouble(Angle);
            const RunTime::TSinCos Result = RunTime::SinCos(Angle);
            const struct {
                long double Ours, Glibc;
                TQuad Exact;
            } Pairs[] = {{ToLongDouble(Result.Sin), std::sin(x), QuadSin(ToQuad(Angle))},
                         {ToLongDouble(Result.Cos), std::cos(x), QuadCos(ToQuad(Angle))}};
            for (const auto& Pair : Pairs) {
                if (!(std::fabs(ErrorInExtendedUlps(TQuad(Pair.Glibc), Pair.Exact)) <= 1))
                    continue;
                ++Compared;
                EXPECT_LE(std::fabs(ErrorInExtendedUlps(TQuad(Pair.Ours), TQuad(Pair.Glibc))), 1)
                    << "N = " << N << ", angle " << static_cast<double>(x);
            }
        }
    }
    // Only the few unfaithful glibc values are left out.
    EXPECT_GE(Compared, 2 * (4 + 5 + 51 + 1000 + 65537) - 10);
}

TEST(SinCos, ZeroKeepsItsSign)
{
    const RunTime::TSinCos Positive = RunTime::SinCos(TExtended(0.0));
    const RunTime::TSinCos Negative = RunTime::SinCos(TExtended(-0.0));
    EXPECT_FALSE(std::signbit(static_cast<double>(Positive.Sin)));
    EXPECT_TRUE(std::signbit(static_cast<double>(Negative.Sin)));
    EXPECT_EQ(static_cast<double>(Positive.Cos), 1);
    EXPECT_EQ(static_cast<double>(Negative.Cos), 1);
}

struct TOutsideCase {
    const char* Name;
    TExtended Angle;
};

void PrintTo(const TOutsideCase& Case, std::ostream* Out)
{
    *Out << Case.Name;
}

class SinCosOutsideTheDomain : public ::testing::TestWithParam<TOutsideCase> {};

// A number outside raises the fault itself; a NaN is reported through the NaN results.
TEST_P(SinCosOutsideTheDomain, IsAnInvalidOperation)
{
    const TExtended Angle = GetParam().Angle;
    const RunTime::TSinCos Result = RunTime::SinCos(Angle);
    EXPECT_TRUE(std::isnan(static_cast<double>(Result.Sin)));
    EXPECT_TRUE(std::isnan(static_cast<double>(Result.Cos)));

    const auto SinCosOf = [](TExtended Value) {
        const RunTime::TSinCos Pair = RunTime::SinCos(Value);
        return std::array<TExtended, 2>{Pair.Sin, Pair.Cos};
    };
    if (std::isnan(static_cast<double>(Angle)))
        EXPECT_TRUE(ThrowsWithMessage<RunTime::EInvalidOp>([&] { RunTime::Watched(SinCosOf, Angle); },
                                                           "Invalid floating point operation"));
    else
        EXPECT_TRUE(ThrowsWithMessage<RunTime::EInvalidOp>(
            [&] { RunTime::Watched<RunTime::TQuietNaN::Passes>(SinCosOf, Angle); }, "Invalid floating point operation"));
}

const TExtended ExtendedUlpAtTwoPi = RunTime::ExtendedFromParts(1, -61);

INSTANTIATE_TEST_SUITE_P(
    Rows, SinCosOutsideTheDomain,
    ::testing::Values(TOutsideCase{"JustAboveTwoPi", RunTime::TwoPi() + ExtendedUlpAtTwoPi},
                      TOutsideCase{"JustBelowMinusTwoPi", -RunTime::TwoPi() - ExtendedUlpAtTwoPi},
                      TOutsideCase{"Seven", TExtended(7)}, TOutsideCase{"Huge", TExtended(1e300)},
                      TOutsideCase{"Infinity", TExtended(std::numeric_limits<double>::infinity())},
                      TOutsideCase{"MinusInfinity", TExtended(-std::numeric_limits<double>::infinity())},
                      TOutsideCase{"NaN", TExtended(std::numeric_limits<double>::quiet_NaN())}),
    [](const auto& Info) { return std::string(Info.param.Name); });

} // namespace
