/*
 * Checks which cells RasterArea::WalkSegmentCells marks for a segment, and in which order. Every
 * check goes through WalkedCells, which runs the walk with a cursor that turns its calls back into
 * coordinates. Small shapes are compared with lists written out by hand; far-reaching and random
 * segments are compared with ReferenceRaster::SegmentCells. That reference computes each column or
 * row from the formula on its own, so it carries no running state from cell to cell that could
 * drift the way a stepwise walk's might.
 */
#include "raster/SegmentCells.h"

#include "tests/raster/ReferenceRaster.h"
#include "tests/support/RandomPolygon.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <vector>

namespace ReferenceRaster {
// GoogleTest finds this through argument-dependent lookup, so it must stand in TCell's own
// namespace. A failed comparison then prints cells as (2, 1) rather than as raw bytes.
void PrintTo(const TCell& Cell, std::ostream* Out)
{
    *Out << "(" << Cell.X << ", " << Cell.Y << ")";
}
} // namespace ReferenceRaster

namespace {

using PolygonLibrary::TPoint;
using ReferenceRaster::TCell;

// Follows the walk in coordinates and records each marked cell.
struct TRecordingCursor {
    // Holds one entry per Mark call, in call order, so a cell marked twice appears twice and fails
    // the comparison.
    std::vector<TCell> Cells;
    std::int32_t X = 0;
    std::int32_t Y = 0;
    // Only sets the position; the start cell enters the list when a Mark follows.
    void Start(std::int32_t StartX, std::int32_t StartY)
    {
        X = StartX;
        Y = StartY;
    }
    void Mark() { Cells.push_back(TCell{X, Y}); }
    // The step is signed and no bounds are checked here, so a mark made outside the raster ends up
    // in the list and is noticed.
    void StepX(std::int32_t Step) { X += Step; }
    void StepY(std::int32_t Step) { Y += Step; }
};

// The cells are read from the cursor that the walk returns, not from the temporary passed in.
std::vector<TCell> WalkedCells(TPoint From, TPoint To, std::int32_t Width, std::int32_t Height)
{
    return RasterArea::WalkSegmentCells(From, To, Width, Height, TRecordingCursor{}).Cells;
}

struct TSegmentCase {
    // Also becomes the suffix of the generated test's name, so GoogleTest needs it unique within
    // its table and made of letters and digits.
    const char* Name;
    TPoint From;
    TPoint To;
    std::vector<TCell> Expected;
    friend void PrintTo(const TSegmentCase& Case, std::ostream* Out) { *Out << Case.Name; }
};

// On an 8 × 6 raster; every list leaves out the end point's cell.
class SegmentCellRows : public ::testing::TestWithParam<TSegmentCase> {};

TEST_P(SegmentCellRows, TakesExactlyTheseCellsInOrder)
{
    EXPECT_EQ(WalkedCells(GetParam().From, GetParam().To, 8, 6), GetParam().Expected);
}

// ShallowUpLeft shows the rounding against the walking direction: from (7, 5) to (2, 3) the rows
// are 5, 4.6, 4.2, 3.8 and 3.4, giving 5, 5, 4, 4, 3. DiagonalThroughACornerFromOutside has eight
// steps, of which the first three, (-3, 8), (-2, 7) and (-1, 6), lie outside, so its list begins
// at (0, 5). Steps outside the raster are dropped, never moved to its edge.
INSTANTIATE_TEST_SUITE_P(
    Shapes, SegmentCellRows,
    ::testing::Values(
        TSegmentCase{"HorizontalRight", {1, 2}, {5, 2}, {{1, 2}, {2, 2}, {3, 2}, {4, 2}}},
        TSegmentCase{"HorizontalLeft", {5, 2}, {1, 2}, {{5, 2}, {4, 2}, {3, 2}, {2, 2}}},
        TSegmentCase{"VerticalDown", {3, 1}, {3, 4}, {{3, 1}, {3, 2}, {3, 3}}},
        TSegmentCase{"VerticalUp", {3, 4}, {3, 1}, {{3, 4}, {3, 3}, {3, 2}}},
        TSegmentCase{"DiagonalDownRight", {1, 1}, {4, 4}, {{1, 1}, {2, 2}, {3, 3}}},
        TSegmentCase{"DiagonalUpLeft", {4, 4}, {1, 1}, {{4, 4}, {3, 3}, {2, 2}}},
        TSegmentCase{"DiagonalUpRight", {1, 4}, {4, 1}, {{1, 4}, {2, 3}, {3, 2}}},
        TSegmentCase{"DiagonalDownLeft", {4, 1}, {1, 4}, {{4, 1}, {3, 2}, {2, 3}}},
        // Minor offsets 0, 0.4, 0.8, 1.2, 1.6 round to 0, 0, 1, 1, 2.
        TSegmentCase{"Shallow", {0, 0}, {5, 2}, {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 2}}},
        TSegmentCase{"Steep", {0, 0}, {2, 5}, {{0, 0}, {0, 1}, {1, 2}, {1, 3}, {2, 4}}},
        TSegmentCase{"ShallowUpLeft", {7, 5}, {2, 3}, {{7, 5}, {6, 5}, {5, 4}, {4, 4}, {3, 3}}},
        // At column 2 the line passes y = 0.5: the tie takes the smaller row either way.
        TSegmentCase{"TieTakesTheSmallerRow", {0, 0}, {4, 1}, {{0, 0}, {1, 0}, {2, 0}, {3, 1}}},
        TSegmentCase{"TieReversedTakesTheSameRow", {4, 1}, {0, 0}, {{4, 1}, {3, 1}, {2, 0}, {1, 0}}},
        TSegmentCase{"TieOnSteepSegmentTakesTheSmallerColumn", {4, 0}, {5, 4}, {{4, 0}, {4, 1}, {4, 2}, {5, 3}}},
        TSegmentCase{"TieOnSteepSegmentRunningLeft", {5, 0}, {4, 4}, {{5, 0}, {5, 1}, {4, 2}, {4, 3}}},
        TSegmentCase{"TiesAtEveryOtherStep", {0, 5}, {6, 2}, {{0, 5}, {1, 4}, {2, 4}, {3, 3}, {4, 3}, {5, 2}}},
        TSegmentCase{"SinglePointDrawsNothing", {3, 3}, {3, 3}, {}},
        TSegmentCase{"UnitStepDrawsOnlyTheStart", {3, 3}, {4, 4}, {{3, 3}}},
        TSegmentCase{"StartLeftOfRaster", {-2, 1}, {3, 1}, {{0, 1}, {1, 1}, {2, 1}}},
        TSegmentCase{"EndBelowRaster", {6, 3}, {6, 9}, {{6, 3}, {6, 4}, {6, 5}}},
        TSegmentCase{"AlongTheFarSideOutside", {0, 6}, {8, 6}, {}},
        TSegmentCase{"DiagonalThroughACornerFromOutside", {-3, 8}, {5, 0}, {{0, 5}, {1, 4}, {2, 3}, {3, 2}, {4, 1}}}),
    [](const auto& Info) { return Info.param.Name; });

