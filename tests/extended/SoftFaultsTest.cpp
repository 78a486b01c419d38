/*
 * Checks that faults of the software arithmetic accumulate until cleared, that the earliest one is
 * also kept apart, and that a fault raised on another thread stays out of this thread's record.
 */
#include "extended/SoftExtended.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

using RunTime::TSoftExtended;

const TSoftExtended Largest = TSoftExtended::FromBits(0x7FFE, ~std::uint64_t{0});

TEST(SoftFaults, KeepTheFirstFaultBesideEveryFaultRaised)
{
    RunTime::ClearSoftFaults();
    const TSoftExtended Infinity = Largest * 2;
    const TSoftExtended NotANumber = Infinity - Infinity;
    const TSoftExtended Divided = TSoftExtended(1) / TSoftExtended(0);
    EXPECT_TRUE(NotANumber.IsNan());
    EXPECT_FALSE(Divided.IsNan());
    EXPECT_EQ(RunTime::PendingSoftFaults(), RunTime::OverflowFault | RunTime::InvalidFault | RunTime::ZeroDivideFault);
    EXPECT_EQ(RunTime::FirstSoftFault(), RunTime::OverflowFault);

    RunTime::ClearSoftFaults();
    EXPECT_EQ(RunTime::PendingSoftFaults(), 0u);
    EXPECT_EQ(RunTime::FirstSoftFault(), 0u);
    // The NaN outlives the clearing, and an ordered comparison with it raises a new fault, which
    // now counts as the first.
    EXPECT_FALSE(TSoftExtended(1) < NotANumber);
    EXPECT_EQ(RunTime::FirstSoftFault(), RunTime::InvalidFault);
}

TEST(SoftFaults, BelongToTheThreadThatRaisedThem)
{
    RunTime::ClearSoftFaults();
    // The square overflows, so the other thread does have a fault to keep.
    std::thread Other([] { static_cast<void>(Largest * Largest); });
    Other.join();
    EXPECT_EQ(RunTime::PendingSoftFaults(), 0u);
}

} // namespace
