#include "app/PlatformStart.h"

#include "app/Environment.h"
#include "app/PlatformFailure.h"

#include <QMessageLogContext>
#include <QString>

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace {

// Bytes [Begin, End) of the held text.
struct THeldRange {
    off_t Begin;
    off_t End;
};

// A message handler is a plain function, so the watch in progress lives here.
struct TWatch {
    bool Active = false;
    QtMessageHandler Previous = nullptr;
    int StandardError = -1; // the real one, while the held file stands in for it
    int Held = -1;
    std::vector<TPlatformAttempt> Attempts;
    // Where Qt's reports of the platforms it gave up on stand in the held text, in their order.
    std::vector<THeldRange> Reports;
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

// How much has been held so far; nothing is held without a file of its own.
off_t HeldSize()
{
    std::fflush(stderr);
    return Watch.StandardError >= 0 ? ::lseek(Watch.Held, 0, SEEK_CUR) : 0;
}

void CopyHeldRange(int Target, THeldRange Range)
{
    std::array<char, 4096> Buffer{};
    while (Range.Begin < Range.End) {
        const auto Wanted = static_cast<std::size_t>(std::min<off_t>(Range.End - Range.Begin, Buffer.size()));
        const ssize_t Read = ::pread(Watch.Held, Buffer.data(), Wanted, Range.Begin);
        if (Read <= 0)
            return;
        WriteAll(Target, std::string_view(Buffer.data(), static_cast<std::size_t>(Read)));
        Range.Begin += Read;
    }
}

// Everything held, in its order, but the ranges LeftOut.
void CopyHeld(int Target, std::span<const THeldRange> LeftOut)
{
    off_t From = 0;
    for (const THeldRange& Range : LeftOut) {
        CopyHeldRange(Target, {From, Range.Begin});
        From = Range.End;
    }
    CopyHeldRange(Target, {From, HeldSize()});
}

void OnStartMessage(QtMsgType Type, const QMessageLogContext& Context, const QString& Message)
{
    std::optional<TPlatformAttempt> Attempt;
    if (Context.category != nullptr && std::string_view(Context.category) == "qt.qpa.plugin")
        Attempt = FailedPlatformReport(Message.toStdString());
    if (Type != QtFatalMsg) {
        const off_t Begin = HeldSize();
        Watch.Previous(Type, Context, Message);
        if (Attempt) {
            Watch.Attempts.push_back(std::move(*Attempt));
            Watch.Reports.push_back({Begin, HeldSize()});
        }
        return;
    }
    const std::string Line = UnopenedDisplayLine(Watch.Attempts, ProcessEnvironment, Message.toStdString());
    // What the libraries said, such as an X server's refusal, tells why; the line stands for
    // Qt's reports and its fatal message.
    std::fflush(stderr);
    if (Watch.StandardError >= 0)
        CopyHeld(Watch.StandardError, Watch.Reports);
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
        const off_t Held = HeldSize();
        ::dup2(Watch.StandardError, STDERR_FILENO);
        ::close(Watch.StandardError);
        CopyHeldRange(STDERR_FILENO, {0, Held});
    }
    if (Watch.Held >= 0)
        ::close(Watch.Held);
    Watch = TWatch();
}
