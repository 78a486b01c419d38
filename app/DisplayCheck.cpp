/*
 * Tries the candidate Qt platforms in order and composes one error line when none of them answers.
 * PlatformCandidates gives the order, TDisplayConnection::Open probes one candidate, and
 * UnreachableDisplayMessage stops at the first success or joins the reasons. Probes and reasons
 * read their settings through the same TEnvironment, so the line names the display that was tried.
 * A Wayland probe drops its socket at once, while a successful X connection stays held until
 * Close.
 */
#include "app/DisplayCheck.h"

#include <xcb/xcb.h>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>

namespace {

std::string Variable(const TEnvironment& Environment, std::string_view Name)
{
    return Environment(Name).value_or(std::string());
}

bool IsWayland(const std::string& Platform)
{
    // wayland, wayland-egl and the other client integrations all speak to a compositor.
    return Platform.starts_with("wayland");
}

std::vector<std::string> SplitPlatformList(const std::string& List)
{
    std::vector<std::string> Platforms;
    std::string_view Rest = List;
    while (!Rest.empty()) {
        // With "wayland;xcb:opt" the first Entry is "wayland" and 8 characters go, the ';'
        // included. The last Entry finds no ';', so it takes all 7 remaining characters, and min
        // keeps the removal at 7 instead of 8. Empty entries, as in "a;;b", are skipped below.
        const std::string_view Entry = Rest.substr(0, Rest.find(';'));
        Rest.remove_prefix(std::min(Rest.size(), Entry.size() + 1));
        const std::string_view Name = Entry.substr(0, Entry.find(':'));
        if (!Name.empty())
            Platforms.emplace_back(Name);
    }
    return Platforms;
}

std::string WaylandDisplayName(const TEnvironment& Environment)
{
    const std::string Name = Variable(Environment, "WAYLAND_DISPLAY");
    return Name.empty() ? std::string("wayland-0") : Name;
}

bool WaylandNeedsRuntimeDir(const TEnvironment& Environment)
{
    // An absolute WAYLAND_DISPLAY is a whole path by itself; any other name, the default included,
    // is resolved under XDG_RUNTIME_DIR.
    return !WaylandDisplayName(Environment).starts_with('/') && Variable(Environment, "XDG_RUNTIME_DIR").empty();
}

// Owns one Unix stream socket for its lifetime. Copying is deleted because two owners would close
// the same descriptor twice.
class TSocket {
public:
    TSocket() : FHandle(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0)) {}
    ~TSocket()
    {
        if (FHandle >= 0)
            ::close(FHandle);
    }
    TSocket(const TSocket&) = delete;
    TSocket& operator=(const TSocket&) = delete;

    bool Connect(const std::string& Path) const
    {
        sockaddr_un Address{};
        Address.sun_family = AF_UNIX;
        // The path must leave room for its ending null, which the copy below includes: with
        // Linux's 108-byte sun_path, 107 characters fit and 108 are refused. A socket that could
        // not be created also ends here.
        if (FHandle < 0 || Path.size() >= sizeof(Address.sun_path))
            return false;
        std::memcpy(Address.sun_path, Path.c_str(), Path.size() + 1);
        return ::connect(FHandle, reinterpret_cast<const sockaddr*>(&Address), sizeof(Address)) == 0;
    }

private:
    int FHandle;
};

bool WaylandAnswers(const TEnvironment& Environment)
{
    // A socket handed over by the parent cannot be tried without taking it; Qt will use it.
    if (!Variable(Environment, "WAYLAND_SOCKET").empty())
        return true;
    if (WaylandNeedsRuntimeDir(Environment))
        return false;
    const std::string Name = WaylandDisplayName(Environment);
    const std::string Path = Name.starts_with('/') ? Name : Variable(Environment, "XDG_RUNTIME_DIR") + "/" + Name;
    // The temporary closes its socket when this statement ends, so the probe leaves no connection
    // behind.
    return TSocket().Connect(Path);
}

