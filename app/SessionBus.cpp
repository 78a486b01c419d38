#include "app/SessionBus.h"

#include <xcb/xcb.h>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdlib>
#include <memory>
#include <string>

namespace {

bool IsSet(const char* Name)
{
    const char* Value = std::getenv(Name);
    return Value != nullptr && *Value != '\0';
}

class TSocket {
public:
    TSocket() : FDescriptor(socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0)) {}
    ~TSocket()
    {
        if (FDescriptor >= 0)
            close(FDescriptor);
    }
    TSocket(const TSocket&) = delete;
    TSocket& operator=(const TSocket&) = delete;

    bool Connect(const sockaddr_un& Address) const
    {
        return FDescriptor >= 0 &&
               connect(FDescriptor, reinterpret_cast<const sockaddr*>(&Address), sizeof Address) == 0;
    }

private:
    int FDescriptor;
};

// The user's bus, which libdbus tries before it autolaunches one.
bool UserBusAnswers()
{
    if (!IsSet("XDG_RUNTIME_DIR"))
        return false;
    const std::string Path = std::string(std::getenv("XDG_RUNTIME_DIR")) + "/bus";
    sockaddr_un Address{};
    if (Path.size() >= sizeof Address.sun_path)
        return false;
    Address.sun_family = AF_UNIX;
    Path.copy(Address.sun_path, Path.size());
    return TSocket().Connect(Address);
}

struct TFreeReply {
    void operator()(void* Reply) const { std::free(Reply); }
};

template <typename TReply>
using TReplyPtr = std::unique_ptr<TReply, TFreeReply>;

// The address in the AT_SPI_BUS property of the screen's root window, where the accessibility
// bus launcher announces its bus; empty when there is none.
std::string AccessibilityBusOnDisplay(xcb_connection_t* Connection, int ScreenNumber)
{
    xcb_screen_iterator_t Screens = xcb_setup_roots_iterator(xcb_get_setup(Connection));
    for (int Skipped = 0; Skipped < ScreenNumber && Screens.rem > 0; ++Skipped)
        xcb_screen_next(&Screens);
    if (Screens.rem == 0)
        return {};
    static constexpr char Name[] = "AT_SPI_BUS";
    const TReplyPtr<xcb_intern_atom_reply_t> Atom(
        xcb_intern_atom_reply(Connection, xcb_intern_atom(Connection, 1, sizeof Name - 1, Name), nullptr));
    if (Atom == nullptr || Atom->atom == XCB_ATOM_NONE)
        return {};
    const TReplyPtr<xcb_get_property_reply_t> Property(xcb_get_property_reply(
        Connection, xcb_get_property(Connection, 0, Screens.data->root, Atom->atom, XCB_ATOM_STRING, 0, 1024),
        nullptr));
    if (Property == nullptr || Property->format != 8)
        return {};
    return std::string(static_cast<const char*>(xcb_get_property_value(Property.get())),
                       static_cast<std::size_t>(xcb_get_property_value_length(Property.get())));
}

} // namespace

TRunningSessionBusOnly::TRunningSessionBusOnly()
{
    if (IsSet("DBUS_SESSION_BUS_ADDRESS") || UserBusAnswers())
        return;
    // dbus-launch(1), "Automatic launching": libdbus autolaunches a bus only because its default
    // session address is "autolaunch:"; with any other address set it starts none. /dev/null is
    // a valid socket path at which no bus can listen, so every connection fails at once, writing
    // nothing, and Qt goes on without a session bus, silently.
    setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/dev/null", 1);

    // Qt's AT-SPI bridge reads the display's AT_SPI_BUS only once it has reached the session
    // bus, but first of all it takes AT_SPI_BUS_ADDRESS, the accessibility bus's own variable.
    if (IsSet("AT_SPI_BUS_ADDRESS") || !IsSet("DISPLAY"))
        return;
    int ScreenNumber = 0;
    FConnection = xcb_connect(nullptr, &ScreenNumber);
    if (xcb_connection_has_error(FConnection) != 0)
        return;
    const std::string Address = AccessibilityBusOnDisplay(FConnection, ScreenNumber);
    if (!Address.empty())
        setenv("AT_SPI_BUS_ADDRESS", Address.c_str(), 1);
}

TRunningSessionBusOnly::~TRunningSessionBusOnly()
{
    // xcb_connect never returns null; a failed connection still needs freeing.
    if (FConnection != nullptr)
        xcb_disconnect(FConnection);
}
