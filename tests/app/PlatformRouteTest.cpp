/*
 * Checks the argument list built for Qt, which gains "-platform xcb" when DISPLAY is set and the
 * user chose no platform. Each row pairs variables with the whole expected list.
 */
#include "app/PlatformRoute.h"

#include "TestEnvironment.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

struct TRouteCase {
    const char* Name;
    TVariables Variables;
    std::vector<std::string> Arguments;
};

// Test lists name the row, not its bytes.
void PrintTo(const TRouteCase& Case, std::ostream* Out)
{
    *Out << Case.Name;
}

class QtArgumentsRoute : public testing::TestWithParam<TRouteCase> {};

TEST_P(QtArgumentsRoute, ThroughXWhereTheUserChoseNothing)
{
    TQtArguments Arguments("/usr/bin/quorvel", EnvironmentOf(GetParam().Variables));
    // Copied into strings so that the comparison is by content and not by pointer.
    const std::vector<std::string> Given(Arguments.Values(), Arguments.Values() + Arguments.Count());
    EXPECT_EQ(Given, GetParam().Arguments);
    // As with main's argv, a null pointer follows the last argument and is not counted.
    EXPECT_EQ(Arguments.Values()[Arguments.Count()], nullptr);
}

const std::vector<std::string> NameAlone{"/usr/bin/quorvel"};
const std::vector<std::string> ThroughX{"/usr/bin/quorvel", "-platform", "xcb"};

// DISPLAY decides even inside a Wayland session, but a non-empty QT_QPA_PLATFORM overrides it.
// Either variable set to "" counts as unset.
INSTANTIATE_TEST_SUITE_P(
    PlatformRoute, QtArgumentsRoute,
    testing::Values(
        TRouteCase{"NoDisplayLeavesQtToChoose", {}, NameAlone},
        TRouteCase{"EmptyDisplayIsNoDisplay", {{"DISPLAY", ""}, {"WAYLAND_DISPLAY", "wayland-0"}}, NameAlone},
        TRouteCase{"XServerAtHand", {{"DISPLAY", ":0"}}, ThroughX},
        TRouteCase{"XWaylandInAWaylandSession",
                   {{"DISPLAY", ":1"}, {"WAYLAND_DISPLAY", "wayland-0"}, {"XDG_SESSION_TYPE", "wayland"}}, ThroughX},
        TRouteCase{"UsersChoiceStands", {{"DISPLAY", ":0"}, {"QT_QPA_PLATFORM", "wayland"}}, NameAlone},
        TRouteCase{"EmptyChoiceIsNoChoice", {{"DISPLAY", ":0"}, {"QT_QPA_PLATFORM", ""}}, ThroughX}),
    [](const testing::TestParamInfo<TRouteCase>& Info) { return std::string(Info.param.Name); });

TEST(PlatformRoute, WithoutAProgramNameQtStillGetsOne)
{
    // A null name is replaced, so the count stays 1 and element 0 can be read.
    TQtArguments Arguments(nullptr, EnvironmentOf({}));
    ASSERT_EQ(Arguments.Count(), 1);
    EXPECT_STREQ(Arguments.Values()[0], "quorvel");
}

} // namespace
