// Starts a program on the X display of the environment and times it to its first frame: the
// moment the pixels of its first mapped top-level window have all been drawn on the server, as
// the X DAMAGE extension reports them. The program is killed then, so every start is a cold one
// of the same process.
#pragma once

#include "bench/DamageConnection.h"

#include <string>

class TFirstFrameWatch {
public:
    // Seconds from the start of Program to its first frame; throws std::runtime_error when the
    // program ends or shows nothing within ten seconds.
    double SecondsToFirstFrame(const std::string& Program);

private:
    TDamageConnection FConnection;
};
