// The arguments Qt is started with. Where an X server is at hand and the user has chosen no
// platform, the program runs through xcb even in a Wayland session (XWayland): only X11 lets the
// program centre its fixed-size window and leave out maximise; a compositor places a Wayland
// window itself and Qt's own title bar offers maximise whatever the window asks.
#pragma once

#include "app/Environment.h"

#include <optional>
#include <string>
#include <vector>

// The platform to ask Qt for, or none to leave the choice to Qt.
std::optional<std::string> RoutedPlatform(const TEnvironment& Environment);

// The program's name and, where the route asks for one, "-platform" and its name. Qt's own
// options on the command line are not the program's: Qt sees only these and reads its
// environment variables.
class TQtArguments {
public:
    TQtArguments(const char* ProgramName, const TEnvironment& Environment);
    TQtArguments(const TQtArguments&) = delete;
    TQtArguments& operator=(const TQtArguments&) = delete;

    int& Count() { return FCount; }
    char** Values() { return FValues.data(); }

private:
    std::vector<std::string> FTexts;
    std::vector<char*> FValues;
    int FCount = 0;
};
