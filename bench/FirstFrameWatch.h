// Starts a program on the X display of the environment and times it to its first frame: the
// moment the pixels of its first mapped top-level window have all been drawn on the server, as
// the X DAMAGE extension reports them. The program is killed then, so every start is a cold one
// of the same process.
#pragma once

#include <memory>
#include <string>

class TFirstFrameWatch {
public:
    // Throws std::runtime_error when no display answers or it lacks DAMAGE.
    TFirstFrameWatch();
    ~TFirstFrameWatch();

    TFirstFrameWatch(const TFirstFrameWatch&) = delete;
    TFirstFrameWatch& operator=(const TFirstFrameWatch&) = delete;

    // Seconds from the start of Program to its first frame; throws std::runtime_error when the
    // program ends or shows nothing within ten seconds.
    double SecondsToFirstFrame(const std::string& Program);

private:
    struct TConnection;
    std::unique_ptr<TConnection> FConnection;
};
