#include "raster/OutsideFill.h"

#include "errors/Errors.h"

#include <bit>
#include <new>
#include <vector>

namespace RasterArea {

namespace {

constexpr std::uint64_t AllCells = ~std::uint64_t{0};

// Row Y is to be explored from column X1 to X2; row Y - DY holds those columns already reached.
struct TSpan {
    std::int32_t Y;
    std::int32_t X1;
    std::int32_t X2;
    std::int32_t DY;
};

// An open cell, with the closed cells of its word as they were read: the run's ends are found
// in them without reading the word again, about 3.5 µs of non-convex 2's display of 84 µs (4 %,
// bench_display). A fault in them shows in OutsideRegionRows.MatchesABreadthFirstFill.
struct TOpenCell {
    std::int32_t X;
    std::uint64_t ClosedWord;
};

// The spans still to explore. Each filled run pushes at most three, so the stack never holds
// more than three per run of the region; the vector grows by doubling, never per cell, and a
// refused growth ends the fill with EOutOfMemory.
class TSpanStack {
public:
    TSpanStack() { FSpans.reserve(256); }

    bool Empty() const noexcept { return FSpans.empty(); }
    TSpan Pop() noexcept
    {
        const TSpan Span = FSpans.back();
        FSpans.pop_back();
        return Span;
    }
    void Push(const TSpan& Span) { FSpans.push_back(Span); }

private:
    std::vector<TSpan> FSpans;
};

// A scanline fill over the two bit rasters: a cell is open when it is neither outline nor
// reached. Runs of open cells are found and filled a word (64 cells) at a time; a run goes on
// into the row beyond it, and back into the row it came from only where it overhangs its parent
// span, so no span is scanned twice.
class TOutsideFill {
public:
    explicit TOutsideFill(TRegionRaster& Cells)
        : FFirstRow(Cells.OutlineRow(0)),
          FWords(Cells.WordsPerRow()),
          FWidth(Cells.Width()),
          FHeight(static_cast<std::uint32_t>(Cells.Height())),
          FLastWordMask(Cells.LastWordMask())
    {
    }

    std::int64_t Run()
    {
        // Cell (0, 0) is open: a span of it alone, going down, reaches its run and goes on from there.
        FSpans.Push({0, 0, 0, 1});
        while (!FSpans.Empty())
            Explore(FSpans.Pop());
        return FReachedCells;
    }

private:
    struct TRowWords {
        const std::uint64_t* Outline;
        std::uint64_t* Reached;
    };

    TRowWords Row(std::int32_t Y) const noexcept
    {
        std::uint64_t* const Outline = FFirstRow + static_cast<std::size_t>(Y) * 2 * FWords;
        return {Outline, Outline + FWords};
    }

    // Explores a span's first run, then goes on with that run's continuation without a trip
    // through the stack; the rest of the span is pushed.
    void Explore(TSpan Span)
    {
        while (true) {
            const TRowWords Words = Row(Span.Y);
            const TOpenCell Open = NextOpen(Words, Span.X1, Span.X2);
            const std::int32_t X = Open.X;
            if (X > Span.X2)
                break;
            // Only a run open at X1 can reach left of the span; every later run starts after a closed cell.
            const std::int32_t Left = X == Span.X1 ? FillLeft(Words, Open) : X;
            const std::int32_t Right = FillRight(Words, Open);
            FReachedCells += Right - Left + 1;
            const std::int32_t Back = Span.Y - Span.DY;
            // Overhangs are mostly closed (the outline turning back), so they are tested before
            // they are pushed.
            if (static_cast<std::uint32_t>(Back) < FHeight) {
                if (Left < Span.X1)
                    PushOpenPart({Back, Left, Span.X1 - 1, -Span.DY});
                if (Right > Span.X2)
                    PushOpenPart({Back, Span.X2 + 1, Right, -Span.DY});
            }
            if (Right + 2 <= Span.X2)
                PushOpenPart({Span.Y, Right + 2, Span.X2, Span.DY});
            const std::int32_t Next = Span.Y + Span.DY;
            if (static_cast<std::uint32_t>(Next) >= FHeight)
                break;
            Span = {Next, Left, Right, Span.DY};
        }
    }

