/*
 * Checks which Qt platforms the start-up would try, what it says when their displays cannot be
 * reached, and the connection attempt itself. Variables are supplied from a map through
 * EnvironmentOf. The tables for the order and for the message need no server, since the message
 * takes its probe as a parameter. The later tests call the real TDisplayConnection, partly against
 * a Unix socket that the fixture opens in a temporary folder.
 */
#include "app/DisplayCheck.h"

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace {

using TVariables = std::map<std::string, std::string, std::less<>>;

// The returned function owns the map, so it stays valid after the caller's argument is gone. A
// name not in the map gives nullopt, while a variable set to "" gives an empty string; the rows
// with empty values depend on that difference.
TEnvironment EnvironmentOf(TVariables Variables)
{
    return [Variables = std::move(Variables)](std::string_view Name) -> std::optional<std::string> {
        // The map's comparator, std::less<>, allows a search by string_view without building a
        // string first.
        const auto Found = Variables.find(Name);
        if (Found == Variables.end())
            return std::nullopt;
        return Found->second;
    };
}

struct TCandidatesCase {
    const char* Name;
    TVariables Variables;
    // Compared as a whole vector, so the order and the number of platforms count as well as the
    // names.
    std::vector<std::string> Candidates;
};

class PlatformCandidatesFollowQt : public testing::TestWithParam<TCandidatesCase> {};

TEST_P(PlatformCandidatesFollowQt, InItsOrder)
{
    EXPECT_EQ(PlatformCandidates(EnvironmentOf(GetParam().Variables)), GetParam().Candidates);
}

// A non-empty QT_QPA_PLATFORM replaces the choice by session: it is split at semicolons and loses
// what follows a colon, so "wayland-egl:option=1;xcb;offscreen" gives three bare names. Without it
// a Wayland session gives wayland and then xcb, but xcb alone when either desktop variable names
// GNOME, be it as "ubuntu:GNOME" or "gnome".
INSTANTIATE_TEST_SUITE_P(
    DisplayCheck, PlatformCandidatesFollowQt,
    testing::Values(
        TCandidatesCase{"NothingSet", {}, {"xcb"}},
        TCandidatesCase{"X11Session", {{"XDG_SESSION_TYPE", "x11"}}, {"xcb"}},
        TCandidatesCase{"WaylandSession", {{"XDG_SESSION_TYPE", "wayland"}}, {"wayland", "xcb"}},
        TCandidatesCase{"WaylandSessionOnGnome",
                        {{"XDG_SESSION_TYPE", "wayland"}, {"XDG_CURRENT_DESKTOP", "ubuntu:GNOME"}}, {"xcb"}},
        TCandidatesCase{"WaylandSessionOnGnomeSessionDesktop",
                        {{"XDG_SESSION_TYPE", "wayland"}, {"XDG_SESSION_DESKTOP", "gnome"}}, {"xcb"}},
        TCandidatesCase{"RequestedPlatform", {{"QT_QPA_PLATFORM", "wayland"}, {"XDG_SESSION_TYPE", "x11"}}, {"wayland"}},
        TCandidatesCase{"RequestedListWithOptions",
                        {{"QT_QPA_PLATFORM", "wayland-egl:option=1;xcb;offscreen"}}, {"wayland-egl", "xcb", "offscreen"}},
        TCandidatesCase{"EmptyRequestIsNoRequest", {{"QT_QPA_PLATFORM", ""}, {"XDG_SESSION_TYPE", "wayland"}},
                        {"wayland", "xcb"}}),
    [](const testing::TestParamInfo<TCandidatesCase>& Info) { return std::string(Info.param.Name); });

struct TMessageCase {
    const char* Name;
    TVariables Variables;
    // Holds nullopt when a candidate could be opened and there is nothing to report.
    std::optional<std::string> Message;
};

class UnreachableDisplayMessageNames : public testing::TestWithParam<TMessageCase> {};

// No display server answers here; a platform that needs none is the only one that passes.
TEST_P(UnreachableDisplayMessageNames, EveryDisplayTried)
{
    const auto NothingAnswers = [](const std::string& Platform, const TEnvironment&) {
        return Platform == "offscreen";
    };
    EXPECT_EQ(UnreachableDisplayMessage(EnvironmentOf(GetParam().Variables), NothingAnswers), GetParam().Message);
}

// Failures are joined by semicolons in the order tried, under one program prefix. An empty DISPLAY
// reads like an unset one. The Wayland name falls back to wayland-0, and a missing XDG_RUNTIME_DIR
// is mentioned unless the name is an absolute path. In the last row xcb fails first, yet offscreen
// opens, so no message is left.
INSTANTIATE_TEST_SUITE_P(
    DisplayCheck, UnreachableDisplayMessageNames,
    testing::Values(
        TMessageCase{"NoDisplaySet", {}, "quorvel: cannot open an X display: DISPLAY is not set\n"},
        TMessageCase{"EmptyDisplay", {{"DISPLAY", ""}}, "quorvel: cannot open an X display: DISPLAY is not set\n"},
        TMessageCase{"XDisplay", {{"DISPLAY", "host:3.0"}}, "quorvel: cannot open the X display \"host:3.0\"\n"},
        TMessageCase{"DefaultWaylandDisplay", {{"QT_QPA_PLATFORM", "wayland"}, {"XDG_RUNTIME_DIR", "/run/user/1000"}},
                     "quorvel: cannot open the Wayland display \"wayland-0\"\n"},
        TMessageCase{"WaylandWithoutRuntimeDir", {{"QT_QPA_PLATFORM", "wayland"}},
                     "quorvel: cannot open the Wayland display \"wayland-0\": XDG_RUNTIME_DIR is not set\n"},
        TMessageCase{"AbsoluteWaylandDisplayNeedsNoRuntimeDir",
                     {{"QT_QPA_PLATFORM", "wayland-egl"}, {"WAYLAND_DISPLAY", "/tmp/compositor"}},
                     "quorvel: cannot open the Wayland display \"/tmp/compositor\"\n"},
        TMessageCase{"WaylandThenX",
                     {{"XDG_SESSION_TYPE", "wayland"}, {"WAYLAND_DISPLAY", "wayland-1"},
                      {"XDG_RUNTIME_DIR", "/run/user/1000"}, {"DISPLAY", ":0"}},
                     "quorvel: cannot open the Wayland display \"wayland-1\"; cannot open the X display \":0\"\n"},
        TMessageCase{"PlatformWithoutDisplayServer", {{"QT_QPA_PLATFORM", "xcb;offscreen"}}, std::nullopt}),
    [](const testing::TestParamInfo<TMessageCase>& Info) { return std::string(Info.param.Name); });

// A listening socket in a private runtime folder stands for a compositor.
class WaylandProbe : public testing::Test {
protected:
    void SetUp() override
    {
        // A writable array, because mkdtemp replaces the six X's in place with the name it chose.
        char Template[] = "/tmp/quorvel-display-check-XXXXXX";
        ASSERT_NE(mkdtemp(Template), nullptr);
        RuntimeDir = Template;
    }
    // Runs after a failed test body too. Closing a bound socket leaves its file behind, so the
    // folder is removed together with its contents.
    void TearDown() override
    {
        if (Listener >= 0)
            close(Listener);
        std::filesystem::remove_all(RuntimeDir);
    }

    // No accept call or second thread is needed: the kernel completes a connection to a listening
    // Unix socket through its backlog. A failed assertion leaves only this helper, not the test
    // that called it.
    void Listen(const std::string& Name)
    {
        // Stored in the member before the first check, so TearDown closes the socket even when a
        // later step fails.
        Listener = socket(AF_UNIX, SOCK_STREAM, 0);
        ASSERT_GE(Listener, 0);
        // Zeroed because the path is copied without its terminator; the strict size check below
        // keeps at least one zero byte after it.
        sockaddr_un Address{};
        Address.sun_family = AF_UNIX;
        const std::string Path = RuntimeDir + "/" + Name;
        ASSERT_LT(Path.size(), sizeof(Address.sun_path));
        Path.copy(Address.sun_path, Path.size());
        ASSERT_EQ(bind(Listener, reinterpret_cast<const sockaddr*>(&Address), sizeof(Address)), 0);
        ASSERT_EQ(listen(Listener, 1), 0);
    }

    std::string RuntimeDir;
    // Means that no socket was opened; 0 would be a valid descriptor, hence the test for >= 0 in
    // TearDown.
    int Listener = -1;
};

TEST_F(WaylandProbe, ConnectsWhereACompositorListens)
{
    // With one listener, the three attempts below differ in the name: the default wayland-0 in the
    // runtime folder, wayland-1 where nothing listens, and an absolute path that needs no runtime
    // folder.
    Listen("wayland-0");
    EXPECT_TRUE(TDisplayConnection().Open("wayland", EnvironmentOf({{"XDG_RUNTIME_DIR", RuntimeDir}})));
    EXPECT_FALSE(TDisplayConnection().Open("wayland", EnvironmentOf({{"XDG_RUNTIME_DIR", RuntimeDir}, {"WAYLAND_DISPLAY", "wayland-1"}})));
    EXPECT_TRUE(TDisplayConnection().Open("wayland-egl", EnvironmentOf({{"WAYLAND_DISPLAY", RuntimeDir + "/wayland-0"}})));
}

TEST_F(WaylandProbe, FailsWithoutACompositor)
{
    // The folder exists but holds no socket; in the second attempt there is not even a folder to
    // look in.
    EXPECT_FALSE(TDisplayConnection().Open("wayland", EnvironmentOf({{"XDG_RUNTIME_DIR", RuntimeDir}})));
    EXPECT_FALSE(TDisplayConnection().Open("wayland", EnvironmentOf({})));
}

TEST_F(WaylandProbe, TrustsASocketHandedOver)
{
    // WAYLAND_SOCKET carries the number of a descriptor that is already open, so success is
    // expected with no runtime folder and no listener.
    EXPECT_TRUE(TDisplayConnection().Open("wayland", EnvironmentOf({{"WAYLAND_SOCKET", "3"}})));
}

TEST(DisplayProbe, FailsForAnXDisplayThatNobodyServes)
{
    EXPECT_FALSE(TDisplayConnection().Open("xcb", EnvironmentOf({})));
    // The test relies on the machine running no X server under this high display number.
    EXPECT_FALSE(TDisplayConnection().Open("xcb", EnvironmentOf({{"DISPLAY", ":7391"}})));
}

TEST(DisplayProbe, PassesAPlatformThatNeedsNoDisplayServer)
{
    EXPECT_TRUE(TDisplayConnection().Open("offscreen", EnvironmentOf({})));
}

} // namespace
