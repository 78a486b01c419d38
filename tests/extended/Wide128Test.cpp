// The two-word 128-bit integer against an independent one: the compiler's own where it has one,
// Boost's fixed-width integer elsewhere. Every operation on every pair of a set of edge values
// (word boundaries, the carries and borrows between the words, the divisors that need the
// quotient digit corrected) and on random operands of random lengths.
#include "extended/Wide128.h"

#include <boost/multiprecision/cpp_int.hpp>
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

namespace {

using RunTime::TPortableWide;

#ifdef __SIZEOF_INT128__
// __extension__ keeps a pedantic build from warning about the non-standard type. Both alternatives
// wrap modulo 2^128, so the tests may let sums, differences and products overflow.
__extension__ typedef unsigned __int128 TOracle;
#else
using TOracle = boost::multiprecision::uint128_t;
#endif

constexpr std::uint64_t AllOnes = ~std::uint64_t{0};

// The form to which both sides are reduced, so that one equality and one printer serve the tested
// type and the oracle. The low word prints without leading zeros: {1, 1} appears as 0x1'1.
struct TWords {
    std::uint64_t High;
    std::uint64_t Low;
    friend bool operator==(const TWords&, const TWords&) = default;
    friend std::ostream& operator<<(std::ostream& Stream, const TWords& Words)
    {
        // The stream keeps its base, so without std::dec a divisor printed after the words would
        // come out in hexadecimal.
        return Stream << std::hex << "0x" << Words.High << "'" << Words.Low << std::dec;
    }
};

TWords Words(TPortableWide Value)
{
    return {static_cast<std::uint64_t>(Value >> 64), static_cast<std::uint64_t>(Value)};
}

TWords Words(TOracle Value)
{
    const TOracle Mask = AllOnes;
    // Boost's conversion to a narrower type saturates; the mask makes it exact.
    return {static_cast<std::uint64_t>((Value >> 64) & Mask), static_cast<std::uint64_t>(Value & Mask)};
}

TOracle Oracle(TWords Value)
{
    // High is widened before the shift; shifting a 64-bit word by 64 is undefined.
    return (TOracle(Value.High) << 64) | TOracle(Value.Low);
}

TPortableWide Portable(TWords Value)
{
    return TPortableWide::FromWords(Value.High, Value.Low);
}

// 6 × 7 edge pairs and 200 random ones make 242 values, so a test over all pairs runs 58564 times.
// The fixed seed gives the same operands in every run, which makes a failure repeatable.
std::vector<TWords> Operands()
{
    std::vector<TWords> Values;
    for (const std::uint64_t High : {std::uint64_t{0}, std::uint64_t{1}, std::uint64_t{0x80000000}, AllOnes >> 1,
                                     std::uint64_t{1} << 63, AllOnes})
        for (const std::uint64_t Low : {std::uint64_t{0}, std::uint64_t{1}, std::uint64_t{0xFFFFFFFF},
                                        std::uint64_t{0x100000000}, std::uint64_t{1} << 63, AllOnes - 1, AllOnes})
            Values.push_back({High, Low});
    // Random words of random lengths, so that small divisors and short products occur too.
    std::mt19937_64 Random(20240521);
    // The shift count stays within 0 to 63, so a word keeps between 64 and 1 random bits and the
    // shift is always defined.
    for (int i = 0; i < 200; ++i)
        Values.push_back({Random() >> (Random() % 64), Random() >> (Random() % 64)});
    return Values;
}

std::vector<std::uint64_t> Divisors()
{
    std::vector<std::uint64_t> Values = {1, 2, 3, 10, 0xFFFFFFFF, 0x100000000, 0x100000001, 0x80000000FFFFFFFF,
                                         std::uint64_t{1} << 63, (std::uint64_t{1} << 63) + 1, AllOnes - 1, AllOnes};
    std::mt19937_64 Random(7);
    // Setting the low bit keeps the divisor from being zero: a shift by 63 leaves only 0 or 1, and
    // both become 1.
    for (int i = 0; i < 200; ++i)
        Values.push_back((Random() >> (Random() % 64)) | 1);
    return Values;
}

TEST(PortableWide, SumsDifferencesProductsAndBitsMatch)
{
    const std::vector<TWords> Values = Operands();
    // Both loops run over the same list, so each pair comes in both orders and each value also
    // meets itself, which the comparisons need.
    for (const TWords& A : Values)
        for (const TWords& B : Values) {
            SCOPED_TRACE(::testing::Message() << A << " and " << B);
            const TPortableWide X = Portable(A);
            const TPortableWide Y = Portable(B);
            const TOracle P = Oracle(A);
            const TOracle Q = Oracle(B);
            // {0, AllOnes} + {0, 1} must carry into the high word and give {1, 0}.
            EXPECT_EQ(Words(X + Y), Words(TOracle(P + Q)));
            // Where A is below B the difference wraps: {0, 0} - {0, 1} borrows through both words
            // and gives {AllOnes, AllOnes}.
            EXPECT_EQ(Words(X - Y), Words(TOracle(P - Q)));
            EXPECT_EQ(Words(X * Y), Words(TOracle(P * Q)));
            EXPECT_EQ(Words(X & Y), Words(TOracle(P & Q)));
            EXPECT_EQ(Words(X | Y), Words(TOracle(P | Q)));
            EXPECT_EQ(Words(X ^ Y), Words(TOracle(P ^ Q)));
            EXPECT_EQ(X == Y, P == Q);
            EXPECT_EQ(X < Y, P < Q);
            EXPECT_EQ(X >= Y, P >= Q);
        }
}

TEST(PortableWide, FullProductOfTwoWords)
{
    const std::vector<TWords> Values = Operands();
    for (const TWords& A : Values)
        for (const TWords& B : Values) {
            SCOPED_TRACE(::testing::Message() << A.Low << " × " << B.Low);
            // Only the low words take part, and their product always fits: AllOnes × AllOnes is
            // {AllOnes - 1, 1}. The oracle widens A.Low first, since a product of two 64-bit words
            // would lose its upper half.
            EXPECT_EQ(Words(TPortableWide{A.Low} * B.Low), Words(TOracle(TOracle(A.Low) * B.Low)));
        }
}

TEST(PortableWide, QuotientsAndRemaindersByOneWordMatch)
{
    const std::vector<std::uint64_t> DivisorValues = Divisors();
    for (const TWords& A : Operands())
        for (const std::uint64_t Divisor : DivisorValues) {
            SCOPED_TRACE(::testing::Message() << A << " ÷ " << Divisor);
            // The quotient may itself need two words; a divisor of 1 must return the whole
            // dividend.
            EXPECT_EQ(Words(Portable(A) / Divisor), Words(TOracle(Oracle(A) / Divisor)));
            EXPECT_EQ(Words(Portable(A) % Divisor), Words(TOracle(Oracle(A) % Divisor)));
        }
}

// Dividends just below Divisor × 2^64 whose first quotient digit, estimated from the leading
// digits, is two too large.
TEST(PortableWide, QuotientDigitCorrectedTwice)
{
    // In the first case the 32-bit leading digits estimate 0xa265b1f5fffffaac / 0xa265b1f5 =
    // 0x100000001, while the true digit is 0xFFFFFFFF. Each high word is below its divisor, so the
    // quotients fit in one word.
    const struct {
        TWords Dividend;
        std::uint64_t Divisor;
    } Cases[] = {{{0xa265b1f5fffffaac, 0x18072e8c35bf992d}, 0xa265b1f5fffffc90},
                 {{0xb7730edff8130933, 0xf06d3fef701966a0}, 0xb7730edff8130c42},
                 {{0xbbab6c39fffffc2f, 0xed2f89d94a2f20aa}, 0xbbab6c39ffffffff}};
    for (const auto& Case : Cases) {
        SCOPED_TRACE(::testing::Message() << Case.Dividend << " ÷ " << Case.Divisor);
        EXPECT_EQ(Words(Portable(Case.Dividend) / Case.Divisor), Words(TOracle(Oracle(Case.Dividend) / Case.Divisor)));
        EXPECT_EQ(Words(Portable(Case.Dividend) % Case.Divisor), Words(TOracle(Oracle(Case.Dividend) % Case.Divisor)));
    }
}

TEST(PortableWide, EveryShiftMatches)
{
    for (const TWords& A : Operands())
        for (int Shift = 0; Shift < 128; ++Shift) {
            SCOPED_TRACE(::testing::Message() << A << " by " << Shift);
            EXPECT_EQ(Words(Portable(A) << Shift), Words(TOracle(Oracle(A) << Shift)));
            EXPECT_EQ(Words(Portable(A) >> Shift), Words(TOracle(Oracle(A) >> Shift)));
        }
}

TEST(PortableWide, ComplementAndNarrowing)
{
    for (const TWords& A : Operands()) {
        EXPECT_EQ(Words(~Portable(A)), Words(TOracle(~Oracle(A))));
        // Compared with the input word itself, because Words relies on this same conversion for
        // the low half of every other result.
        EXPECT_EQ(static_cast<std::uint64_t>(Portable(A)), A.Low);
    }
}

} // namespace
