/*
 * Subscribes to the root's damage and window events while constructing, then hands them out one at
 * a time through NextEvent, which polls until a deadline.
 */
#include "bench/DamageConnection.h"

#include <xcb/damage.h>

#include <poll.h>

#include <algorithm>
#include <stdexcept>

TDamageConnection::TDamageConnection() : FX(xcb_connect(nullptr, nullptr))
{
    // xcb_connect returns an object even on failure, and a throwing constructor runs no
    // destructor, so each failing path disconnects first.
    if (xcb_connection_has_error(FX) != 0) {
        xcb_disconnect(FX);
        throw std::runtime_error("no X display answers");
    }
    const xcb_query_extension_reply_t* Damage = xcb_get_extension_data(FX, &xcb_damage_id);
    if (Damage == nullptr || Damage->present == 0) {
        xcb_disconnect(FX);
        throw std::runtime_error("the X display has no DAMAGE extension");
    }
    // The server assigns an extension's event numbers at run time, hence the offset from
    // first_event.
    FDamageNotify = Damage->first_event + XCB_DAMAGE_NOTIFY;
    TOwned<xcb_damage_query_version_reply_t>(xcb_damage_query_version_reply(
        FX, xcb_damage_query_version(FX, XCB_DAMAGE_MAJOR_VERSION, XCB_DAMAGE_MINOR_VERSION), nullptr));

    FRoot = xcb_setup_roots_iterator(xcb_get_setup(FX)).data->root;
    const std::uint32_t Events = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(FX, FRoot, XCB_CW_EVENT_MASK, &Events);
    // At this level each drawing is reported without the earlier damage having to be subtracted.
    xcb_damage_create(FX, xcb_generate_id(FX), FRoot, XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
    Sync();
}

TDamageConnection::~TDamageConnection()
{
    xcb_disconnect(FX);
}

void TDamageConnection::Sync() const
{
    // The server answers requests in order, so the reply to this cheap one follows everything sent
    // before.
    TOwned<xcb_get_input_focus_reply_t>(xcb_get_input_focus_reply(FX, xcb_get_input_focus(FX), nullptr));
}

TOwned<xcb_generic_event_t> TDamageConnection::NextEvent(TClock::time_point Deadline) const
{
    while (true) {
        if (auto* Event = xcb_poll_for_event(FX))
            return TOwned<xcb_generic_event_t>(Event);
        if (xcb_connection_has_error(FX) != 0)
            throw std::runtime_error("the X connection broke");
        const auto Left = std::chrono::duration_cast<std::chrono::microseconds>(Deadline - TClock::now()).count();
        if (Left <= 0)
            return nullptr;
        // Waits to the millisecond, rounded up, so an event is read as soon as it comes.
        pollfd Socket{xcb_get_file_descriptor(FX), POLLIN, 0};
        // With 300 µs left this waits 1 ms, not 0, which would spin; with 25 ms left it waits 10
        // and looks again.
        poll(&Socket, 1, static_cast<int>(std::min<long long>((Left + 999) / 1000, 10)));
    }
}
