#include "raster/OutsideFill.h"

#include "raster/WordBuffer.h"

#include <bit>
#include <cstring>

namespace Raster {

namespace {

constexpr std::uint64_t AllCells = ~std::uint64_t{0};

// The reached cells of a word extended through its free cells towards bit 0, in six doubling
// steps rather than one step per cell.
inline std::uint64_t SpreadTowardsBitZero(std::uint64_t Reached, std::uint64_t Free)
{
    if (Reached == 0)
        return 0;
    if (Free == AllCells)
        return AllCells;
    Reached |= Free & (Reached >> 1);
    Free &= Free >> 1;
    Reached |= Free & (Reached >> 2);
    Free &= Free >> 2;
    Reached |= Free & (Reached >> 4);
    Free &= Free >> 4;
    Reached |= Free & (Reached >> 8);
    Free &= Free >> 8;
    Reached |= Free & (Reached >> 16);
    Free &= Free >> 16;
    return Reached | (Free & (Reached >> 32));
}

// The region is grown row by row: a row takes every run of free cells that touches the outside
// in the rows above or below, and a row whose new cells touch free, unreached cells of a
// neighbour marks that neighbour pending. Sweeps alternate downwards and upwards over the
// pending rows until none is left; one sweep down and one up settle a convex outline.
class TOutsideFill {
public:
    TOutsideFill(const TBitRaster& Outline, TBitRaster& Outside)
        : FOutline(Outline), FOutside(Outside), FWords(Outline.WordsPerRow()), FHeight(Outline.Height()),
          FScratch(FWords), FNoReach(FWords), FNoFree(FWords),
          FPending((static_cast<std::size_t>(FHeight) + 63) / 64)
    {
        std::memset(FNoFree.data(), 0xFF, FWords * sizeof(std::uint64_t));
    }

    std::int64_t Run()
    {
        GrowRow(0, 1);
        bool Downwards = true;
        while (FPendingCount > 0) {
            if (Downwards) {
                for (std::int64_t Y = NextPending(0); Y >= 0; Y = NextPending(Y + 1))
                    GrowRow(static_cast<std::int32_t>(Y), 0);
            } else {
                for (std::int64_t Y = PreviousPending(FHeight - 1); Y >= 0; Y = PreviousPending(Y - 1))
                    GrowRow(static_cast<std::int32_t>(Y), 0);
            }
            Downwards = !Downwards;
        }
        return FReachedCells;
    }

private:
    std::uint64_t FreeCells(const std::uint64_t* OutlineRow, std::size_t w) const
    {
        return ~OutlineRow[w] & (w + 1 == FWords ? FOutline.LastWordMask() : AllCells);
    }