// Carries no expected list, since the test computes it from the same two points.
struct TClippedCase {
    const char* Name;
    TPoint From;
    TPoint To;
    friend void PrintTo(const TClippedCase& Case, std::ostream* Out) { *Out << Case.Name; }
};

// The cells inside a 64 × 48 raster are those of the whole line: the reference evaluates the
// nearest-cell formula of the unclipped segment at every column or row of the raster.
class ClippedSegmentRows : public ::testing::TestWithParam<TClippedCase> {};

TEST_P(ClippedSegmentRows, KeepsTheCellsOfTheUnclippedLine)
{
    const std::vector<TCell> Expected = ReferenceRaster::SegmentCells(GetParam().From, GetParam().To, 64, 48);
    EXPECT_EQ(WalkedCells(GetParam().From, GetParam().To, 64, 48), Expected);
}

// The corner rows have deltas of 4294967295, which overflow 32-bit arithmetic. Three rows expect
// an empty list: the anti-diagonal keeps x + y = -1 and so never has both coordinates at zero or
// above, PassingBesideTheRaster is near x = -2000000000 while its y is within the raster, and
// HorizontalBelowTheRaster runs on row 48, one past the last.
INSTANTIATE_TEST_SUITE_P(
    FarAway, ClippedSegmentRows,
    ::testing::Values(TClippedCase{"ShallowFromFarLeftToFarRight", {-2000000000, 3}, {2000000000, 40}},
                      TClippedCase{"ShallowFromFarRightToFarLeft", {2000000000, 40}, {-2000000000, 3}},
                      TClippedCase{"SteepFromFarAboveToFarBelow", {-7, -2000000000}, {70, 2000000000}},
                      TClippedCase{"CornerToCornerOfThe32BitPlane", {-2147483647 - 1, -2147483647 - 1},
                                   {2147483647, 2147483647}},
                      TClippedCase{"AntiDiagonalOfThe32BitPlane", {2147483647, -2147483647 - 1},
                                   {-2147483647 - 1, 2147483647}},
                      TClippedCase{"NearlyDiagonalAcrossTheRaster", {-1999999990, -2000000000},
                                   {2000000010, 2000000000}},
                      TClippedCase{"FromFarAwayEndingInside", {-1500000000, 700000000}, {30, 20}},
                      TClippedCase{"FromInsideToFarAway", {30, 20}, {-1500000000, 700000000}},
                      TClippedCase{"PassingBesideTheRaster", {-2000000000, 0}, {0, 2000000000}},
                      TClippedCase{"HorizontalFarAwayOnARasterRow", {2000000000, 47}, {-2000000000, 47}},
                      TClippedCase{"HorizontalBelowTheRaster", {-2000000000, 48}, {2000000000, 48}}),
    [](const auto& Info) { return Info.param.Name; });

