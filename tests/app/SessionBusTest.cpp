// The session bus's choice before Qt starts: an address the user set stays, and so does no
// address where the user's bus listens at $XDG_RUNTIME_DIR/bus (systemd's user bus, which libdbus
// finds there by itself); only where no bus runs at all is the address pointed at /dev/null.
#include "app/SessionBus.h"

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>

namespace {

const char* const AddressVariable = "DBUS_SESSION_BUS_ADDRESS";
const char* const NoBus = "unix:path=/dev/null";

std::optional<std::string> Get(const char* Name)
{
    if (const char* Value = std::getenv(Name))
        return std::string(Value);
    return std::nullopt;
}

void Put(const char* Name, const std::optional<std::string>& Value)
{
    if (Value)
        setenv(Name, Value->c_str(), 1);
    else
        unsetenv(Name);
}

// Sets a variable for the test's time and gives the process's value back afterwards.
class TVariableSet {
public:
    TVariableSet(const char* Name, const std::optional<std::string>& Value) : FName(Name), FSaved(Get(Name))
    {
        Put(Name, Value);
    }
    ~TVariableSet() { Put(FName, FSaved); }
    TVariableSet(const TVariableSet&) = delete;
    TVariableSet& operator=(const TVariableSet&) = delete;

private:
    const char* FName;
    std::optional<std::string> FSaved;
};

// A runtime folder of the test's own.
class TRuntimeDir {
public:
    TRuntimeDir()
    {
        std::string Template = (std::filesystem::temp_directory_path() / "session-bus-XXXXXX").string();
        FPath = mkdtemp(Template.data());
    }
    ~TRuntimeDir() { std::filesystem::remove_all(FPath); }
    TRuntimeDir(const TRuntimeDir&) = delete;
    TRuntimeDir& operator=(const TRuntimeDir&) = delete;

    const std::string& Path() const { return FPath; }

private:
    std::string FPath;
};

// A Unix socket bound at Path; with Listen, a bus there would answer a connection.
class TBusSocket {
public:
    TBusSocket(const std::string& Path, bool Listen) : FDescriptor(socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0))
    {
        sockaddr_un Address{};
        Address.sun_family = AF_UNIX;
        Path.copy(Address.sun_path, sizeof Address.sun_path - 1);
        FBound = bind(FDescriptor, reinterpret_cast<const sockaddr*>(&Address), sizeof Address) == 0 &&
                 (!Listen || listen(FDescriptor, 1) == 0);
    }
    ~TBusSocket() { close(FDescriptor); }
    TBusSocket(const TBusSocket&) = delete;
    TBusSocket& operator=(const TBusSocket&) = delete;

    bool Bound() const { return FBound; }

private:
    int FDescriptor;
    bool FBound = false;
};

enum class TBusFile { None, Listening, NotListening };

struct TBusCase {
    const char* Name;
    std::optional<std::string> Address; // as the user's session set it
    bool RuntimeDirSet;
    TBusFile Bus;
    std::optional<std::string> Expected;
};

void PrintTo(const TBusCase& Case, std::ostream* Out)
{
    *Out << Case.Name;
}

class SessionBusChoice : public testing::TestWithParam<TBusCase> {};

TEST_P(SessionBusChoice, StartsNoBusAndKeepsTheUsers)
{
    const TBusCase& Case = GetParam();
    const TRuntimeDir RuntimeDir;
    const TVariableSet Runtime("XDG_RUNTIME_DIR", Case.RuntimeDirSet ? std::optional(RuntimeDir.Path()) : std::nullopt);
    const TVariableSet Address(AddressVariable, Case.Address);
    std::optional<TBusSocket> Bus;
    if (Case.Bus != TBusFile::None) {
        Bus.emplace(RuntimeDir.Path() + "/bus", Case.Bus == TBusFile::Listening);
        ASSERT_TRUE(Bus->Bound());
    }
    StartNoSessionBus();
    EXPECT_EQ(Get(AddressVariable), Case.Expected);
}

INSTANTIATE_TEST_SUITE_P(
    SessionBus, SessionBusChoice,
    testing::Values(
        TBusCase{"UserBusListeningLeavesTheAddressUnset", std::nullopt, true, TBusFile::Listening, std::nullopt},
        TBusCase{"AddressSetStays", "unix:path=/run/user/1000/bus", true, TBusFile::None, "unix:path=/run/user/1000/bus"},
        TBusCase{"AddressSetStaysBesideTheUserBus", "unix:abstract=/tmp/dbus-x", true, TBusFile::Listening,
                 "unix:abstract=/tmp/dbus-x"},
        TBusCase{"NoBusAnywhere", std::nullopt, true, TBusFile::None, NoBus},
        TBusCase{"BusSocketWithNobodyListening", std::nullopt, true, TBusFile::NotListening, NoBus},
        TBusCase{"NoRuntimeDir", std::nullopt, false, TBusFile::Listening, NoBus},
        TBusCase{"EmptyAddressIsNoAddress", "", true, TBusFile::None, NoBus}),
    [](const testing::TestParamInfo<TBusCase>& Info) { return std::string(Info.param.Name); });

} // namespace
