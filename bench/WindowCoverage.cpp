/*
 * Reduces X events to rectangles and ticks off one window's pixels as they are drawn, so its first
 * frame counts as whole however many overlapping pieces it arrives in.
 */
#include "bench/WindowCoverage.h"

#include <xcb/damage.h>

#include <algorithm>

std::optional<TWindowPlace> MappedTopLevel(const TDamageConnection& Connection, const xcb_generic_event_t& MapNotify)
{
    const auto& Map = reinterpret_cast<const xcb_map_notify_event_t&>(MapNotify);
    if (Map.override_redirect != 0)
        return std::nullopt;
    const TOwned<xcb_get_geometry_reply_t> Geometry(
        xcb_get_geometry_reply(Connection.X(), xcb_get_geometry(Connection.X(), Map.window), nullptr));
    if (!Geometry)
        return std::nullopt;
    return TWindowPlace{Map.window, {Geometry->x, Geometry->y, Geometry->width, Geometry->height}};
}

TArea DamagedArea(const xcb_generic_event_t& DamageNotify)
{
    const auto& Damage = reinterpret_cast<const xcb_damage_notify_event_t&>(DamageNotify);
    return {Damage.area.x, Damage.area.y, Damage.area.width, Damage.area.height};
}

// FLeftToDraw takes its start from FDrawn.size(), so FDrawn must stay declared before it.
TWindowCoverage::TWindowCoverage(TArea Window)
    : FWindow(Window), FDrawn(static_cast<std::size_t>(Window.Width) * static_cast<std::size_t>(Window.Height)),
      FLeftToDraw(FDrawn.size())
{
}

void TWindowCoverage::Add(TArea Drawn)
{
    // Clipped to the window and shifted to its own corner: with the window at Left 100, a drawing
    // at 90, 30 wide, gives columns 0 to 19; one beside the window gives an empty range.
    const int x0 = std::max(Drawn.Left, FWindow.Left) - FWindow.Left;
    const int x1 = std::min(Drawn.Left + Drawn.Width, FWindow.Left + FWindow.Width) - FWindow.Left;
    for (int y = std::max(Drawn.Top, FWindow.Top) - FWindow.Top;
         y < std::min(Drawn.Top + Drawn.Height, FWindow.Top + FWindow.Height) - FWindow.Top; ++y)
        for (int x = x0; x < x1; ++x) {
            auto&& Pixel = FDrawn[static_cast<std::size_t>(y) * static_cast<std::size_t>(FWindow.Width) + static_cast<std::size_t>(x)];
            // A pixel drawn again takes nothing off, so overlaps cannot bring the count to 0
            // early.
            FLeftToDraw -= Pixel ? 0 : 1;
            Pixel = true;
        }
}
