/*
 * Checks how the start-up arguments become a decision: run the window, or give a text and an exit
 * status. Parse puts a program name before a case's arguments, so the cases list what a user would
 * type. Accepted forms have tests of their own, while the rejected ones are rows of a table that
 * share one check.
 */
#include "app/CommandLine.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

// Takes the vector by value because the program name is inserted into it: {"--help"} becomes the
// path followed by "--help", as main would receive it.
TCommandLine Parse(std::vector<const char*> Arguments)
{
    Arguments.insert(Arguments.begin(), "/usr/bin/quorvel");
    return ParseCommandLine(Arguments);
}

TEST(CommandLine, WithoutArgumentsRunsTheWindow)
{
    const TCommandLine CommandLine = Parse({});
    EXPECT_TRUE(CommandLine.RunWindow);
    EXPECT_EQ(CommandLine.Text, "");
}

TEST(CommandLine, WithoutEvenTheProgramNameRunsTheWindow)
{
    // Bypasses Parse, which would add a name: with an empty list there is no element 0 to skip.
    EXPECT_TRUE(ParseCommandLine({}).RunWindow);
}

TEST(CommandLine, VersionNamesTheProgramAndTheBuildVersion)
{
    const TCommandLine CommandLine = Parse({"--version"});
    EXPECT_FALSE(CommandLine.RunWindow);
    EXPECT_EQ(CommandLine.ExitStatus, 0);
    // Adjacent literals are joined at compile time, so QUORVEL_VERSION has to be defined as a
    // string literal.
    EXPECT_EQ(CommandLine.Text, "quorvel " QUORVEL_VERSION "\n");
}

TEST(CommandLine, HelpGivesTheUsageWhatTheProgramDoesAndBothOptions)
{
    const TCommandLine CommandLine = Parse({"--help"});
    EXPECT_FALSE(CommandLine.RunWindow);
    EXPECT_EQ(CommandLine.ExitStatus, 0);
    EXPECT_TRUE(CommandLine.Text.starts_with("Usage: quorvel [OPTION]\n"
                                             "Show and compare ways of computing a plane polygon's area, centroid "
                                             "and orientation.\n"))
        << CommandLine.Text;
    // The newline and indent before the name tie the match to an option's own line, so a mention
    // within a sentence does not pass.
    EXPECT_NE(CommandLine.Text.find("\n  --help "), std::string::npos);
    EXPECT_NE(CommandLine.Text.find("\n  --version "), std::string::npos);
    EXPECT_TRUE(CommandLine.Text.ends_with("\n"));
}

struct TRejectedCase {
    const char* Name;
    std::vector<const char*> Arguments;
    std::string FirstLine;
    // GoogleTest finds this friend through the argument's type and prints the row's name.
    friend void PrintTo(const TRejectedCase& Case, std::ostream* Out) { *Out << Case.Name; }
};

class CommandLineRejects : public testing::TestWithParam<TRejectedCase> {};

TEST_P(CommandLineRejects, WithOneLineAndTheUsageHint)
{
    const TCommandLine CommandLine = Parse(GetParam().Arguments);
    EXPECT_FALSE(CommandLine.RunWindow);
    EXPECT_EQ(CommandLine.ExitStatus, 2);
    EXPECT_EQ(CommandLine.Text, GetParam().FirstLine + "\nTry 'quorvel --help' for more information.\n");
}

// The first argument that cannot be accepted is the one quoted: "--help now" is refused for 'now',
// and "--version --help" for its second option. A leading dash makes it an unrecognized option;
// other text, even an empty one, is an unexpected argument. Qt's own options are refused like
// unknown ones.
INSTANTIATE_TEST_SUITE_P(
    CommandLine, CommandLineRejects,
    testing::Values(
        TRejectedCase{"UnknownLongOption", {"--frobnicate"}, "quorvel: unrecognized option '--frobnicate'"},
        TRejectedCase{"ShortHelp", {"-h"}, "quorvel: unrecognized option '-h'"},
        TRejectedCase{"QtPlatformOption", {"-platform", "offscreen"}, "quorvel: unrecognized option '-platform'"},
        TRejectedCase{"QtStyleSheetOption", {"-stylesheet", "evil.qss"}, "quorvel: unrecognized option '-stylesheet'"},
        TRejectedCase{"QtReverseOption", {"-reverse"}, "quorvel: unrecognized option '-reverse'"},
        TRejectedCase{"Operand", {"triangle"}, "quorvel: unexpected argument 'triangle'"},
        TRejectedCase{"EmptyArgument", {""}, "quorvel: unexpected argument ''"},
        TRejectedCase{"HelpWithAnOperand", {"--help", "now"}, "quorvel: unexpected argument 'now'"},
        TRejectedCase{"VersionThenHelp", {"--version", "--help"}, "quorvel: unrecognized option '--help'"},
        TRejectedCase{"OptionWithValue", {"--help=all"}, "quorvel: unrecognized option '--help=all'"}),
    [](const testing::TestParamInfo<TRejectedCase>& Info) { return std::string(Info.param.Name); });

} // namespace
