/*
 * Times a cold start by following one connection's events. Leftover events are discarded, the
 * child is started, and damage is added to the coverage of its first mapped top-level window until
 * that is complete. The end time is read here when the completing event is handled, so its
 * delivery counts too. The child is then ended and its window's destruction awaited, leaving the
 * connection ready for another call.
 */
#include "bench/FirstFrameWatch.h"

#include "bench/ChildProgram.h"
#include "bench/WindowCoverage.h"

#include <memory>
#include <optional>
#include <stdexcept>

namespace {

constexpr auto StartLimit = std::chrono::seconds(10);

} // namespace

double TFirstFrameWatch::SecondsToFirstFrame(const std::string& Program)
{
    const TDamageConnection& C = FConnection;
    C.Sync();
    while (C.NextEvent(TClock::now()))
        ;

    const TClock::time_point Start = TClock::now();
    std::optional<TChildProgram> Child(std::in_place, Program);

    std::unique_ptr<TWindowCoverage> Window;
    xcb_window_t WindowId = 0;
    // The epoch value stands for "not drawn yet" and ends up as the failure test below.
    TClock::time_point Drawn{};
    const TClock::time_point Deadline = Start + StartLimit;
    while (Drawn == TClock::time_point{}) {
        const TOwned<xcb_generic_event_t> Event = C.NextEvent(Deadline);
        if (!Event)
            break;
        if ((Event->response_type & 0x7f) == XCB_MAP_NOTIFY && !Window) {
            const std::optional<TWindowPlace> Place = MappedTopLevel(C, *Event);
            if (!Place)
                continue;
            WindowId = Place->Window;
            Window = std::make_unique<TWindowCoverage>(Place->Area);
        } else if (C.IsDamage(*Event) && Window) {
            Window->Add(DamagedArea(*Event));
            if (Window->Complete())
                Drawn = TClock::now();
        }
    }

    // Ended before the failure check, so a timed-out program is cleaned up as well.
    Child.reset();
    // The root repaints where the window stood; that must not count as the next one's frame.
    if (Window)
        for (auto Event = C.NextEvent(TClock::now() + StartLimit); Event; Event = C.NextEvent(TClock::now() + StartLimit))
            if ((Event->response_type & 0x7f) == XCB_DESTROY_NOTIFY &&
                reinterpret_cast<const xcb_destroy_notify_event_t*>(Event.get())->window == WindowId)
                break;
    if (Drawn == TClock::time_point{})
        throw std::runtime_error(Program + " showed no complete frame within ten seconds");
    return std::chrono::duration<double>(Drawn - Start).count();
}
