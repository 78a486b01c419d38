// A program started with Qt sent to the X display of the environment (whatever the caller's
// QT_QPA_PLATFORM says: the other benchmarks run offscreen), its output discarded; it is killed
// and reaped when the object goes.
#pragma once

#include <sys/types.h>

#include <string>

class TChildProgram {
public:
    // Throws std::runtime_error when the program cannot be started.
    explicit TChildProgram(const std::string& Path);
    ~TChildProgram();

    TChildProgram(const TChildProgram&) = delete;
    TChildProgram& operator=(const TChildProgram&) = delete;

    const std::string& Path() const { return FPath; }

private:
    std::string FPath;
    pid_t FChild = 0;
};
