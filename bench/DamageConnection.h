// A connection to the X display of the environment that hears every drawing on the screen, as the
// DAMAGE extension's raw rectangles on the root (drawing into any window is damage to the root
// that holds it), and the mapping and destruction of every top-level window.
#pragma once

#include <xcb/xcb.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <memory>

using TClock = std::chrono::steady_clock;

// xcb's replies and events are malloc'ed.
struct TFree {
    void operator()(void* Block) const { std::free(Block); }
};
template <typename T>
using TOwned = std::unique_ptr<T, TFree>;

class TDamageConnection {
public:
    // Throws std::runtime_error when no display answers or it lacks DAMAGE.
    TDamageConnection();
    ~TDamageConnection();

    TDamageConnection(const TDamageConnection&) = delete;
    TDamageConnection& operator=(const TDamageConnection&) = delete;

    xcb_connection_t* X() const { return FX; }
    xcb_window_t Root() const { return FRoot; }
    bool IsDamage(const xcb_generic_event_t& Event) const { return (Event.response_type & 0x7f) == FDamageNotify; }

    // Every reply and event sent before this call has arrived when it returns.
    void Sync() const;
    // The next event, or none once Deadline has passed; throws std::runtime_error when the
    // connection breaks.
    TOwned<xcb_generic_event_t> NextEvent(TClock::time_point Deadline) const;

private:
    xcb_connection_t* FX;
    xcb_window_t FRoot = 0;
    std::uint8_t FDamageNotify = 0;
};
