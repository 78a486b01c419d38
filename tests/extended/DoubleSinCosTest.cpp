// DoubleSinCos gives SinCos's results rounded to double, bit for bit, on every angle of the N-gons,
// on random angles of the whole domain and of every scale, beside the multiples of π/2 where the
// estimate hands over to SinCos, and outside the domain with SinCos's fault.
#include "extended/DoubleSinCos.h"

#include "errors/Errors.h"
#include "extended/FloatFaults.h"
#include "tests/support/ThrowsWithMessage.h"

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <ostream>
#include <random>
#include <string>
#include <vector>

namespace {

using RunTime::TExtended;

// The double nearest 2π, 6.283185307179586, lies slightly below it. Doubles are 2^-50 apart here,
// so the next one up is already past 2π.
constexpr double DomainEnd = 0x1.921fb54442d18p+2;

// For each N the angles run from i = 0 to i = N, so both 0 and the full turn are included. The
// product and quotient stay in extended and only the final cast rounds to double; with N = 4 and i
// = 1 this gives the double nearest π/2.
std::vector<double> CircleAngles()
{
    std::vector<double> Angles;
    const auto Add = [&](std::int32_t N) {
        for (std::int32_t i = 0; i <= N; ++i)
            Angles.push_back(static_cast<double>((TExtended(i) * RunTime::TwoPi()) / TExtended(N)));
    };
    for (std::int32_t N = 3; N <= 600; ++N)
        Add(N);
    Add(4096);
    Add(65536);
    return Angles;
}

std::vector<double> UniformAngles()
{
    // The fixed seed makes a failure repeatable with the same standard library. The generator's
    // sequence is standardized, but the way the distribution maps it to doubles is not.
    std::mt19937_64 Generator(20261226);
    std::uniform_real_distribution<double> Angle(-DomainEnd, DomainEnd);
    std::vector<double> Angles(400000);
    for (double& x : Angles)
        x = Angle(Generator);
    return Angles;
}

// Magnitudes from 2^-40 to 2^3 evenly in their exponent, both signs: the small angles that the
// uniform set hardly reaches, across the limit below which the estimate declines.
std::vector<double> AnglesOfEveryScale()
{
    std::mt19937_64 Generator(7);
    std::uniform_real_distribution<double> Exponent(-40, 3);
    std::vector<double> Angles;
    for (std::int32_t i = 0; i < 200000; ++i) {
        const double x = std::exp2(Exponent(Generator));
        // Exponents above log2(2π), about 2.65, give magnitudes outside the domain and are
        // dropped. That is roughly 0.8 % of the draws, so the set holds slightly fewer than 200000
        // angles.
        if (x <= DomainEnd)
            Angles.push_back(i % 2 == 0 ? x : -x);
    }
    return Angles;
}

// 2000 doubles on each side of the double nearest k × π/2, k = -4 to 4.
std::vector<double> BesideMultiplesOfHalfPi()
{
    std::vector<double> Angles;
    for (std::int32_t k = -4; k <= 4; ++k) {
        const double Multiple = static_cast<double>(TExtended(k) * RunTime::TwoPi() / TExtended(4));
        double Below = Multiple;
        double Above = Multiple;
        for (std::int32_t Step = 0; Step < 2000; ++Step) {
            // The targets -8 and 8 lie beyond every multiple used, so each walk keeps its
            // direction. For k = 0 it steps through the denormals around zero, and for k = -4 and
            // 4 the filter below drops the side that leaves the domain.
            Below = std::nextafter(Below, -8.0);
            Above = std::nextafter(Above, 8.0);
            for (const double x : {Below, Above})
                if (std::fabs(x) <= DomainEnd)
                    Angles.push_back(x);
        }
        Angles.push_back(Multiple);
    }
    return Angles;
}

// Both zeros are listed because the comparison is by bits, so the sign of a zero result counts.
std::vector<double> SpecialAngles()
{
    return {0.0, -0.0, 0x1p-20, -0x1p-20, std::nextafter(0x1p-20, 0.0), std::numeric_limits<double>::denorm_min(),
            DomainEnd, -DomainEnd, std::nextafter(DomainEnd, 0.0)};
}

// Holds a function rather than the angles, so a set is built when its test runs and not while the
// tests are being registered.
struct TAngleSet {
    const char* Name;
    std::vector<double> (*Angles)();
};

// GoogleTest finds this overload through the parameter's namespace and prints the set's name
// instead of the raw bytes of the struct.
void PrintTo(const TAngleSet& Set, std::ostream* Out)
{
    *Out << Set.Name;
}

class DoubleSinCosAngleSets : public ::testing::TestWithParam<TAngleSet> {};

TEST_P(DoubleSinCosAngleSets, GivesSinCosRoundedToDouble)
{
    std::int32_t Mismatches = 0;
    for (const double x : GetParam().Angles()) {
        const RunTime::TDoubleSinCos Result = RunTime::DoubleSinCos(x);
        const RunTime::TSinCos Extended = RunTime::SinCos(TExtended(x));
        const std::array<double, 2> Expected{static_cast<double>(Extended.Sin), static_cast<double>(Extended.Cos)};
        const std::array<double, 2> Got{Result.Sin, Result.Cos};
        // Comparing the bits tells 0.0 from -0.0, which == would accept as equal. The counter is
        // raised only on a mismatch, because && stops before it otherwise; the first five are
        // reported in exact hexadecimal and later ones are merely counted.
        if (std::bit_cast<std::array<std::uint64_t, 2>>(Got) != std::bit_cast<std::array<std::uint64_t, 2>>(Expected) &&
            ++Mismatches <= 5)
            ADD_FAILURE() << std::hexfloat << "at " << x << ": " << Got[0] << ", " << Got[1] << " for " << Expected[0]
                          << ", " << Expected[1];
    }
    EXPECT_EQ(Mismatches, 0);
}

// The last argument turns each set's name into the test's suffix, so names must be unique and
// consist of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Sets, DoubleSinCosAngleSets,
                         ::testing::Values(TAngleSet{"CircleAngles", CircleAngles},
                                           TAngleSet{"UniformAngles", UniformAngles},
                                           TAngleSet{"AnglesOfEveryScale", AnglesOfEveryScale},
                                           TAngleSet{"BesideMultiplesOfHalfPi", BesideMultiplesOfHalfPi},
                                           TAngleSet{"SpecialAngles", SpecialAngles}),
                         [](const auto& Info) { return std::string(Info.param.Name); });

