#include "app/SessionBus.h"

#include "app/Environment.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

namespace {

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
    const std::string RuntimeDir = Variable(ProcessEnvironment, "XDG_RUNTIME_DIR");
    if (RuntimeDir.empty())
        return false;
    const std::string Path = RuntimeDir + "/bus";
    sockaddr_un Address{};
    if (Path.size() >= sizeof Address.sun_path)
        return false;
    Address.sun_family = AF_UNIX;
    Path.copy(Address.sun_path, Path.size());
    return TSocket().Connect(Address);
}

} // namespace

void StartNoSessionBus()
{
    if (!Variable(ProcessEnvironment, "DBUS_SESSION_BUS_ADDRESS").empty() || UserBusAnswers())
        return;
    // dbus-launch(1), "Automatic launching": libdbus autolaunches a bus only because its default
    // session address is "autolaunch:"; with any other address set it starts none. /dev/null is
    // a valid socket path at which no bus can listen, so every connection fails at once, writing
    // nothing, and Qt goes on without a session bus, silently.
    setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/dev/null", 1);
}
