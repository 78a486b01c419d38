// Where no session bus runs (a bare X session, ssh -X), libdbus would start one through
// dbus-launch, a daemon that outlives the program and writes ~/.dbus; the program starts none and
// writes nothing. A screen reader already running on the display still finds the window through
// the accessibility bus the display announces.
#pragma once

struct xcb_connection_t;

class TRunningSessionBusOnly {
public:
    // Sets the environment before Qt starts, which reads it when it first asks for a bus.
    TRunningSessionBusOnly();
    ~TRunningSessionBusOnly();

    TRunningSessionBusOnly(const TRunningSessionBusOnly&) = delete;
    TRunningSessionBusOnly& operator=(const TRunningSessionBusOnly&) = delete;

private:
    // The X connection that read the accessibility bus stays open while the program runs: an X
    // server whose last client leaves resets itself, and Qt connecting during the reset fails.
    xcb_connection_t* FConnection = nullptr;
};
