/*
 * Sends synthetic input through XTEST and finds when the drawing it causes has ended, by reading
 * damage events from one connection. Untimed inputs wait until the drawing has settled; timed ones
 * first empty the event queue, note the time, send, and measure to the last damage that meets the
 * given area. Both rest on the same wait, which ends once the area has been quiet for a while.
 * That pause is never part of the result, since the time of the last drawing is returned. The
 * keyboard mapping is read once, at construction, to turn keysyms into keycodes.
 */
#include "bench/InteractionWatch.h"

#include <xcb/xtest.h>

#include <memory>
#include <stdexcept>

namespace {

constexpr auto WindowLimit = std::chrono::seconds(10);
constexpr auto AnswerLimit = std::chrono::seconds(5);
// The slowest display, a typed N = 65536 in the software type, takes about 10 ms: an untimed input
// that draws on the picture has done so well within Settle, and a drawing has ended once the
// area has had none for Quiet.
constexpr auto Settle = std::chrono::milliseconds(250);
constexpr auto Quiet = std::chrono::milliseconds(60);
constexpr xcb_keysym_t ControlKeysym = 0xffe3;

// The whole screen, for the waits that follow input drawn anywhere.
constexpr TArea Screen{0, 0, 1 << 15, 1 << 15};

} // namespace

TInteractionWatch::TInteractionWatch()
{
    xcb_connection_t* X = FConnection.X();
    const xcb_query_extension_reply_t* Test = xcb_get_extension_data(X, &xcb_test_id);
    if (Test == nullptr || Test->present == 0)
        throw std::runtime_error("the X display has no XTEST extension");
    const xcb_setup_t* Setup = xcb_get_setup(X);
    FFirstKeycode = Setup->min_keycode;
    // The count includes both ends: keycodes 8 to 255 ask for 255 - 8 + 1 = 248 rows.
    const TOwned<xcb_get_keyboard_mapping_reply_t> Mapping(xcb_get_keyboard_mapping_reply(
        X, xcb_get_keyboard_mapping(X, Setup->min_keycode, static_cast<std::uint8_t>(Setup->max_keycode - Setup->min_keycode + 1)),
        nullptr));
    if (!Mapping)
        throw std::runtime_error("the X display sent no keyboard mapping");
    FKeysymsPerKeycode = Mapping->keysyms_per_keycode;
    const xcb_keysym_t* Keysyms = xcb_get_keyboard_mapping_keysyms(Mapping.get());
    // Copied because the reply that owns the array is freed when the constructor returns.
    FKeysyms.assign(Keysyms, Keysyms + xcb_get_keyboard_mapping_keysyms_length(Mapping.get()));
}

// One deadline covers both the mapping and the complete drawing. Damage that arrives before a
// top-level window is mapped is ignored, and later mappings do not replace the first window.
TWindowPlace TInteractionWatch::AwaitWindow()
{
    const TClock::time_point Deadline = TClock::now() + WindowLimit;
    std::unique_ptr<TWindowCoverage> Coverage;
    TWindowPlace Place{};
    while (!Coverage || !Coverage->Complete()) {
        const TOwned<xcb_generic_event_t> Event = FConnection.NextEvent(Deadline);
        if (!Event)
            throw std::runtime_error("no window was shown complete within ten seconds");
        if ((Event->response_type & 0x7f) == XCB_MAP_NOTIFY && !Coverage) {
            if (const std::optional<TWindowPlace> Mapped = MappedTopLevel(FConnection, *Event)) {
                Place = *Mapped;
                Coverage = std::make_unique<TWindowCoverage>(Place.Area);
            }
        } else if (FConnection.IsDamage(*Event) && Coverage) {
            Coverage->Add(DamagedArea(*Event));
        }
    }
    // Lets drawing that follows the first complete frame end, so it is not taken for the answer to
    // a later input.
    LastDrawing(TClock::now(), Screen, Quiet);
    return Place;
}

void TInteractionWatch::Focus(xcb_window_t Window)
{
    xcb_set_input_focus(FConnection.X(), XCB_INPUT_FOCUS_POINTER_ROOT, Window, XCB_CURRENT_TIME);
    FConnection.Sync();
    LastDrawing(TClock::now(), Screen, Quiet);
}

// Waits on the whole screen, because a moved pointer may cause drawing outside the picture, such
// as a button's highlight.
void TInteractionWatch::MoveTo(int x, int y)
{
    xcb_test_fake_input(FConnection.X(), XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, FConnection.Root(),
                        static_cast<std::int16_t>(x), static_cast<std::int16_t>(y), 0);
    xcb_flush(FConnection.X());
    LastDrawing(TClock::now(), Screen, Quiet);
}

