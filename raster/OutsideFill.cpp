#include "raster/OutsideFill.h"

#include "errors/Errors.h"

#include <algorithm>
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
// reached. Runs of open cells are found and filled a word (64 cells) at a time; a run pushes
// the row beyond it, and the row it came from only where it overhangs its parent span, so no
// span is scanned twice.
class TOutsideFill {
public:
    explicit TOutsideFill(TRegionRaster& Cells)
        : FRaster(Cells), FWidth(Cells.Width()), FHeight(Cells.Height()), FWords(Cells.WordsPerRow())
    {
    }

    std::int64_t Run()
    {
        const std::int32_t Right = FillRight(0, 0);
        if (FHeight > 1)
            FSpans.Push({1, 0, Right, 1});
        while (!FSpans.Empty())
            Explore(FSpans.Pop());
        return FReachedCells;
    }

private:
    // Explores a span, then goes on with the last run's continuation without a trip through the stack.
    void Explore(TSpan Span)
    {
        while (true) {
            std::int32_t X = NextOpen(Span.Y, Span.X1, Span.X2);
            if (X > Span.X2)
                return;
            // Only a run open at X1 can reach left of the span; every later run starts after a closed cell.
            std::int32_t Left = X == Span.X1 ? FillLeft(Span.Y, X) : X;
            const std::int32_t Next = Span.Y + Span.DY;
            const std::int32_t Back = Span.Y - Span.DY;
            const bool HasNext = Next >= 0 && Next < FHeight;
            const bool HasBack = Back >= 0 && Back < FHeight;
            TSpan Continuation{};
            bool Continues = false;
            while (true) {
                const std::int32_t Right = FillRight(Span.Y, X);
                if (HasNext) {
                    if (Continues)
                        FSpans.Push(Continuation);
                    Continuation = {Next, Left, Right, Span.DY};
                    Continues = true;
                }
                // Overhangs are mostly closed (the outline turning back), so they are tested before
                // they are pushed.
                if (HasBack && Left < Span.X1)
                    PushOpenPart({Back, Left, Span.X1 - 1, -Span.DY});
                if (HasBack && Right > Span.X2)
                    PushOpenPart({Back, Span.X2 + 1, Right, -Span.DY});
                if (Right + 1 >= Span.X2)
                    break;
                X = NextOpen(Span.Y, Right + 2, Span.X2);
                if (X > Span.X2)
                    break;
                Left = X;
            }
            if (!Continues)
                return;
            Span = Continuation;
        }
    }

    void PushOpenPart(const TSpan& Span)
    {
        const std::int32_t X = NextOpen(Span.Y, Span.X1, Span.X2);
        if (X <= Span.X2)
            FSpans.Push({Span.Y, X, Span.X2, Span.DY});
    }

    std::uint64_t Closed(const std::uint64_t* Outline, const std::uint64_t* Reached, std::size_t w) const
    {
        return Outline[w] | Reached[w];
    }

    // The first open cell of row Y from X on, or Limit + 1 when none lies up to Limit.
    std::int32_t NextOpen(std::int32_t Y, std::int32_t X, std::int32_t Limit) const
    {
        const std::uint64_t* Outline = FRaster.OutlineRow(Y);
        const std::uint64_t* Reached = FRaster.OutsideRow(Y);
        const std::size_t Last = static_cast<std::size_t>(Limit) >> 6;
        std::size_t w = static_cast<std::size_t>(X) >> 6;
        std::uint64_t Open = ~Closed(Outline, Reached, w) & (AllCells << (X & 63));
        while (Open == 0) {
            if (++w > Last)
                return Limit + 1;
            Open = ~Closed(Outline, Reached, w);
        }
        return std::min(static_cast<std::int32_t>(w * 64) + std::countr_zero(Open), Limit + 1);
    }

    // Reaches the open cell X and the open cells right of it up to the first closed one; answers
    // the last cell reached.
    std::int32_t FillRight(std::int32_t Y, std::int32_t X)
    {
        const std::uint64_t* Outline = FRaster.OutlineRow(Y);
        std::uint64_t* Reached = FRaster.OutsideRow(Y);
        std::size_t w = static_cast<std::size_t>(X) >> 6;
        std::uint64_t Part = AllCells << (X & 63);
        std::uint64_t Shut = Closed(Outline, Reached, w) & Part;
        while (Shut == 0) {
            if (w + 1 == FWords) {
                Reached[w] |= Part & FRaster.LastWordMask();
                FReachedCells += FWidth - X;
                return FWidth - 1;
            }
            Reached[w++] |= Part;
            Part = AllCells;
            Shut = Closed(Outline, Reached, w);
        }
        // The run ends below the lowest closed cell.
        Reached[w] |= Part & ((Shut & (~Shut + 1)) - 1);
        const std::int32_t Right = static_cast<std::int32_t>(w * 64) + std::countr_zero(Shut) - 1;
        FReachedCells += Right - X + 1;
        return Right;
    }

    // Reaches the open cells left of the open cell X down to the first closed one; answers the
    // first cell of the run. X itself is left to FillRight.
    std::int32_t FillLeft(std::int32_t Y, std::int32_t X)
    {
        const std::uint64_t* Outline = FRaster.OutlineRow(Y);
        std::uint64_t* Reached = FRaster.OutsideRow(Y);
        std::size_t w = static_cast<std::size_t>(X) >> 6;
        std::uint64_t Part = ~(AllCells << (X & 63));
        std::uint64_t Shut = Closed(Outline, Reached, w) & Part;
        while (Shut == 0) {
            Reached[w] |= Part;
            if (w == 0) {
                FReachedCells += X;
                return 0;
            }
            --w;
            Part = AllCells;
            Shut = Closed(Outline, Reached, w);
        }
        // The run starts above the highest closed cell.
        Reached[w] |= Part & ~(AllCells >> std::countl_zero(Shut));
        const std::int32_t Left = static_cast<std::int32_t>(w * 64) + 64 - std::countl_zero(Shut);
        FReachedCells += X - Left;
        return Left;
    }

    TRegionRaster& FRaster;
    const std::int32_t FWidth;
    const std::int32_t FHeight;
    const std::size_t FWords;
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
