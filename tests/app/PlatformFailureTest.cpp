/*
 * Checks how a failed start of Qt becomes one line for the user, in two stages.
 * FailedPlatformReport reads a single Qt message and extracts the platform's name and whether its
 * plugin was found. UnopenedDisplayLine turns a list of such attempts, the environment and Qt's
 * closing text into the line. Each stage has its own table, so the second one's attempts are
 * written out by hand.
 */
#include "app/PlatformFailure.h"

#include "TestEnvironment.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

struct TReportCase {
    const char* Name;
    const char* Message;
    // Holds nullopt for a message that reports no failed platform.
    std::optional<TPlatformAttempt> Attempt;
};

// Test lists name the row, not its bytes.
void PrintTo(const TReportCase& Case, std::ostream* Out)
{
    *Out << Case.Name;
}

class FailedPlatformReportReads : public testing::TestWithParam<TReportCase> {};

TEST_P(FailedPlatformReportReads, QtsPluginMessages)
{
    EXPECT_EQ(FailedPlatformReport(GetParam().Message), GetParam().Attempt);
}

// "Could not load" gives true, for a plugin that was found, and "Could not find" gives false. The
// platform is the first quoted text; if its closing quote is missing or nothing stands between the
// quotes, there is no attempt to report.
INSTANTIATE_TEST_SUITE_P(
    PlatformFailure, FailedPlatformReportReads,
    testing::Values(
        TReportCase{"FoundButNotStarted",
                    "Could not load the Qt platform plugin \"xcb\" in \"\" even though it was found.",
                    TPlatformAttempt{"xcb", true}},
        TReportCase{"NotFound", "Could not find the Qt platform plugin \"wayland\" in \"/usr/lib/plugins\"",
                    TPlatformAttempt{"wayland", false}},
        TReportCase{"OtherPluginMessage", "Loaded the Qt platform plugin \"xcb\"", std::nullopt},
        TReportCase{"UnclosedName", "Could not load the Qt platform plugin \"xcb", std::nullopt},
        TReportCase{"EmptyName", "Could not load the Qt platform plugin \"\" in \"\"", std::nullopt}),
    [](const testing::TestParamInfo<TReportCase>& Info) { return std::string(Info.param.Name); });

struct TLineCase {
    const char* Name;
    // In the order in which Qt made the attempts, which the line keeps.
    std::vector<TPlatformAttempt> Attempts;
    TVariables Variables;
    std::string Line;
};

// Test lists name the row, not its bytes.
void PrintTo(const TLineCase& Case, std::ostream* Out)
{
    *Out << Case.Name;
}

class UnopenedDisplayLineNames : public testing::TestWithParam<TLineCase> {};

TEST_P(UnopenedDisplayLineNames, EveryAttemptInQtsOrder)
{
    // The closing text is the same for each row, but shows only where there are no attempts, and
    // then only up to its first newline; the list of available plugins is not repeated.
    EXPECT_EQ(UnopenedDisplayLine(GetParam().Attempts, EnvironmentOf(GetParam().Variables),
                                  "This application failed to start.\n\nAvailable platform plugins are: xcb."),
              GetParam().Line);
}

// Both count as found, so the rows using them are about reaching a display and not about a missing
// plugin.
const TPlatformAttempt Xcb{"xcb", true};
const TPlatformAttempt Wayland{"wayland", true};

// The found flag is what matters first: {"wayland", false} is reported as not installed, with no
// word on the unset XDG_RUNTIME_DIR. A found xcb, wayland or wayland-egl is described by its
// display, and eglfs, which has no display server, by its platform name. Wayland followed by Xcb
// gives two parts joined by a semicolon.
INSTANTIATE_TEST_SUITE_P(
    PlatformFailure, UnopenedDisplayLineNames,
    testing::Values(
        TLineCase{"NoDisplaySet", {Xcb}, {}, "quorvel: cannot open an X display: DISPLAY is not set\n"},
        TLineCase{"EmptyDisplay", {Xcb}, {{"DISPLAY", ""}}, "quorvel: cannot open an X display: DISPLAY is not set\n"},
        TLineCase{"XDisplay", {Xcb}, {{"DISPLAY", "host:3.0"}}, "quorvel: cannot open the X display \"host:3.0\"\n"},
        TLineCase{"DefaultWaylandDisplay", {Wayland}, {{"XDG_RUNTIME_DIR", "/run/user/1000"}},
                  "quorvel: cannot open the Wayland display \"wayland-0\"\n"},
        TLineCase{"WaylandWithoutRuntimeDir", {Wayland}, {},
                  "quorvel: cannot open the Wayland display \"wayland-0\": XDG_RUNTIME_DIR is not set\n"},
        TLineCase{"AbsoluteWaylandDisplayNeedsNoRuntimeDir", {{"wayland-egl", true}},
                  {{"WAYLAND_DISPLAY", "/tmp/compositor"}},
                  "quorvel: cannot open the Wayland display \"/tmp/compositor\"\n"},
        TLineCase{"WaylandThenX", {Wayland, Xcb},
                  {{"WAYLAND_DISPLAY", "wayland-1"}, {"XDG_RUNTIME_DIR", "/run/user/1000"}, {"DISPLAY", ":0"}},
                  "quorvel: cannot open the Wayland display \"wayland-1\"; cannot open the X display \":0\"\n"},
        TLineCase{"PluginNotInstalled", {{"wayland", false}}, {},
                  "quorvel: the Qt platform plugin \"wayland\" is not installed\n"},
        TLineCase{"PlatformWithoutDisplayServer", {{"eglfs", true}}, {},
                  "quorvel: cannot start the Qt platform \"eglfs\"\n"},
        TLineCase{"NothingReportedGivesQtsFirstLine", {}, {}, "quorvel: This application failed to start.\n"}),
    [](const testing::TestParamInfo<TLineCase>& Info) { return std::string(Info.param.Name); });

} // namespace