// Drawing nothing on Area is no error here: the wait just ends after Settle.
void TInteractionWatch::Click(TArea Area)
{
    SendButton(XCB_BUTTON_PRESS);
    SendButton(XCB_BUTTON_RELEASE);
    LastDrawing(TClock::now(), Area, Settle);
}

void TInteractionWatch::Key(xcb_keysym_t Keysym, TArea Area)
{
    SendKey(Keysym, false);
    LastDrawing(TClock::now(), Area, Settle);
}

void TInteractionWatch::KeyWithControl(xcb_keysym_t Keysym, TArea Area)
{
    SendKey(Keysym, true);
    LastDrawing(TClock::now(), Area, Settle);
}

double TInteractionWatch::TimedClick(TArea Area)
{
    // A hand holds the button down for some 100 ms, and a button acts on its release: the press
    // and what it draws (a pressed button) come first, untimed, as the user sees them before
    // letting go.
    SendButton(XCB_BUTTON_PRESS);
    LastDrawing(TClock::now(), Screen, Quiet);
    // Damage still queued from the press would otherwise count as the release's answer.
    Drain();
    const TClock::time_point Sent = TClock::now();
    SendButton(XCB_BUTTON_RELEASE);
    return SecondsToLastDrawing(Sent, Area);
}

double TInteractionWatch::TimedKey(xcb_keysym_t Keysym, TArea Area)
{
    Drain();
    // Read before sending, so the keycode lookup and the flush are part of the measured time.
    const TClock::time_point Sent = TClock::now();
    SendKey(Keysym, false);
    return SecondsToLastDrawing(Sent, Area);
}

double TInteractionWatch::SecondsToLastDrawing(TClock::time_point Sent, TArea Area) const
{
    const TClock::time_point Drawn = LastDrawing(Sent, Area, AnswerLimit);
    if (Drawn == TClock::time_point{})
        throw std::runtime_error("an input drew nothing on the picture within five seconds");
    return std::chrono::duration<double>(Drawn - Sent).count();
}

void TInteractionWatch::SendButton(std::uint8_t Type)
{
    xcb_connection_t* X = FConnection.X();
    xcb_test_fake_input(X, Type, 1, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    xcb_flush(X);
}

void TInteractionWatch::SendKey(xcb_keysym_t Keysym, bool WithControl)
{
    xcb_connection_t* X = FConnection.X();
    // Both keycodes are looked up before anything is sent, so a missing symbol throws with no key
    // left pressed.
    const xcb_keycode_t Code = Keycode(Keysym);
    const xcb_keycode_t Control = Keycode(ControlKeysym);
    // Control goes down before the key and up after it, so it is held for the key's press and
    // release.
    if (WithControl)
        xcb_test_fake_input(X, XCB_KEY_PRESS, Control, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    xcb_test_fake_input(X, XCB_KEY_PRESS, Code, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    xcb_test_fake_input(X, XCB_KEY_RELEASE, Code, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    if (WithControl)
        xcb_test_fake_input(X, XCB_KEY_RELEASE, Control, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    xcb_flush(X);
}

xcb_keycode_t TInteractionWatch::Keycode(xcb_keysym_t Keysym) const
{
    // The unshifted symbol of each key stands first in its row.
    for (std::size_t Row = 0; Row * static_cast<std::size_t>(FKeysymsPerKeycode) < FKeysyms.size(); ++Row)
        if (FKeysyms[Row * static_cast<std::size_t>(FKeysymsPerKeycode)] == Keysym)
            return static_cast<xcb_keycode_t>(FFirstKeycode + Row);
    throw std::runtime_error("the X display's keyboard has no key for a symbol the benchmark types");
}

// Returns the time of the last damage seen on Area, or the epoch value if none came within
// FirstWithin of Sent. Each hit moves the deadline to Quiet after itself; damage elsewhere does
// not. With drawings 8 and 30 ms after Sent, the deadline goes to 68 and then 90 ms, and the
// result is the 30 ms point.
TClock::time_point TInteractionWatch::LastDrawing(TClock::time_point Sent, TArea Area, TClock::duration FirstWithin) const
{
    TClock::time_point Last{};
    while (const TOwned<xcb_generic_event_t> Event =
               FConnection.NextEvent(Last == TClock::time_point{} ? Sent + FirstWithin : Last + Quiet)) {
        if (FConnection.IsDamage(*Event) && DamagedArea(*Event).Meets(Area))
            Last = TClock::now();
    }
    return Last;
}

void TInteractionWatch::Drain() const
{
    // A deadline of now takes what has already arrived without waiting for more.
    while (FConnection.NextEvent(TClock::now()))
        ;
}
