// The cells of one outline segment: an 8-connected chain from the start point's cell towards the
// end point's cell, one cell per unit step along the longer axis, the end cell left out. At each
// step the minor coordinate is the one nearest the true line; where the line passes exactly
// halfway between two cells, the cell with the smaller minor coordinate is taken whichever way
// the segment runs, so a reversed point list covers the same cells. Only cells inside the raster
// are visited, found arithmetically, so a far-away segment costs no more than its visible part
// and its visible cells are those of the whole line.
#pragma once

#include "geometry/PolygonLibrary.h"

#include <cstdint>

namespace RasterArea {

// The walk over a segment's cells: Count steps from the state of the first one, advanced per
// step by Bresenham's error term.
struct TSegmentSteps {
    std::int64_t Count; // 0 when no cell lies inside
    bool XMajor;
    std::int64_t Major;
    std::int64_t Minor;
    std::int64_t MajorStep;
    std::int64_t MinorStep;
    std::int64_t Error;      // (2 × step × |minor delta| + Bias) mod (2 × |major delta|)
    std::int64_t TwiceMinor; // 2 × |minor delta|
    std::int64_t TwiceMajor; // 2 × |major delta|
};

// Step i's minor offset is floor((2 × i × |minor delta| + Bias) ÷ (2 × |major delta|)): the
// nearest cell, with Bias = |major delta| rounding a half towards the step and |major delta| - 1
// rounding it back. A tie thus goes to the smaller minor coordinate whichever way the segment runs.
inline TSegmentSteps WholeSegment(PolygonLibrary::TPoint From, PolygonLibrary::TPoint To)
{
    const std::int64_t dx = std::int64_t{To.X} - From.X;
    const std::int64_t dy = std::int64_t{To.Y} - From.Y;
    const std::int64_t AbsX = dx < 0 ? -dx : dx;
    const std::int64_t AbsY = dy < 0 ? -dy : dy;
    TSegmentSteps Steps;
    Steps.XMajor = AbsX >= AbsY;
    const std::int64_t MajorDelta = Steps.XMajor ? dx : dy;
    const std::int64_t MinorDelta = Steps.XMajor ? dy : dx;
    const std::int64_t Major = Steps.XMajor ? AbsX : AbsY;
    Steps.Count = Major;
    Steps.Major = Steps.XMajor ? From.X : From.Y;
    Steps.Minor = Steps.XMajor ? From.Y : From.X;
    Steps.MajorStep = MajorDelta < 0 ? -1 : 1;
    Steps.MinorStep = MinorDelta < 0 ? -1 : 1;
    Steps.Error = MinorDelta < 0 ? Major : Major - 1;
    Steps.TwiceMinor = 2 * (Steps.XMajor ? AbsY : AbsX);
    Steps.TwiceMajor = 2 * Major;
    return Steps;
}

// The steps of the segment whose cells lie inside Width × Height, found without walking the others.
TSegmentSteps ClipSegment(PolygonLibrary::TPoint From, PolygonLibrary::TPoint To, std::int32_t Width,
                          std::int32_t Height);

// Walks a cursor over the cells of the segment inside Width × Height, in walking order, and
// answers it: Start(X, Y) puts it on the first cell, Mark() visits the cell under it, and
// StepX(±1) and StepY(±1) move it to a neighbour. A cursor that keeps its place in its own terms
// (a word and a bit) finds each cell without multiplying; it is taken and answered by value, so
// its state stays in registers while the cells are stored.
template <typename Cursor>
Cursor WalkSegmentCells(PolygonLibrary::TPoint From, PolygonLibrary::TPoint To, std::int32_t Width,
                        std::int32_t Height, Cursor Walker)
{
    const auto Inside = [Width, Height](PolygonLibrary::TPoint P) {
        return static_cast<std::uint32_t>(P.X) < static_cast<std::uint32_t>(Width) &&
               static_cast<std::uint32_t>(P.Y) < static_cast<std::uint32_t>(Height);
    };
    // With both ends inside, so is every cell between them, and no clipping is needed: about 2.5 µs
    // of the 999-gon's estimate (bench_pixel_count_area), 2 % of a typed N = 999 (141 µs). A
    // segment clipped or not clipped where it must be shows in ClippedSegments and SegmentCellRows.
    TSegmentSteps Steps = Inside(From) && Inside(To) ? WholeSegment(From, To) : ClipSegment(From, To, Width, Height);
    if (Steps.Count == 0)
        return Walker;
    const auto Major = static_cast<std::int32_t>(Steps.Major);
    const auto Minor = static_cast<std::int32_t>(Steps.Minor);
    const auto MajorStep = static_cast<std::int32_t>(Steps.MajorStep);
    const auto MinorStep = static_cast<std::int32_t>(Steps.MinorStep);
    // The axis is chosen once per segment, not per cell.
    const auto Walk = [&](auto StepMajor, auto StepMinor) {
        for (std::int64_t i = 0; i < Steps.Count; ++i) {
            Walker.Mark();
            StepMajor(MajorStep);
            Steps.Error += Steps.TwiceMinor;
            if (Steps.Error >= Steps.TwiceMajor) {
                Steps.Error -= Steps.TwiceMajor;
                StepMinor(MinorStep);
            }
        }
    };
    const auto StepX = [&Walker](std::int32_t Step) { Walker.StepX(Step); };
    const auto StepY = [&Walker](std::int32_t Step) { Walker.StepY(Step); };
    if (Steps.XMajor) {
        Walker.Start(Major, Minor);
        Walk(StepX, StepY);
    } else {
        Walker.Start(Minor, Major);
        Walk(StepY, StepX);
    }
    return Walker;
}

} // namespace RasterArea