    void PushOpenPart(const TSpan& Span)
    {
        const std::int32_t X = NextOpen(Row(Span.Y), Span.X1, Span.X2).X;
        if (X <= Span.X2)
            FSpans.Push({Span.Y, X, Span.X2, Span.DY});
    }

    static std::uint64_t Closed(TRowWords Words, std::size_t w) noexcept { return Words.Outline[w] | Words.Reached[w]; }

    // The first open cell of the row from X on; past Limit when none lies up to Limit.
    static TOpenCell NextOpen(TRowWords Words, std::int32_t X, std::int32_t Limit) noexcept
    {
        const std::size_t Last = static_cast<std::size_t>(Limit) >> 6;
        std::size_t w = static_cast<std::size_t>(X) >> 6;
        std::uint64_t Shut = Closed(Words, w);
        std::uint64_t Open = ~Shut & (AllCells << (X & 63));
        while (Open == 0) {
            if (++w > Last)
                return {Limit + 1, 0};
            Shut = Closed(Words, w);
            Open = ~Shut;
        }
        return {static_cast<std::int32_t>(w * 64) + std::countr_zero(Open), Shut};
    }

    // Reaches the open cell X and the open cells right of it up to the first closed one; answers
    // the last cell reached.
    std::int32_t FillRight(TRowWords Words, TOpenCell Start) const noexcept
    {
        std::size_t w = static_cast<std::size_t>(Start.X) >> 6;
        std::uint64_t Part = AllCells << (Start.X & 63);
        std::uint64_t Shut = Start.ClosedWord & Part;
        if (Shut == 0) {
            Words.Reached[w] |= Part;
            // A word with no closed cell has no reached one either.
            while (true) {
                if (++w == FWords) {
                    // The run reaches the row's end; the bits past it stay clear.
                    Words.Reached[w - 1] &= FLastWordMask;
                    return FWidth - 1;
                }
                Shut = Closed(Words, w);
                if (Shut != 0)
                    break;
                Words.Reached[w] = AllCells;
            }
            Part = AllCells;
        }
        // The run ends below the lowest closed cell.
        Words.Reached[w] |= Part & ((Shut & (~Shut + 1)) - 1);
        return static_cast<std::int32_t>(w * 64) + std::countr_zero(Shut) - 1;
    }

    // Reaches the open cells left of the open cell X down to the first closed one; answers the
    // first cell of the run. X itself is left to FillRight.
    static std::int32_t FillLeft(TRowWords Words, TOpenCell Start) noexcept
    {
        std::size_t w = static_cast<std::size_t>(Start.X) >> 6;
        std::uint64_t Part = ~(AllCells << (Start.X & 63));
        std::uint64_t Shut = Start.ClosedWord & Part;
        if (Shut == 0) {
            Words.Reached[w] |= Part;
            while (true) {
                if (w-- == 0)
                    return 0;
                Shut = Closed(Words, w);
                if (Shut != 0)
                    break;
                Words.Reached[w] = AllCells;
            }
            Part = AllCells;
        }
        // The run starts above the highest closed cell.
        Words.Reached[w] |= Part & ~(AllCells >> std::countl_zero(Shut));
        return static_cast<std::int32_t>(w * 64) + 64 - std::countl_zero(Shut);
    }

    // The raster's layout copied into the fill, in place of asking the raster at every row, where
    // each store to a word could change what it answers: about 1.5 µs of every fill, 3 % of the
    // triangle's display of 51 µs (bench_display). A fault in a row's place or end shows in
    // OutsideRegionRows.MatchesABreadthFirstFill and in the random outlines of OutsideRegion.
    std::uint64_t* const FFirstRow;
    const std::size_t FWords;
    const std::int32_t FWidth;
    const std::uint32_t FHeight;
    const std::uint64_t FLastWordMask;
    TSpanStack FSpans;
    std::int64_t FReachedCells = 0;
};

} // namespace

std::int64_t FillOutside(TRegionRaster& Cells)
{
    if (Cells.IsOutline(0, 0))
        return 0;
    // The span stack's growth is the fill's one allocation; both callers see the run-time error.
    try {
        TOutsideFill Fill(Cells);
        return Fill.Run();
    } catch (const std::bad_alloc&) {
        throw RunTime::EOutOfMemory();
    }
}

} // namespace RasterArea