    void GrowRow(std::int32_t Y, std::uint64_t ExtraSeed)
    {
        Unmark(Y);
        const bool HasAbove = Y > 0;
        const bool HasBelow = Y + 1 < FHeight;
        const std::uint64_t* Outline = FOutline.Row(Y);
        std::uint64_t* Reached = FOutside.Row(Y);
        const std::uint64_t* ReachedAbove = HasAbove ? FOutside.Row(Y - 1) : FNoReach.data();
        const std::uint64_t* ReachedBelow = HasBelow ? FOutside.Row(Y + 1) : FNoReach.data();
        const std::uint64_t* OutlineAbove = HasAbove ? FOutline.Row(Y - 1) : FNoFree.data();
        const std::uint64_t* OutlineBelow = HasBelow ? FOutline.Row(Y + 1) : FNoFree.data();
        std::uint64_t* Spread = FScratch.data();

        // Towards higher columns: adding the seeds to the free cells carries through each seeded
        // run up to its end; the cells the carry cleared, and the seeds, are the run's reach.
        std::uint64_t Carry = 0;
        for (std::size_t w = 0; w < FWords; ++w) {
            const std::uint64_t Free = FreeCells(Outline, w);
            std::uint64_t Seeds = Reached[w] | (Free & (ReachedAbove[w] | ReachedBelow[w] | Carry));
            if (w == 0)
                Seeds |= Free & ExtraSeed;
            const std::uint64_t Reach = Free & (~(Free + Seeds) | Seeds);
            Carry = Reach >> 63;
            Spread[w] = Reach;
        }

        // Towards lower columns, then the new cells against the neighbours' free, unreached cells.
        Carry = 0;
        std::uint64_t TouchAbove = 0;
        std::uint64_t TouchBelow = 0;
        for (std::size_t w = FWords; w-- > 0;) {
            const std::uint64_t Free = FreeCells(Outline, w);
            const std::uint64_t Reach = SpreadTowardsBitZero(Spread[w] | (Free & (Carry << 63)), Free);
            Carry = Reach & 1;
            const std::uint64_t Grown = Reach & ~Reached[w];
            if (Grown != 0) {
                Reached[w] = Reach;
                FReachedCells += Grown == AllCells ? 64 : std::popcount(Grown);
                TouchAbove |= Grown & ~OutlineAbove[w] & ~ReachedAbove[w];
                TouchBelow |= Grown & ~OutlineBelow[w] & ~ReachedBelow[w];
            }
        }
        if (TouchAbove != 0)
            Mark(Y - 1);
        if (TouchBelow != 0)
            Mark(Y + 1);
    }

    void Mark(std::int32_t Y)
    {
        std::uint64_t& Word = FPending.data()[Y >> 6];
        const std::uint64_t Bit = std::uint64_t{1} << (Y & 63);
        if ((Word & Bit) == 0) {
            Word |= Bit;
            ++FPendingCount;
        }
    }

    void Unmark(std::int32_t Y)
    {
        std::uint64_t& Word = FPending.data()[Y >> 6];
        const std::uint64_t Bit = std::uint64_t{1} << (Y & 63);
        if ((Word & Bit) != 0) {
            Word &= ~Bit;
            --FPendingCount;
        }
    }

    // The first pending row at or after Y, or -1.
    std::int64_t NextPending(std::int64_t Y) const
    {
        if (Y >= FHeight)
            return -1;
        const std::uint64_t* Words = FPending.data();
        std::size_t w = static_cast<std::size_t>(Y) >> 6;
        std::uint64_t Word = Words[w] & (AllCells << (Y & 63));
        const std::size_t Count = (static_cast<std::size_t>(FHeight) + 63) / 64;
        while (Word == 0) {
            if (++w == Count)
                return -1;
            Word = Words[w];
        }
        return static_cast<std::int64_t>(w * 64) + std::countr_zero(Word);
    }

    // The last pending row at or before Y, or -1.
    std::int64_t PreviousPending(std::int64_t Y) const
    {
        if (Y < 0)
            return -1;
        const std::uint64_t* Words = FPending.data();
        std::size_t w = static_cast<std::size_t>(Y) >> 6;
        std::uint64_t Word = Words[w] & (AllCells >> (63 - (Y & 63)));
        while (Word == 0) {
            if (w-- == 0)
                return -1;
            Word = Words[w];
        }
        return static_cast<std::int64_t>(w * 64) + 63 - std::countl_zero(Word);
    }

    const TBitRaster& FOutline;
    TBitRaster& FOutside;
    const std::size_t FWords;
    const std::int32_t FHeight;
    TWordBuffer FScratch;
    TWordBuffer FNoReach;
    TWordBuffer FNoFree;
    TWordBuffer FPending;
    std::size_t FPendingCount = 0;
    std::int64_t FReachedCells = 0;
};

} // namespace

std::int64_t FillOutside(const TBitRaster& Outline, TBitRaster& Outside)
{
    if (Outline.Test(0, 0))
        return 0;
    TOutsideFill Fill(Outline, Outside);
    return Fill.Run();
}

} // namespace Raster
