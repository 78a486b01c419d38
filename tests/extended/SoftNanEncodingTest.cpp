// NaNs across the boundary between double and the software extended type: the mapping of both
// encodings of the quiet and signalling kinds, bit by bit, and on this machine its own NaNs,
// judged by its own double arithmetic where that is the encoding the build assumes.
#include "extended/SoftExtended.h"

#include <gtest/gtest.h>

#include <bit>
#include <cfenv>
#include <cstdint>
#include <limits>

namespace {

using namespace RunTime;
using namespace RunTime::SoftExtendedKernel;

struct TEntryCase {
    const char* Name;
    TNanEncoding Encoding;
    std::uint64_t Fraction;
    std::uint64_t Significand;
};

class NanFromDouble : public ::testing::TestWithParam<TEntryCase> {};

TEST_P(NanFromDouble, KeepsTheKindAndThePayload)
{
    const TEntryCase& Case = GetParam();
    const std::uint64_t Significand = Case.Encoding == TNanEncoding::QuietBitSet
                                          ? NanSignificandFromDouble<TNanEncoding::QuietBitSet>(Case.Fraction)
                                          : NanSignificandFromDouble<TNanEncoding::QuietBitClear>(Case.Fraction);
    EXPECT_EQ(Significand, Case.Significand) << std::hex << Significand;
}

constexpr auto Set = TNanEncoding::QuietBitSet;
constexpr auto Clear = TNanEncoding::QuietBitClear;

INSTANTIATE_TEST_SUITE_P(
    Encodings, NanFromDouble,
    ::testing::Values(TEntryCase{"DefaultQuiet", Set, 0x8000000000000, 0xC000000000000000},
                      TEntryCase{"QuietWithPayload", Set, 0x8000000000123, 0xC000000000091800},
                      TEntryCase{"Signalling", Set, 0x4000000000000, 0xA000000000000000},
                      TEntryCase{"SignallingLowestPayload", Set, 0x0000000000001, 0x8000000000000800},
                      TEntryCase{"LegacyDefaultQuiet", Clear, 0x7FFFFFFFFFFFF, 0xFFFFFFFFFFFFF800},
                      TEntryCase{"LegacyQuietWithPayload", Clear, 0x0000000000123, 0xC000000000091800},
                      TEntryCase{"LegacyDefaultSignalling", Clear, 0xFFFFFFFFFFFFF, 0xBFFFFFFFFFFFF800},
                      // Nothing below the flag: it only becomes a NaN here once made quiet.
                      TEntryCase{"LegacySignallingWithoutPayload", Clear, 0x8000000000000, 0x8000000000000000}),
    [](const auto& Info) { return std::string(Info.param.Name); });

// The whole conversion of a NaN double: its kind decides the fault, and a signalling NaN leaves
// quiet, however little of its payload is left once the flag is read.
struct TConversionCase {
    const char* Name;
    TNanEncoding Encoding;
    std::uint64_t DoubleBits;
    std::uint16_t SignExponent;
    std::uint64_t Significand;
    unsigned Faults;
};

class NanDoubleConversion : public ::testing::TestWithParam<TConversionCase> {};

TEST_P(NanDoubleConversion, GivesTheNanAndTheFaultOfItsKind)
{
    const TConversionCase& Case = GetParam();
#if __FLT_EVAL_METHOD__ == 2
    // Double values pass through the x87 registers here, which set the top fraction bit of a NaN on
    // the way: a NaN without it cannot reach the conversion as it is.
    if ((Case.DoubleBits & (std::uint64_t{1} << 51)) == 0)
        GTEST_SKIP() << "a NaN double with a clear top fraction bit does not arrive unchanged here";
#endif
    const double Value = std::bit_cast<double>(Case.DoubleBits);
    ClearSoftFaults();
    const TSoftExtended Converted = Case.Encoding == TNanEncoding::QuietBitSet
                                        ? TSoftExtended::FromDouble<TNanEncoding::QuietBitSet>(Value)
                                        : TSoftExtended::FromDouble<TNanEncoding::QuietBitClear>(Value);
    EXPECT_EQ(PendingSoftFaults(), Case.Faults);
    EXPECT_TRUE(Converted.IsNan());
    EXPECT_EQ(Converted.SignExponentBits(), Case.SignExponent) << std::hex << Converted.SignExponentBits();
    EXPECT_EQ(Converted.SignificandBits(), Case.Significand) << std::hex << Converted.SignificandBits();
}

INSTANTIATE_TEST_SUITE_P(
    Encodings, NanDoubleConversion,
    ::testing::Values(TConversionCase{"Quiet", Set, 0x7FF8000000000000, 0x7FFF, 0xC000000000000000, 0},
                      TConversionCase{"SignallingMadeQuiet", Set, 0xFFF4000000000001, 0xFFFF, 0xE000000000000800, InvalidFault},
                      TConversionCase{"LegacyQuiet", Clear, 0x7FF7FFFFFFFFFFFF, 0x7FFF, 0xFFFFFFFFFFFFF800, 0},
                      TConversionCase{"LegacySignallingWithPayload", Clear, 0x7FFC000000000000, 0x7FFF, 0xE000000000000000,
                                      InvalidFault},
                      // Read as bits before it is made quiet, this one is the infinity's.
                      TConversionCase{"LegacySignallingWithoutPayload", Clear, 0x7FF8000000000000, 0x7FFF,
                                      0xC000000000000000, InvalidFault},
                      TConversionCase{"NegativeLegacySignallingWithoutPayload", Clear, 0xFFF8000000000000, 0xFFFF,
                                      0xC000000000000000, InvalidFault}),
    [](const auto& Info) { return std::string(Info.param.Name); });

struct TExitCase {
    const char* Name;
    TNanEncoding Encoding;
    std::uint64_t Significand;
    std::uint64_t Fraction;
};

class NanToDouble : public ::testing::TestWithParam<TExitCase> {};

TEST_P(NanToDouble, IsQuietWithTheTopOfThePayload)
{
    const TExitCase& Case = GetParam();
    const std::uint64_t Fraction = Case.Encoding == TNanEncoding::QuietBitSet
                                       ? DoubleFractionFromQuietNan<TNanEncoding::QuietBitSet>(Case.Significand)
                                       : DoubleFractionFromQuietNan<TNanEncoding::QuietBitClear>(Case.Significand);
    EXPECT_EQ(Fraction, Case.Fraction) << std::hex << Fraction;
}

INSTANTIATE_TEST_SUITE_P(
    Encodings, NanToDouble,
    ::testing::Values(TExitCase{"Indefinite", Set, 0xC000000000000000, 0x8000000000000},
                      TExitCase{"PayloadBelowTheDouble", Set, 0xC0000000000007FF, 0x8000000000000},
                      TExitCase{"TopPayload", Set, 0xC000000000123800, 0x8000000000247},
                      TExitCase{"LegacyIndefinite", Clear, 0xC000000000000000, 0x7FFFFFFFFFFFF},
                      TExitCase{"LegacyPayloadBelowTheDouble", Clear, 0xC0000000000007FF, 0x7FFFFFFFFFFFF},
                      TExitCase{"LegacyTopPayload", Clear, 0xC000000000123800, 0x0000000000247},
                      TExitCase{"LegacyFullPayload", Clear, 0xFFFFFFFFFFFFF800, 0x7FFFFFFFFFFFF}),
    [](const auto& Info) { return std::string(Info.param.Name); });

// This machine's NaNs. A build that assumes the legacy encoding on a machine of the other takes
// the NaNs a legacy MIPS machine gives.
#if defined(QUORVEL_LEGACY_NAN) && !((defined(__mips__) && !defined(__mips_nan2008)) || defined(__hppa__))
constexpr bool EncodingEmulated = true;
constexpr double PlatformQuietNan = std::bit_cast<double>(std::uint64_t{0x7FF7FFFFFFFFFFFF});
constexpr double PlatformSignallingNan = std::bit_cast<double>(std::uint64_t{0x7FFFFFFFFFFFFFFF});
#else
constexpr bool EncodingEmulated = false;
constexpr double PlatformQuietNan = std::numeric_limits<double>::quiet_NaN();
constexpr double PlatformSignallingNan = std::numeric_limits<double>::signaling_NaN();
#endif

constexpr std::uint64_t BitsOf(double Value)
{
    return std::bit_cast<std::uint64_t>(Value);
}

TEST(PlatformNan, QuietOneEntersQuietlyAndLeavesUnchanged)
{
    volatile double Zero = 0.0;
    const double Computed = EncodingEmulated ? PlatformQuietNan : Zero / Zero;
    for (const double Nan : {PlatformQuietNan, -PlatformQuietNan, Computed}) {
        SCOPED_TRACE(::testing::Message() << std::hex << BitsOf(Nan));
        ClearSoftFaults();
        const TSoftExtended Value(Nan);
        EXPECT_TRUE(Value.IsNan());
        EXPECT_NE(Value.SignificandBits() & QuietBit, 0u);
        EXPECT_EQ(BitsOf(static_cast<double>(Value)), BitsOf(Nan));
        EXPECT_EQ(PendingSoftFaults(), 0u);
    }
}

TEST(PlatformNan, SignallingOneIsAnInvalidOperationOnEntry)
{
    ClearSoftFaults();
    const TSoftExtended Value(PlatformSignallingNan);
    EXPECT_EQ(PendingSoftFaults(), InvalidFault);
    EXPECT_TRUE(Value.IsNan());
    EXPECT_NE(Value.SignificandBits() & QuietBit, 0u);
}

// The software type's own NaNs, the indefinite of 0 × ∞ and one with a payload, leave as NaNs
// that the machine's double arithmetic passes on without an invalid operation, as it does not a
// signalling one.
TEST(PlatformNan, LeavingOneIsQuietToTheMachine)
{
    const TSoftExtended Indefinite = TSoftExtended(0.0) * TSoftExtended(std::numeric_limits<double>::infinity());
    const TSoftExtended WithPayload = TSoftExtended::FromBits(0x7FFF, 0xC000000000123800);
    for (const TSoftExtended Nan : {Indefinite, WithPayload, -WithPayload}) {
        const double Left = static_cast<double>(Nan);
        SCOPED_TRACE(::testing::Message() << std::hex << BitsOf(Left));
        EXPECT_NE(BitsOf(Left) & ~(std::uint64_t{1} << 63), 0x7FF0000000000000u);
        EXPECT_TRUE(TSoftExtended(Left).IsNan());
        if (EncodingEmulated) {
            EXPECT_EQ(BitsOf(Left) & DoubleQuietBit, 0u);
            continue;
        }
        volatile double Operand = Left;
        std::feclearexcept(FE_ALL_EXCEPT);
        volatile double Sum = Operand + 1.0;
        static_cast<void>(Sum);
        EXPECT_FALSE(std::fetestexcept(FE_INVALID));
    }
    if (!EncodingEmulated) {
        // As bits: where double values pass through the x87 registers, a load makes it quiet.
        constexpr std::uint64_t SignallingBits = BitsOf(PlatformSignallingNan);
        volatile std::uint64_t Operand = SignallingBits;
        std::feclearexcept(FE_ALL_EXCEPT);
        volatile double Sum = std::bit_cast<double>(Operand) + 1.0;
        static_cast<void>(Sum);
        EXPECT_TRUE(std::fetestexcept(FE_INVALID)) << "the machine's signalling NaN was let through";
    }
}

} // namespace