struct TOutsideCase {
    const char* Name;
    double Angle;
};

void PrintTo(const TOutsideCase& Case, std::ostream* Out)
{
    *Out << Case.Name;
}

class DoubleSinCosOutsideTheDomain : public ::testing::TestWithParam<TOutsideCase> {};

// The N-gon's watch sees SinCos's fault and its NaN results.
TEST_P(DoubleSinCosOutsideTheDomain, IsAnInvalidOperation)
{
    // Packs the pair into an array so that Watched receives both results as one value.
    const auto SinCosOf = [](double x) {
        const RunTime::TDoubleSinCos Pair = RunTime::DoubleSinCos(x);
        return std::array<double, 2>{Pair.Sin, Pair.Cos};
    };
    const std::array<double, 2> Result = SinCosOf(GetParam().Angle);
    EXPECT_TRUE(std::isnan(Result[0]) && std::isnan(Result[1]));
    // Watched also rejects a quiet NaN among the results by default, so this holds for the NaN row
    // even if the computation itself raises no fault.
    EXPECT_TRUE(ThrowsWithMessage<RunTime::EInvalidOp>([&] { RunTime::Watched(SinCosOf, GetParam().Angle); },
                                                       "Invalid floating point operation"));
}

INSTANTIATE_TEST_SUITE_P(Rows, DoubleSinCosOutsideTheDomain,
                         ::testing::Values(TOutsideCase{"JustAboveTheDomain", std::nextafter(DomainEnd, 8.0)},
                                           TOutsideCase{"JustBelowTheDomain", std::nextafter(-DomainEnd, -8.0)},
                                           TOutsideCase{"Infinity", std::numeric_limits<double>::infinity()},
                                           TOutsideCase{"NaN", std::numeric_limits<double>::quiet_NaN()}),
                         [](const auto& Info) { return std::string(Info.param.Name); });

} // namespace
