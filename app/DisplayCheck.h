// The display the program will run on, checked before Qt's platform plugin starts: with no
// display Qt aborts with a long hint on reinstalling, where a user needs one plain line.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Looks up an environment variable; no value for one that is unset.
using TEnvironment = std::function<std::optional<std::string>(std::string_view Name)>;

std::optional<std::string> ProcessEnvironment(std::string_view Name);

// The platform plugins Qt tries, in its order: QT_QPA_PLATFORM when set, otherwise the one
// that XDG_SESSION_TYPE names followed by the default, xcb. Plugin options after ':' are cut.
std::vector<std::string> PlatformCandidates(const TEnvironment& Environment);

struct xcb_connection_t;

// A connection to the display that answered. An X connection stays open until Close, called
// once Qt holds its own: an X server whose last client leaves resets itself, and a client
// that connects during the reset, as Qt would right after the check on a bare Xvfb, can fail.
class TDisplayConnection {
public:
    TDisplayConnection() = default;
    ~TDisplayConnection();
    TDisplayConnection(const TDisplayConnection&) = delete;
    TDisplayConnection& operator=(const TDisplayConnection&) = delete;

    // Whether a display server answers on the named platform; a platform that needs no display
    // server (offscreen, vnc, eglfs) counts as reachable, and Qt reports its own faults.
    bool Open(const std::string& Platform, const TEnvironment& Environment);
    void Close();

private:
    xcb_connection_t* FXConnection = nullptr;
};

using TDisplayProbe = std::function<bool(const std::string& Platform, const TEnvironment& Environment)>;

// One line naming every display that could not be opened, or none when a candidate answers.
std::optional<std::string> UnreachableDisplayMessage(const TEnvironment& Environment, const TDisplayProbe& Probe);
std::optional<std::string> UnreachableDisplayMessage(const TEnvironment& Environment, TDisplayConnection& Display);
