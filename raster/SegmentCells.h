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

namespace Raster {

// Steps First to Last (inclusive) of a segment lie inside the raster; the state is that of step
// First, advanced per step by Bresenham's error term.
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

TSegmentSteps ClipSegment(PolygonLibrary::TPoint From, PolygonLibrary::TPoint To, std::int32_t Width,
                          std::int32_t Height);

// Calls Cell(X, Y) for each cell of the segment inside Width × Height, in walking order.
template <typename Visit>
void ForEachSegmentCell(PolygonLibrary::TPoint From, PolygonLibrary::TPoint To, std::int32_t Width,
                        std::int32_t Height, Visit&& Cell)
{
    TSegmentSteps Steps = ClipSegment(From, To, Width, Height);
    for (std::int64_t i = 0; i < Steps.Count; ++i) {
        if (Steps.XMajor)
            Cell(static_cast<std::int32_t>(Steps.Major), static_cast<std::int32_t>(Steps.Minor));
        else
            Cell(static_cast<std::int32_t>(Steps.Minor), static_cast<std::int32_t>(Steps.Major));
        Steps.Major += Steps.MajorStep;
        Steps.Error += Steps.TwiceMinor;
        if (Steps.Error >= Steps.TwiceMajor) {
            Steps.Error -= Steps.TwiceMajor;
            Steps.Minor += Steps.MinorStep;
        }
    }
}

} // namespace Raster
