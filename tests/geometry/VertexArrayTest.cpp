#include "geometry/PolygonLibrary.h"

#include "tests/support/ThrowsWithMessage.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <limits>
#include <optional>

namespace {

using PolygonLibrary::TPointArray;
using PolygonLibrary::TRealPoint;
using PolygonLibrary::TRealPointArray;

TEST(VertexArray, HoldsExactlyTheEntriesAskedFor)
{
    TRealPointArray Empty;
    EXPECT_EQ(Empty.size(), 0u);
    EXPECT_EQ(TRealPointArray(-5).size(), 0u);

    TRealPointArray Vertices(12);
    ASSERT_EQ(Vertices.size(), 12u);
    Vertices[11] = PolygonLibrary::RealPoint(0.1, 0.1);
    const std::span<const TRealPoint> View(Vertices);
    EXPECT_EQ(View.size(), 12u);
    EXPECT_EQ(View[11].x, 0.1);
}

TEST(VertexArray, IndexBeyondTheStorageOrBeyond65536IsARangeError)
{
    TRealPointArray Vertices(65540);
    EXPECT_NO_THROW((Vertices[65536] = TRealPoint{1, 1}));
    EXPECT_TRUE(ThrowsWithMessage<RunTime::ERangeError>([&] { Vertices[65537] = TRealPoint{1, 1}; }, "Range check error"));
    EXPECT_TRUE(ThrowsWithMessage<RunTime::ERangeError>([&] { Vertices[-1]; }, "Range check error"));

    TPointArray Points(4);
    EXPECT_TRUE(ThrowsWithMessage<RunTime::ERangeError>([&] { Points[4]; }, "Range check error"));
}

TEST(VertexArray, HandingOnMoreThan65537EntriesIsARangeError)
{
    const TRealPointArray Largest(65537);
    EXPECT_EQ(std::span<const TRealPoint>(Largest).size(), 65537u);
    const TRealPointArray TooLarge(65538);
    EXPECT_TRUE(ThrowsWithMessage<RunTime::ERangeError>([&] { std::span<const TRealPoint> View(TooLarge); (void)View; },
                                                        "Range check error"));
}

TEST(VertexArray, MovingHandsOverTheStorage)
{
    TPointArray Source(3);
    Source[2] = PolygonLibrary::TPoint{5, 6};
    TPointArray Target(7);
    Target = std::move(Source);
    EXPECT_EQ(Target.size(), 3u);
    EXPECT_EQ(Target[2].Y, 6);
    EXPECT_EQ(Source.size(), 0u);
}

// 2^31 entries of a megabyte each exceed any address space.
using THugeEntry = std::array<char, 1 << 20>;
// 2^30 entries of a 2^30-th of the address space: their size is exactly 2^32 or 2^64 bytes,
// which wraps to 0 in size_t, a request that malloc would grant.
using TWrappingEntry = std::array<char, (std::numeric_limits<std::size_t>::max() >> 30) + 1>;

// A compiler may drop an allocation whose storage nobody uses, and assume it succeeded; storing
// the address where the program cannot see who reads it keeps the allocation real.
void* volatile EscapedStorage = nullptr;

template <typename TEntry>
void ExpectOutOfMemory(std::int32_t Count)
{
    EscapedStorage = nullptr;
    EXPECT_TRUE(ThrowsWithMessage<RunTime::EOutOfMemory>(
        [Count] {
            PolygonLibrary::TVertexArray<TEntry> Huge(Count);
            EscapedStorage = Huge.data();
        },
        "Out of memory"));
    EXPECT_EQ(EscapedStorage, nullptr);
}

TEST(VertexArray, StorageThatCannotBeObtainedIsOutOfMemory)
{
    ExpectOutOfMemory<THugeEntry>(std::numeric_limits<std::int32_t>::max());
    ExpectOutOfMemory<TWrappingEntry>(1 << 30);
    if constexpr (sizeof(std::size_t) == 4) {
        // 2^28 points of 16 bytes, the same wrap on a 32-bit machine.
        ExpectOutOfMemory<TRealPoint>(1 << 28);
    }
}

long ResidentPages()
{
    long Size = 0;
    long Resident = 0;
    std::ifstream("/proc/self/statm") >> Size >> Resident;
    return Resident;
}

TEST(VertexArray, TwoGigabytesAreReservedWithoutBeingTouched)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitizer's allocator maps its own bookkeeping for large blocks";
#endif
#if defined(QUORVEL_UNDER_EMULATOR)
    GTEST_SKIP() << "the emulator's resident pages are its own page tables, not the program's";
#endif
    const long Before = ResidentPages();
    // The largest list the circle can ask for: 134217727 entries of 16 bytes, 2^31 - 16 bytes.
    // Under a limit of the address space the reservation itself fails, with the run time's error.
    std::optional<TRealPointArray> Reserved;
    try {
        Reserved.emplace(134217727);
    } catch (const RunTime::EOutOfMemory& Error) {
        EXPECT_STREQ(Error.what(), "Out of memory");
        return;
    }
    TRealPointArray& Vertices = *Reserved;
    Vertices[0] = TRealPoint{1, 0};
    Vertices[65536] = TRealPoint{1, 0};
    EXPECT_TRUE(ThrowsWithMessage<RunTime::ERangeError>([&] { Vertices[65537] = TRealPoint{1, 0}; }, "Range check error"));
    // Touching the block would make half a million pages resident; a few are the two entries written.
    EXPECT_LT(ResidentPages() - Before, 1024);
}

} // namespace
