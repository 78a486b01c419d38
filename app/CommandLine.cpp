/*
 * Turns the arguments into a TCommandLine, then prints its text and yields its exit status.
 * Parsing only decides and FinishCommandLine alone writes, so a caller can inspect the result
 * without any output.
 */
#include "app/CommandLine.h"

#include <cstdio>
#include <string_view>

namespace {

// Usage errors end with status 2, as the shell's own tools do; 1 is left for a missing display.
constexpr int UsageErrorStatus = 2;

constexpr std::string_view UsageText =
    "Usage: quorvel [OPTION]\n"
    "Show and compare ways of computing a plane polygon's area, centroid and orientation.\n"
    "\n"
    "  --help     display this help and exit\n"
    "  --version  output version information and exit\n"
    "\n"
    "With no option, quorvel opens its window.\n";

} // namespace

const char* ProgramVersion()
{
    return QUORVEL_VERSION;
}

TCommandLine ParseCommandLine(std::span<const char* const> Arguments)
{
    if (Arguments.size() <= 1)
        return {};
    const std::string_view Argument = Arguments[1];
    if (Arguments.size() == 2 && Argument == "--help")
        return {false, 0, std::string(UsageText)};
    if (Arguments.size() == 2 && Argument == "--version")
        return {false, 0, "quorvel " + std::string(ProgramVersion()) + "\n"};

    // A lone --help or --version has returned above, so here either of them has a follower, and
    // Arguments[2] exists. "--help x" therefore blames x as an unexpected argument, while "--foo
    // x" blames --foo as an unrecognized option.
    const std::string_view Offending = (Argument == "--help" || Argument == "--version") ? Arguments[2] : Argument;
    const std::string Problem = Offending.starts_with('-') ? "unrecognized option '" : "unexpected argument '";
    return {false, UsageErrorStatus,
            "quorvel: " + Problem + std::string(Offending) + "'\nTry 'quorvel --help' for more information.\n"};
}

int FinishCommandLine(const TCommandLine& CommandLine)
{
    std::fputs(CommandLine.Text.c_str(), CommandLine.ExitStatus == 0 ? stdout : stderr);
    return CommandLine.ExitStatus;
}