TEST(ClippedSegments, FarSegmentsReachTheRaster)
{
    // Guards the table above against a reference that sees nothing: these lines do cross it.
    EXPECT_EQ(WalkedCells({-2000000000, 3}, {2000000000, 40}, 64, 48).size(), 64u);
    // This line keeps x = y, so the 48 rows limit it to (0, 0) through (47, 47).
    EXPECT_EQ(WalkedCells({-2147483647 - 1, -2147483647 - 1}, {2147483647, 2147483647}, 64, 48).size(), 48u);
}

TEST(ClippedSegments, MatchTheReferenceForManySegmentsAroundTheRaster)
{
    TRandomSequence Random(12345);
    for (int Case = 0; Case < 3000; ++Case) {
        // Braced initialisers are evaluated left to right, so the order of the draws is fixed and
        // does not depend on the compiler.
        const TPoint From{Random.Whole(-80, 100), Random.Whole(-60, 80)};
        const TPoint To{Random.Whole(-80, 100), Random.Whole(-60, 80)};
        // ASSERT stops at the first mismatch, and the message gives both ends because a random
        // segment has no name to identify it.
        ASSERT_EQ(WalkedCells(From, To, 37, 23), ReferenceRaster::SegmentCells(From, To, 37, 23))
            << "segment (" << From.X << ", " << From.Y << ") to (" << To.X << ", " << To.Y << ")";
    }
}

TEST(ClippedSegments, MatchTheReferenceForFarSegmentsThroughTheRaster)
{
    // Each segment runs from a far point A through a cell P of the raster to 2P - A, ends up to
    // 2^31 away, so the clipped steps start far from the segment's start.
    TRandomSequence Random(4242);
    for (int Case = 0; Case < 1000; ++Case) {
        const std::int64_t Px = Random.Wide(0, 63);
        const std::int64_t Py = Random.Wide(0, 47);
        const std::int64_t Ax = Random.Wide(-1073741000, 1073741000);
        // Every third case keeps A within a few rows of P, giving an almost horizontal line whose
        // row changes only a few times over a huge distance.
        const std::int64_t Ay = Case % 3 == 0 ? Py + Random.Wide(-5, 5) : Random.Wide(-1073741000, 1073741000);
        const TPoint From{static_cast<std::int32_t>(Ax), static_cast<std::int32_t>(Ay)};
        // P is the exact midpoint of the segment, so its cell belongs to the line. The largest
        // coordinate is about 2 × 63 + 1073741000 = 1073741126, which still fits in 32 bits.
        const TPoint To{static_cast<std::int32_t>(2 * Px - Ax), static_cast<std::int32_t>(2 * Py - Ay)};
        ASSERT_EQ(WalkedCells(From, To, 64, 48), ReferenceRaster::SegmentCells(From, To, 64, 48))
            << "segment (" << From.X << ", " << From.Y << ") to (" << To.X << ", " << To.Y << ")";
    }
}

} // namespace
