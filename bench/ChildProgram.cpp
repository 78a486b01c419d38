/*
 * Starts a program by posix_spawn with a changed environment and silenced output, and keeps its
 * process id for the destructor to kill and reap.
 */
#include "bench/ChildProgram.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstring>
#include <stdexcept>
#include <string_view>
#include <vector>

extern char** environ;

namespace {

std::vector<char*> ChildEnvironment()
{
    // Static because the vector holds bare pointers, which the caller uses after this function has
    // returned.
    static char OnX[] = "QT_QPA_PLATFORM=xcb";
    std::vector<char*> Environment;
    for (char** Entry = environ; *Entry != nullptr; ++Entry)
        if (!std::string_view(*Entry).starts_with("QT_QPA_PLATFORM="))
            Environment.push_back(*Entry);
    Environment.push_back(OnX);
    Environment.push_back(nullptr);
    return Environment;
}

} // namespace

TChildProgram::TChildProgram(const std::string& Path) : FPath(Path)
{
    posix_spawn_file_actions_t Quiet;
    posix_spawn_file_actions_init(&Quiet);
    posix_spawn_file_actions_addopen(&Quiet, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&Quiet, 2, "/dev/null", O_WRONLY, 0);
    std::vector<char*> Environment = ChildEnvironment();
    char* Arguments[] = {FPath.data(), nullptr};
    const int Spawned = posix_spawn(&FChild, FPath.c_str(), &Quiet, nullptr, Arguments, Environment.data());
    posix_spawn_file_actions_destroy(&Quiet);
    // posix_spawn returns the error number itself. Throwing here also skips the destructor, whose
    // kill with a process id of 0 would signal the caller's own process group.
    if (Spawned != 0)
        throw std::runtime_error("cannot start " + FPath + ": " + std::strerror(Spawned));
}

TChildProgram::~TChildProgram()
{
    // SIGKILL cannot be caught or ignored, so the wait below ends.
    kill(FChild, SIGKILL);
    int Status = 0;
    waitpid(FChild, &Status, 0);
}
