// Rectangles on the screen: where a top-level window stands, which part of it DAMAGE reports
// drawn, and which pixels of it have been drawn so far.
#pragma once

#include "bench/DamageConnection.h"

#include <cstddef>
#include <optional>
#include <vector>

struct TArea {
    int Left;
    int Top;
    int Width;
    int Height;

    bool Meets(const TArea& Other) const
    {
        return Left < Other.Left + Other.Width && Other.Left < Left + Width && Top < Other.Top + Other.Height &&
               Other.Top < Top + Height;
    }
};

struct TWindowPlace {
    xcb_window_t Window;
    TArea Area;
};

// The window a MAP_NOTIFY event maps and its place on the root, or none for a pop-up (override
// redirect) or a window gone again.
std::optional<TWindowPlace> MappedTopLevel(const TDamageConnection& Connection, const xcb_generic_event_t& MapNotify);

// The rectangle of a DAMAGE event, in the root's coordinates.
TArea DamagedArea(const xcb_generic_event_t& DamageNotify);

// Pixels of one window drawn so far; the window's first frame is complete when all are.
class TWindowCoverage {
public:
    explicit TWindowCoverage(TArea Window);

    void Add(TArea Drawn);
    bool Complete() const { return FLeftToDraw == 0; }

private:
    TArea FWindow;
    std::vector<bool> FDrawn;
    std::size_t FLeftToDraw;
};
