// Input sent to the X display through XTest, as a user's mouse and keyboard send it, and timed to
// the last drawing it causes within an area of the screen, as DAMAGE reports it: the drawing has
// ended once the area has had none for a quiet interval far longer than any display takes.
#pragma once

#include "bench/DamageConnection.h"
#include "bench/WindowCoverage.h"

#include <xcb/xproto.h>

#include <cstdint>
#include <vector>

class TInteractionWatch {
public:
    // Throws std::runtime_error when no display answers or it lacks DAMAGE or XTEST.
    TInteractionWatch();

    // The next top-level window mapped, once all of it is drawn and the screen is quiet; throws
    // std::runtime_error when none is within ten seconds.
    TWindowPlace AwaitWindow();

    // Keyboard input goes to Window.
    void Focus(xcb_window_t Window);
    // The pointer to (x, y) on the root, untimed: it returns once the screen is quiet.
    void MoveTo(int x, int y);

    // Untimed: each returns once Area is quiet.
    void Click(TArea Area);
    void Key(xcb_keysym_t Keysym, TArea Area);
    void KeyWithControl(xcb_keysym_t Keysym, TArea Area);

    // Seconds from sending the input (a click's release, its press sent and drawn before) to the
    // last drawing in Area; throws std::runtime_error when nothing is drawn there within five
    // seconds.
    double TimedClick(TArea Area);
    double TimedKey(xcb_keysym_t Keysym, TArea Area);

private:
    // XCB_BUTTON_PRESS or XCB_BUTTON_RELEASE of the first button.
    void SendButton(std::uint8_t Type);
    void SendKey(xcb_keysym_t Keysym, bool WithControl);
    xcb_keycode_t Keycode(xcb_keysym_t Keysym) const;
    // The time of the last drawing in Area, or none when nothing came there within FirstWithin
    // of Sent.
    TClock::time_point LastDrawing(TClock::time_point Sent, TArea Area, TClock::duration FirstWithin) const;
    double SecondsToLastDrawing(TClock::time_point Sent, TArea Area) const;
    void Drain() const;

    TDamageConnection FConnection;
    xcb_keycode_t FFirstKeycode = 0;
    int FKeysymsPerKeycode = 0;
    std::vector<xcb_keysym_t> FKeysyms;
};
