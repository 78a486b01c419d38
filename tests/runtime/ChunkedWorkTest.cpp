// The chunked runner with 0, 1 and 3 workers: the cut of a count into chunks at and around their
// boundaries, every item done once, the lowest failed chunk's exception thrown once every chunk
// has finished, every thread taking chunks in the caller's floating-point environment, and a
// caller doing everything where no worker could be started or the workers are busy.
#include "runtime/ChunkedWork.h"

#include <gtest/gtest.h>

#include <pthread.h>

#include <atomic>
#include <cfenv>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <mutex>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace {

using RunTime::TChunkWorkers;

struct TCut {
    const char* Name;
    std::ptrdiff_t Count;
    std::ptrdiff_t ChunkSize;
    std::vector<std::pair<std::ptrdiff_t, std::ptrdiff_t>> Chunks;
};

const TCut Cuts[] = {
    {"OneItem", 1, 8, {{0, 1}}},
    {"OneBelowAChunk", 7, 8, {{0, 7}}},
    {"OneChunk", 8, 8, {{0, 8}}},
    {"OneAboveAChunk", 9, 8, {{0, 9}}},
    {"OneBelowTwoChunks", 15, 8, {{0, 15}}},
    {"TwoChunks", 16, 8, {{0, 8}, {8, 16}}},
    {"OneAboveTwoChunks", 17, 8, {{0, 8}, {8, 17}}},
    {"SeveralChunksWithALongLastOne", 45, 8, {{0, 8}, {8, 16}, {16, 24}, {24, 32}, {32, 45}}},
    {"ChunksOfOneItem", 5, 1, {{0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 5}}},
};

class ChunkCuts : public ::testing::TestWithParam<std::tuple<int, TCut>> {};

TEST_P(ChunkCuts, EveryChunkRunsOnceAndTogetherTheyCoverTheCount)
{
    const auto& [Wanted, Cut] = GetParam();
    TChunkWorkers Workers(Wanted);
    ASSERT_EQ(Workers.Started(), Wanted);
    std::mutex Mutex;
    std::multiset<std::pair<std::ptrdiff_t, std::ptrdiff_t>> Seen;
    std::vector<std::atomic<int>> Visits(static_cast<std::size_t>(Cut.Count));
    auto Body = [&](std::ptrdiff_t Begin, std::ptrdiff_t End) {
        for (std::ptrdiff_t i = Begin; i < End; ++i)
            ++Visits[static_cast<std::size_t>(i)];
        const std::lock_guard Lock(Mutex);
        Seen.emplace(Begin, End);
    };
    Workers.RunChunks(Cut.Count, Cut.ChunkSize, Body);
    EXPECT_EQ(Seen, std::multiset(Cut.Chunks.begin(), Cut.Chunks.end()));
    for (std::ptrdiff_t i = 0; i < Cut.Count; ++i)
        EXPECT_EQ(Visits[static_cast<std::size_t>(i)], 1) << "item " << i;
}

INSTANTIATE_TEST_SUITE_P(ZeroOneAndThreeWorkers, ChunkCuts,
                         ::testing::Combine(::testing::Values(0, 1, 3), ::testing::ValuesIn(Cuts)),
                         [](const auto& Info) {
                             return std::get<1>(Info.param).Name + std::string("With") +
                                    std::to_string(std::get<0>(Info.param)) + "Workers";
                         });

// Holds each chunk until Width threads are inside chunks at once, so that with Width chunks every
// thread takes exactly one; fails the test rather than waiting for good where fewer come.
class TMeeting {
public:
    explicit TMeeting(int Threads) : Width(Threads) {}

    bool Meet()
    {
        std::unique_lock Lock(Mutex);
        if (++Arrived == Width)
            AllHere.notify_all();
        return AllHere.wait_for(Lock, std::chrono::seconds(20), [&] { return Arrived >= Width; });
    }

private:
    std::mutex Mutex;
    std::condition_variable AllHere;
    int Arrived = 0;
    const int Width;
};

class ChunkFailures : public ::testing::TestWithParam<int> {};

TEST_P(ChunkFailures, TheLowestFailedChunkIsThrownOnceEveryChunkHasFinished)
{
    TChunkWorkers Workers(GetParam());
    // Chunks 1, 3 and 4 of 6 fail; the chunks that do not fail take their time, so that a
    // caller returning before the workers' chunks finished would see them unfinished.
    std::atomic<int> Finished = 0;
    auto Body = [&](std::ptrdiff_t Begin, std::ptrdiff_t) {
        struct TFinish {
            std::atomic<int>& Finished;
            ~TFinish() { ++Finished; }
        } Finish{Finished};
        const std::ptrdiff_t Chunk = Begin / 10;
        if (Chunk == 1 || Chunk == 3 || Chunk == 4)
            throw std::runtime_error("chunk " + std::to_string(Chunk));
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    };
    try {
        Workers.RunChunks(60, 10, Body);
        ADD_FAILURE() << "no failure was thrown";
    } catch (const std::runtime_error& Failure) {
        EXPECT_STREQ(Failure.what(), "chunk 1");
        EXPECT_EQ(Finished, 6);
    }
}