std::string WhyNotOpened(const std::string& Platform, const TEnvironment& Environment)
{
    if (IsWayland(Platform)) {
        const std::string Opening = "cannot open the Wayland display \"" + WaylandDisplayName(Environment) + "\"";
        return WaylandNeedsRuntimeDir(Environment) ? Opening + ": XDG_RUNTIME_DIR is not set" : Opening;
    }
    const std::string Display = Variable(Environment, "DISPLAY");
    if (Display.empty())
        return "cannot open an X display: DISPLAY is not set";
    return "cannot open the X display \"" + Display + "\"";
}

} // namespace

std::optional<std::string> ProcessEnvironment(std::string_view Name)
{
    if (const char* Value = std::getenv(std::string(Name).c_str()))
        return std::string(Value);
    return std::nullopt;
}

std::vector<std::string> PlatformCandidates(const TEnvironment& Environment)
{
    const std::string Requested = Variable(Environment, "QT_QPA_PLATFORM");
    if (!Requested.empty())
        return SplitPlatformList(Requested);

    // Qt's own choice: the session type first, except that Qt ignores a Wayland session on GNOME.
    const std::string SessionType = Variable(Environment, "XDG_SESSION_TYPE");
    const auto IsGnome = [&] {
        // Both variables are searched as one lower-cased text: "ubuntu:GNOME" and "ubuntu" give
        // "ubuntu:gnome:ubuntu", which counts as GNOME. The cast to unsigned char is needed
        // because tolower is undefined for negative values other than EOF.
        std::string Desktops = Variable(Environment, "XDG_CURRENT_DESKTOP") + ":" + Variable(Environment, "XDG_SESSION_DESKTOP");
        for (char& Character : Desktops)
            Character = static_cast<char>(std::tolower(static_cast<unsigned char>(Character)));
        return Desktops.find("gnome") != std::string::npos;
    };
    if (SessionType == "wayland" && !IsGnome())
        return {"wayland", "xcb"};
    return {"xcb"};
}

TDisplayConnection::~TDisplayConnection()
{
    Close();
}

bool TDisplayConnection::Open(const std::string& Platform, const TEnvironment& Environment)
{
    if (IsWayland(Platform))
        return WaylandAnswers(Environment);
    if (Platform != "xcb")
        return true;

    const std::string Display = Variable(Environment, "DISPLAY");
    if (Display.empty())
        return false;
    // An earlier connection must go first, or overwriting the pointer below would leak it.
    Close();
    // xcb_connect never returns null; a failed connection is an error object that still needs
    // xcb_disconnect.
    FXConnection = xcb_connect(Display.c_str(), nullptr);
    if (xcb_connection_has_error(FXConnection) == 0)
        return true;
    Close();
    return false;
}

void TDisplayConnection::Close()
{
    if (FXConnection != nullptr)
        xcb_disconnect(FXConnection);
    // Cleared so that a repeated Close, or the destructor after one, does not disconnect twice.
    FXConnection = nullptr;
}

std::optional<std::string> UnreachableDisplayMessage(const TEnvironment& Environment, const TDisplayProbe& Probe)
{
    const std::vector<std::string> Candidates = PlatformCandidates(Environment);
    if (Candidates.empty())
        return std::nullopt;
    std::string Message = "quorvel: ";
    std::string_view Separator;
    // The reasons gathered so far are dropped as soon as one candidate answers. If wayland and
    // then xcb fail with only XDG_RUNTIME_DIR set, the line reads: quorvel: cannot open the
    // Wayland display "wayland-0"; cannot open an X display: DISPLAY is not set.
    for (const std::string& Platform : Candidates) {
        if (Probe(Platform, Environment))
            return std::nullopt;
        Message.append(Separator).append(WhyNotOpened(Platform, Environment));
        Separator = "; ";
    }
    return Message + "\n";
}

std::optional<std::string> UnreachableDisplayMessage(const TEnvironment& Environment, TDisplayConnection& Display)
{
    // Display is captured by reference, so an X connection opened by the probe outlives this call
    // in the caller's object.
    return UnreachableDisplayMessage(Environment, [&Display](const std::string& Platform, const TEnvironment& Variables) {
        return Display.Open(Platform, Variables);
    });
}
