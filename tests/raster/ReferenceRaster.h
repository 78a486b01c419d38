// Oracles for the raster tests, written from the rules rather than from the library's code: a
// segment's cells cell by cell from the nearest-cell formula over the unclipped line, and a
// breadth-first flood fill on a plain grid of values.
#pragma once

#include "geometry/PolygonLibrary.h"

#include <boost/multiprecision/cpp_int.hpp>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <utility>
#include <vector>

namespace ReferenceRaster {

struct TCell {
    std::int32_t X;
    std::int32_t Y;
    friend bool operator==(const TCell&, const TCell&) = default;
};

// Step i of From→To (0 <= i < the longer delta) lies at major offset i, and its minor coordinate
// is the one nearest to Minor0 + i × minor delta ÷ major delta, a half going to the smaller
// coordinate. Only steps whose cell lies inside Width × Height are listed, in walking order.
inline std::vector<TCell> SegmentCells(PolygonLibrary::TPoint From, PolygonLibrary::TPoint To, std::int32_t Width,
                                       std::int32_t Height)
{
    // Boost's fixed-width integer builds on every target, 32-bit ones included.
    using TInt128 = boost::multiprecision::checked_int128_t;
    const std::int64_t dx = std::int64_t{To.X} - From.X;
    const std::int64_t dy = std::int64_t{To.Y} - From.Y;
    const bool XMajor = std::llabs(dx) >= std::llabs(dy);
    const std::int64_t Major = XMajor ? std::llabs(dx) : std::llabs(dy);
    const std::int64_t Minor = XMajor ? std::llabs(dy) : std::llabs(dx);
    const std::int64_t MajorSign = (XMajor ? dx : dy) < 0 ? -1 : 1;
    const std::int64_t MinorSign = (XMajor ? dy : dx) < 0 ? -1 : 1;
    const std::int64_t Major0 = XMajor ? From.X : From.Y;
    const std::int64_t Minor0 = XMajor ? From.Y : From.X;
    std::vector<std::pair<std::int64_t, TCell>> Steps;
    // Each major coordinate of the raster belongs to at most one step.
    for (std::int64_t M = 0; M < (XMajor ? Width : Height); ++M) {
        const std::int64_t i = (M - Major0) * MajorSign;
        if (i < 0 || i >= Major)
            continue;
        // In halves of a cell: the exact minor coordinate is Twice ÷ (2 × Major), and the nearest
        // coordinate with halves down is ceil((Twice - Major) ÷ (2 × Major)).
        const TInt128 Twice = 2 * (static_cast<TInt128>(Minor0) * Major + static_cast<TInt128>(i) * Minor * MinorSign);
        const TInt128 Shifted = Twice - Major;
        const TInt128 Denominator = 2 * static_cast<TInt128>(Major);
        const TInt128 Quotient = Shifted / Denominator;
        const auto m = TInt128(Quotient + (Shifted % Denominator > 0 ? 1 : 0)).convert_to<std::int64_t>();
        const std::int64_t X = XMajor ? M : m;
        const std::int64_t Y = XMajor ? m : M;
        if (X >= 0 && X < Width && Y >= 0 && Y < Height)
            Steps.push_back({i, TCell{static_cast<std::int32_t>(X), static_cast<std::int32_t>(Y)}});
    }
    std::sort(Steps.begin(), Steps.end(), [](const auto& A, const auto& B) { return A.first < B.first; });
    std::vector<TCell> Cells;
    for (const auto& Step : Steps)
        Cells.push_back(Step.second);
    return Cells;
}

// A grid of values, row-major, as the byte raster of the estimate or a picture's pixels.
template <typename Value>
struct TGrid {
    std::int32_t Width;
    std::int32_t Height;
    std::vector<Value> Cells;

    TGrid(std::int32_t W, std::int32_t H, Value Fill) : Width(W), Height(H), Cells(std::size_t(W) * H, Fill) {}
    Value& At(std::int32_t X, std::int32_t Y) { return Cells[std::size_t(Y) * Width + X]; }
};

// Background everywhere, then each segment's cells in Outline.
template <typename Value>
TGrid<Value> OutlineGrid(std::int32_t Width, std::int32_t Height, const std::vector<PolygonLibrary::TPoint>& Points,
                         Value Background, Value Outline)
{
    TGrid<Value> Grid(Width, Height, Background);
    for (std::size_t i = 1; i < Points.size(); ++i)
        for (const TCell& Cell : SegmentCells(Points[i - 1], Points[i], Width, Height))
            Grid.At(Cell.X, Cell.Y) = Outline;
    return Grid;
}

// From (0, 0) through edge neighbours, stopping at Border, painting Fill; nothing when (0, 0)
// holds Border.
template <typename Value>
void BorderFloodFill(TGrid<Value>& Grid, Value Border, Value Fill)
{
    if (Grid.At(0, 0) == Border)
        return;
    std::vector<char> Seen(Grid.Cells.size(), 0);
    std::deque<TCell> Queue{TCell{0, 0}};
    Seen[0] = 1;
    while (!Queue.empty()) {
        const TCell Cell = Queue.front();
        Queue.pop_front();
        Grid.At(Cell.X, Cell.Y) = Fill;
        const TCell Neighbours[] = {{Cell.X - 1, Cell.Y}, {Cell.X + 1, Cell.Y}, {Cell.X, Cell.Y - 1}, {Cell.X, Cell.Y + 1}};
        for (const TCell& Next : Neighbours) {
            if (Next.X < 0 || Next.X >= Grid.Width || Next.Y < 0 || Next.Y >= Grid.Height)
                continue;
            const std::size_t Index = std::size_t(Next.Y) * Grid.Width + Next.X;
            if (Seen[Index] || Grid.Cells[Index] == Border)
                continue;
            Seen[Index] = 1;
            Queue.push_back(Next);
        }
    }
}

} // namespace ReferenceRaster