TEST_P(ChunkFailures, OneChunkFailsInTheCaller)
{
    TChunkWorkers Workers(GetParam());
    const pthread_t Caller = pthread_self();
    auto Body = [&](std::ptrdiff_t, std::ptrdiff_t) {
        if (!pthread_equal(pthread_self(), Caller))
            throw std::logic_error("a worker");
        throw std::range_error("the caller");
    };
    EXPECT_THROW(
        {
            try {
                Workers.RunChunks(19, 10, Body);
            } catch (const std::range_error& Failure) {
                EXPECT_STREQ(Failure.what(), "the caller");
                throw;
            }
        },
        std::range_error);
}

INSTANTIATE_TEST_SUITE_P(ZeroOneAndThreeWorkers, ChunkFailures, ::testing::Values(0, 1, 3),
                         [](const auto& Info) { return "With" + std::to_string(Info.param) + "Workers"; });

#if defined(__i386__) || defined(__x86_64__)
std::uint16_t X87ControlWord()
{
    std::uint16_t Word;
    asm volatile("fnstcw %0" : "=m"(Word));
    return Word;
}

void SetX87ControlWord(std::uint16_t Word)
{
    asm volatile("fldcw %0" : : "m"(Word));
}
#endif

struct TEnvironment {
    int Rounding;
    unsigned X87 = 0;
    friend bool operator==(const TEnvironment&, const TEnvironment&) = default;
};

TEnvironment CurrentEnvironment()
{
    TEnvironment Environment{std::fegetround()};
#if defined(__i386__) || defined(__x86_64__)
    Environment.X87 = X87ControlWord();
#endif
    return Environment;
}

// The environment is changed after the workers were started, as a caller may have it.
TEST(ChunkedWorkTest, EveryThreadTakesAChunkInTheCallersFloatingPointEnvironment)
{
    TChunkWorkers Workers(3);
    ASSERT_EQ(Workers.Started(), 3);
    TMeeting Meeting(4);
    std::mutex Mutex;
    std::set<pthread_t> Threads;
    std::vector<TEnvironment> Environments;
    auto Body = [&](std::ptrdiff_t, std::ptrdiff_t) {
        const TEnvironment Environment = CurrentEnvironment();
        const bool AllMet = Meeting.Meet();
        const std::lock_guard Lock(Mutex);
        EXPECT_TRUE(AllMet) << "fewer than four threads took chunks";
        Threads.insert(pthread_self());
        Environments.push_back(Environment);
    };
    std::fenv_t Saved;
    std::fegetenv(&Saved);
#if defined(FE_UPWARD)
    std::fesetround(FE_UPWARD);
#endif
#if defined(__i386__) || defined(__x86_64__)
    // Precision control 53 bits in place of 64.
    SetX87ControlWord(static_cast<std::uint16_t>((X87ControlWord() & ~0x300u) | 0x200u));
#endif
    const TEnvironment Caller = CurrentEnvironment();
    Workers.RunChunks(4, 1, Body);
    std::fesetenv(&Saved);
    EXPECT_EQ(Threads.size(), 4u);
    ASSERT_EQ(Environments.size(), 4u);
    for (const TEnvironment& Environment : Environments) {
        EXPECT_EQ(Environment.Rounding, Caller.Rounding);
        EXPECT_EQ(Environment.X87, Caller.X87);
    }
}

// A stack the size of the whole address space cannot be obtained (half of it can, on a 32-bit
// machine), so no worker starts.
TEST(ChunkedWorkTest, WithoutWorkersTheCallerTakesEveryChunk)
{
    TChunkWorkers Workers(3, std::numeric_limits<std::size_t>::max() - 4095);
    EXPECT_EQ(Workers.Started(), 0);
    const pthread_t Caller = pthread_self();
    std::vector<std::ptrdiff_t> Begins;
    auto Body = [&](std::ptrdiff_t Begin, std::ptrdiff_t) {
        EXPECT_TRUE(pthread_equal(pthread_self(), Caller));
        Begins.push_back(Begin);
    };
    Workers.RunChunks(40, 10, Body);
    EXPECT_EQ(Begins, (std::vector<std::ptrdiff_t>{0, 10, 20, 30}));
}

// A chunk that runs chunks of its own on the same workers finds them busy and does its own alone.
TEST(ChunkedWorkTest, ARunInsideARunTakesItsChunksItself)
{
    TChunkWorkers Workers(3);
    std::atomic<int> InnerChunks = 0;
    std::atomic<bool> InnerOnOtherThread = false;
    auto Inner = [&](std::ptrdiff_t, std::ptrdiff_t) { ++InnerChunks; };
    auto Outer = [&](std::ptrdiff_t, std::ptrdiff_t) {
        const pthread_t Self = pthread_self();
        auto Checked = [&](std::ptrdiff_t Begin, std::ptrdiff_t End) {
            if (!pthread_equal(pthread_self(), Self))
                InnerOnOtherThread = true;
            Inner(Begin, End);
        };
        Workers.RunChunks(6, 2, Checked);
    };
    Workers.RunChunks(4, 1, Outer);
    EXPECT_EQ(InnerChunks, 12);
    EXPECT_FALSE(InnerOnOtherThread);
}

} // namespace
