/*
 * Pins the integer helpers at the edges of their ranges. Checked addition, subtraction and
 * multiplication must raise an error one step past a 32-bit bound and still give the exact result
 * on it, and the storage size follows the same pattern for size_t. MulDiv reports failure through
 * its return value instead of an error, while the maximum of an empty list is an error.
 */
#include "runtime/IntegerMath.h"

#include "errors/Errors.h"
#include "tests/support/ThrowsWithMessage.h"

#include <array>
#include <cstddef>
#include <limits>
#include <ostream>

namespace {

constexpr std::int32_t Max = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t Min = std::numeric_limits<std::int32_t>::min();

struct TOverflowCase {
    const char* Name;
    // A plain function pointer lets one table drive all three checked operations.
    std::int32_t (*Operation)(std::int32_t, std::int32_t);
    std::int32_t A;
    std::int32_t B;
    friend void PrintTo(const TOverflowCase& Case, std::ostream* Out) { *Out << Case.Name; }
};

class CheckedIntegerOverflow : public ::testing::TestWithParam<TOverflowCase> {};

TEST_P(CheckedIntegerOverflow, RaisesIntOverflow)
{
    const TOverflowCase& Case = GetParam();
    EXPECT_TRUE(ThrowsWithMessage<RunTime::EIntOverflow>([&] { Case.Operation(Case.A, Case.B); }, "Integer overflow"));
}

// 134217728 × 16 is 2^31, one past Max, and -134217729 × 16 is -2147483664, 16 below Min. Min has
// no positive counterpart in 32 bits, so both 0 - Min and Min × -1 overflow.
INSTANTIATE_TEST_SUITE_P(
    Rows, CheckedIntegerOverflow,
    ::testing::Values(TOverflowCase{"AddPastMax", RunTime::CheckedAdd, Max, 1},
                      TOverflowCase{"AddPastMin", RunTime::CheckedAdd, Min, -1},
                      TOverflowCase{"SubtractPastMax", RunTime::CheckedSub, 0, Min},
                      TOverflowCase{"SubtractPastMin", RunTime::CheckedSub, Min, 1},
                      TOverflowCase{"MultiplyVertexCountBySize", RunTime::CheckedMul, 134217728, 16},
                      TOverflowCase{"MultiplyNegativePastMin", RunTime::CheckedMul, -134217729, 16},
                      TOverflowCase{"MultiplyMinByMinusOne", RunTime::CheckedMul, Min, -1}),
    [](const auto& Info) { return Info.param.Name; });

// The size_t bounds are those of the machine: 2^32 on a 32-bit one, 2^64 on a 64-bit one.
TEST(StorageSize, BeyondSizeTIsOutOfMemory)
{
    constexpr std::size_t Largest = std::numeric_limits<std::size_t>::max();
    // The division drops the remainder, so this is the largest multiple of 16 that size_t holds.
    EXPECT_EQ(RunTime::StorageSize(Largest / 16, 16), Largest / 16 * 16);
    EXPECT_EQ(RunTime::StorageSize(0, 16), 0u);
    EXPECT_EQ(RunTime::StorageSize(Largest, 1), Largest);
    // Wrapping to 0 or to a small size would be granted by the allocator.
    const struct {
        // With a 64-bit size_t the first two products are 2^64 and 2^65, which both wrap to 0. The
        // third wraps to Largest - 1, so looking for a zero product would not catch it.
        std::size_t Count;
        std::size_t EntrySize;
    } TooLarge[] = {{Largest / 16 + 1, 16}, {(Largest >> 4) + 1, 32}, {Largest, 2}};
    for (const auto& Case : TooLarge) {
        SCOPED_TRACE(::testing::Message() << Case.Count << " × " << Case.EntrySize);
        EXPECT_TRUE(
            ThrowsWithMessage<RunTime::EOutOfMemory>([&] { RunTime::StorageSize(Case.Count, Case.EntrySize); }, "Out of memory"));
    }
}

TEST(CheckedInteger, ResultsAtTheBoundsPass)
{
    EXPECT_EQ(RunTime::CheckedAdd(Max - 1, 1), Max);
    EXPECT_EQ(RunTime::CheckedSub(-1, Max), Min);
    // 2147483632 is Max - 15, the last multiple of 16 in range; on the negative side -134217728 ×
    // 16 lands exactly on Min.
    EXPECT_EQ(RunTime::CheckedMul(134217727, 16), 2147483632);
    EXPECT_EQ(RunTime::CheckedMul(-134217728, 16), Min);
}

struct TMulDivCase {
    const char* Name;
    std::int32_t Number, Numerator, Denominator, Expected;
    friend void PrintTo(const TMulDivCase& Case, std::ostream* Out) { *Out << Case.Name; }
};

class MulDivRows : public ::testing::TestWithParam<TMulDivCase> {};

TEST_P(MulDivRows, RoundsHalvesAwayFromZero)
{
    const TMulDivCase& Case = GetParam();
    EXPECT_EQ(RunTime::MulDiv(Case.Number, Case.Numerator, Case.Denominator), Case.Expected);
}

// 500 × 15 / 1000 is 7.5 and gives 8; the sign of the quotient, not of a single operand, decides
// the direction. Max × Max fits only a 64-bit intermediate. The failure answer -1 is also a
// possible true quotient, so a caller cannot tell the two apart by the result.
INSTANTIATE_TEST_SUITE_P(
    Rows, MulDivRows,
    ::testing::Values(TMulDivCase{"CrossArmOfFourHundred", 400, 15, 1000, 6},
                      TMulDivCase{"HalfRoundsUp", 500, 15, 1000, 8},
                      TMulDivCase{"NegativeHalfRoundsDown", -500, 15, 1000, -8},
                      TMulDivCase{"NegativeDenominatorHalf", 500, 15, -1000, -8},
                      TMulDivCase{"BothNegativeHalf", -500, 15, -1000, 8},
                      TMulDivCase{"BelowHalfRoundsDown", 499, 1, 1000, 0},
                      TMulDivCase{"ProductNeedsSixtyFourBits", Max, Max, Max, Max},
                      TMulDivCase{"ZeroDenominatorAnswersMinusOne", 5, 5, 0, -1},
                      TMulDivCase{"QuotientPastThirtyTwoBitsAnswersMinusOne", Max, 2, 1, -1}),
    [](const auto& Info) { return Info.param.Name; });

TEST(MaxIntValue, GivesTheLargestEntry)
{
    EXPECT_EQ(RunTime::MaxIntValue(std::array<std::int32_t, 2>{999 / 50, 1}), 19);
    // 3 / 50 is 0 in integer division, so the 1 acts as a lower limit.
    EXPECT_EQ(RunTime::MaxIntValue(std::array<std::int32_t, 2>{3 / 50, 1}), 1);
    // With negative entries only, a search that started from 0 would wrongly answer 0.
    EXPECT_EQ(RunTime::MaxIntValue(std::array<std::int32_t, 3>{Min, -7, Min}), -7);
}

TEST(MaxIntValue, EmptyListIsARangeError)
{
    EXPECT_TRUE(ThrowsWithMessage<RunTime::ERangeError>([] { RunTime::MaxIntValue({}); }, "Range check error"));
}

} // namespace
