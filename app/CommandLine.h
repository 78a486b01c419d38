// The program's own command line, read before any Qt object exists, so that --help and
// --version answer on a terminal with no display. Qt never sees these arguments.
#pragma once

#include <span>
#include <string>

// What the command line asks for. When RunWindow is false the program prints Text, to the
// standard output if ExitStatus is 0 and to the standard error otherwise, and ends.
struct TCommandLine {
    bool RunWindow = true;
    int ExitStatus = 0;
    std::string Text;
};

// Arguments as main() receives them, the program's name first.
TCommandLine ParseCommandLine(std::span<const char* const> Arguments);

// Prints the command line's text where it belongs and gives the exit status.
int FinishCommandLine(const TCommandLine& CommandLine);

// The version of the build, "1.0.0".
const char* ProgramVersion();
