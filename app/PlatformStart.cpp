#include "app/PlatformStart.h"

#include "app/Environment.h"
#include "app/PlatformFailure.h"

#include <QMessageLogContext>
#include <QString>

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <string_view>
#include <vector>

namespace {

// A message handler is a plain function, so the watch in progress lives here.
struct TWatch {
    bool Active = false;
    QtMessageHandler Previous = nullptr;
    int StandardError = -1; // the real one, while the held file stands in for it
    int Held = -1;
    std::vector<TPlatformAttempt> Attempts;
};
TWatch Watch;

void WriteAll(int Handle, std::string_view Text)
{
    while (!Text.empty()) {
        const ssize_t Written = ::write(Handle, Text.data(), Text.size());
        if (Written <= 0)
            return;
        Text.remove_prefix(static_cast<std::size_t>(Written));
    }
}

void CopyHeld(int Held, int Target)
{
    std::array<char, 4096> Buffer{};
    ::lseek(Held, 0, SEEK_SET);
    for (ssize_t Read = 0; (Read = ::read(Held, Buffer.data(), Buffer.size())) > 0;)
        WriteAll(Target, std::string_view(Buffer.data(), static_cast<std::size_t>(Read)));
}

void OnStartMessage(QtMsgType Type, const QMessageLogContext& Context, const QString& Message)
{
    if (Context.category != nullptr && std::string_view(Context.category) == "qt.qpa.plugin") {
        if (auto Attempt = FailedPlatformReport(Message.toStdString()))
            Watch.Attempts.push_back(std::move(*Attempt));
    }
    if (Type != QtFatalMsg) {
        Watch.Previous(Type, Context, Message);
        return;
    }
    std::fflush(stderr);
    const std::string Line = UnopenedDisplayLine(Watch.Attempts, ProcessEnvironment, Message.toStdString());
    WriteAll(Watch.StandardError >= 0 ? Watch.StandardError : STDERR_FILENO, Line);
    // exit() inside the application's constructor would run static destructors over a half-built Qt.
    ::_exit(1);
}

} // namespace

TPlatformStart::TPlatformStart()
{
    // An anonymous file in memory: the program writes nothing to disk. Without one, nothing is held.
    Watch.Held = ::memfd_create("quorvel-start", MFD_CLOEXEC);
    std::fflush(stderr);
    if (Watch.Held >= 0)
        Watch.StandardError = ::fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
    if (Watch.StandardError >= 0)
        ::dup2(Watch.Held, STDERR_FILENO);
    Watch.Previous = qInstallMessageHandler(OnStartMessage);
    Watch.Active = true;
}

TPlatformStart::~TPlatformStart()
{
    Started();
}

void TPlatformStart::Started()
{
    if (!Watch.Active)
        return;
    Watch.Active = false;
    qInstallMessageHandler(Watch.Previous);
    std::fflush(stderr);
    if (Watch.StandardError >= 0) {
        ::dup2(Watch.StandardError, STDERR_FILENO);
        ::close(Watch.StandardError);
        CopyHeld(Watch.Held, STDERR_FILENO);
    }
    if (Watch.Held >= 0)
        ::close(Watch.Held);
    Watch = TWatch();
}
