/*
 * Measures a program's start-up by watching the X server from outside the process. The constructor
 * opens one connection and asks for window and damage events on the root; each measurement reuses
 * it, so stale events are drained before a start and the killed window's destruction is awaited
 * after it. In between, the first ordinary mapped window fixes a rectangle, and damage rectangles
 * are ticked off against its pixels until none is left.
 */
#include "bench/FirstFrameWatch.h"

#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string_view>
#include <vector>

extern char** environ;

namespace {

using TClock = std::chrono::steady_clock;
constexpr auto StartLimit = std::chrono::seconds(10);

// xcb's replies and events are malloc'ed.
struct TFree {
    void operator()(void* Block) const { std::free(Block); }
};
template <typename T>
using TOwned = std::unique_ptr<T, TFree>;

// The environment with Qt sent to the X server whatever the caller's QT_QPA_PLATFORM says
// (the other benchmarks run offscreen).
std::vector<char*> ChildEnvironment()
{
    // Static and writable because the returned vector keeps a bare pointer to it and environment
    // entries are char*.
    static char OnX[] = "QT_QPA_PLATFORM=xcb";
    std::vector<char*> Environment;
    for (char** Entry = environ; *Entry != nullptr; ++Entry)
        if (!std::string_view(*Entry).starts_with("QT_QPA_PLATFORM="))
            Environment.push_back(*Entry);
    Environment.push_back(OnX);
    // posix_spawn finds the end of the environment by this null entry.
    Environment.push_back(nullptr);
    return Environment;
}

// Pixels of one window drawn so far; the window's first frame is complete when all are.
class TCoverage {
public:
    TCoverage(int Left, int Top, int Width, int Height)
        : FLeft(Left), FTop(Top), FWidth(Width), FHeight(Height),
          FDrawn(static_cast<std::size_t>(Width) * static_cast<std::size_t>(Height))
    {
    }

    // Takes root coordinates and clips them to the window. With the window at Left 100 and Width
    // 50, damage at Left 90 and Width 30 gives x0 = 0 and x1 = 20, so columns 0 to 19 are marked;
    // damage wholly outside leaves the loops empty.
    void Add(int Left, int Top, int Width, int Height)
    {
        const int x0 = std::max(Left, FLeft) - FLeft;
        const int x1 = std::min(Left + Width, FLeft + FWidth) - FLeft;
        for (int y = std::max(Top, FTop) - FTop; y < std::min(Top + Height, FTop + FHeight) - FTop; ++y)
            for (int x = x0; x < x1; ++x) {
                // vector<bool> hands out a proxy by value, which auto&& can bind and a plain auto&
                // could not.
                auto&& Pixel = FDrawn[static_cast<std::size_t>(y) * static_cast<std::size_t>(FWidth) + static_cast<std::size_t>(x)];
                // Only a pixel's first drawing counts, so overlapping or repeated damage cannot
                // reach zero early.
                FLeftToDraw -= Pixel ? 0 : 1;
                Pixel = true;
            }
    }

    bool Complete() const { return FLeftToDraw == 0; }

private:
    int FLeft, FTop, FWidth, FHeight;
    std::vector<bool> FDrawn;
    // Must stay declared after FDrawn, whose size it reads during construction.
    std::size_t FLeftToDraw = FDrawn.size();
};

} // namespace

struct TFirstFrameWatch::TConnection {
    // xcb_connect returns a non-null connection even on failure; the error shows up in
    // xcb_connection_has_error.
    xcb_connection_t* X = xcb_connect(nullptr, nullptr);
    xcb_window_t Root = 0;
    std::uint8_t DamageNotify = 0;

    ~TConnection() { xcb_disconnect(X); }

    // Every reply and event sent before this call has arrived when it returns.
    void Sync() const { TOwned<xcb_get_input_focus_reply_t>(xcb_get_input_focus_reply(X, xcb_get_input_focus(X), nullptr)); }

    // Returns null once Deadline has passed. Waiting events are handed out before the clock is
    // looked at, so a deadline of now still empties the queue.
    TOwned<xcb_generic_event_t> NextEvent(TClock::time_point Deadline) const
    {
        while (true) {
            if (auto* Event = xcb_poll_for_event(X))
                return TOwned<xcb_generic_event_t>(Event);
            // An empty poll looks the same for a quiet connection and a broken one; this check
            // tells them apart.
            if (xcb_connection_has_error(X) != 0)
                throw std::runtime_error("the X connection broke");
            const auto Left = std::chrono::duration_cast<std::chrono::milliseconds>(Deadline - TClock::now()).count();
            if (Left <= 0)
                return nullptr;
            pollfd Socket{xcb_get_file_descriptor(X), POLLIN, 0};
            // The result can be ignored: a timeout, a signal or new data all lead back to polling
            // the queue.
            poll(&Socket, 1, static_cast<int>(std::min<long long>(Left, 10)));
        }
    }
};

TFirstFrameWatch::TFirstFrameWatch() : FConnection(std::make_unique<TConnection>())
{
    xcb_connection_t* X = FConnection->X;
    if (xcb_connection_has_error(X) != 0)
        throw std::runtime_error("no X display answers");
    // This reply is cached by the connection and belongs to it, so unlike the others it is not
    // wrapped in TOwned.
    const xcb_query_extension_reply_t* Damage = xcb_get_extension_data(X, &xcb_damage_id);
    if (Damage == nullptr || Damage->present == 0)
        throw std::runtime_error("the X display has no DAMAGE extension");
    // The server assigns extension event codes at run time, so the code to compare with is
    // computed here.
    FConnection->DamageNotify = Damage->first_event + XCB_DAMAGE_NOTIFY;
    // The DAMAGE protocol wants the version negotiated before its other requests.
    TOwned<xcb_damage_query_version_reply_t>(xcb_damage_query_version_reply(
        X, xcb_damage_query_version(X, XCB_DAMAGE_MAJOR_VERSION, XCB_DAMAGE_MINOR_VERSION), nullptr));

    FConnection->Root = xcb_setup_roots_iterator(xcb_get_setup(X)).data->root;
    // On the root this reports mapping and destruction of its direct children, the top-level
    // windows.
    const std::uint32_t Events = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(X, FConnection->Root, XCB_CW_EVENT_MASK, &Events);
    // Drawing into any window is damage to the root that holds it.
    xcb_damage_create(X, xcb_generate_id(X), FConnection->Root, XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
    // Makes the server process the requests above before a program can be started.
    FConnection->Sync();
}

TFirstFrameWatch::~TFirstFrameWatch() = default;

double TFirstFrameWatch::SecondsToFirstFrame(const std::string& Program)
{
    const TConnection& C = *FConnection;
    C.Sync();
    while (C.NextEvent(TClock::now()))
        ;

    posix_spawn_file_actions_t Quiet;
    posix_spawn_file_actions_init(&Quiet);
    posix_spawn_file_actions_addopen(&Quiet, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&Quiet, 2, "/dev/null", O_WRONLY, 0);
    std::vector<char*> Environment = ChildEnvironment();
    std::string Path = Program;
    char* Arguments[] = {Path.data(), nullptr};

    // Taken before the spawn, so creating the process is part of the measured time.
    const TClock::time_point Start = TClock::now();
    pid_t Child = 0;
    // No PATH search takes place, and failure comes back as an error number, not through errno.
    const int Spawned = posix_spawn(&Child, Path.c_str(), &Quiet, nullptr, Arguments, Environment.data());
    posix_spawn_file_actions_destroy(&Quiet);
    if (Spawned != 0)
        throw std::runtime_error("cannot start " + Program + ": " + std::strerror(Spawned));

    std::unique_ptr<TCoverage> Window;
    xcb_window_t WindowId = 0;
    // The zero time point means that no complete frame has been seen yet.
    TClock::time_point Drawn{};
    const TClock::time_point Deadline = Start + StartLimit;
    while (Drawn == TClock::time_point{}) {
        const TOwned<xcb_generic_event_t> Event = C.NextEvent(Deadline);
        if (!Event)
            break;
        // The top bit marks events sent by another client through SendEvent; the rest is the type.
        const std::uint8_t Type = Event->response_type & 0x7f;
        // Once Window is set, later mappings are ignored, so a second window cannot replace the
        // one being timed.
        if (Type == XCB_MAP_NOTIFY && !Window) {
            const auto* Map = reinterpret_cast<const xcb_map_notify_event_t*>(Event.get());
            // Override-redirect windows, such as menus and tooltips, bypass the window manager and
            // do not count as the program's window.
            if (Map->override_redirect != 0)
                continue;
            const TOwned<xcb_get_geometry_reply_t> Geometry(
                xcb_get_geometry_reply(C.X, xcb_get_geometry(C.X, Map->window), nullptr));
            if (!Geometry)
                continue;
            WindowId = Map->window;
            // A top-level window's position is relative to the root, the same origin as the damage
            // rectangles below.
            Window = std::make_unique<TCoverage>(Geometry->x, Geometry->y, Geometry->width, Geometry->height);
        } else if (Type == C.DamageNotify && Window) {
            const auto* Damage = reinterpret_cast<const xcb_damage_notify_event_t*>(Event.get());
            Window->Add(Damage->area.x, Damage->area.y, Damage->area.width, Damage->area.height);
            if (Window->Complete())
                Drawn = TClock::now();
        }
    }

    kill(Child, SIGKILL);
    int Status = 0;
    // Reaps the child on the timeout path too. Its end closes its X connection, which makes the
    // server destroy the window awaited below.
    waitpid(Child, &Status, 0);
    // The root repaints where the window stood; that must not count as the next one's frame.
    if (Window)
        for (auto Event = C.NextEvent(TClock::now() + StartLimit); Event; Event = C.NextEvent(TClock::now() + StartLimit))
            if ((Event->response_type & 0x7f) == XCB_DESTROY_NOTIFY &&
                reinterpret_cast<const xcb_destroy_notify_event_t*>(Event.get())->window == WindowId)
                break;
    if (Drawn == TClock::time_point{})
        throw std::runtime_error(Program + " showed no complete frame within ten seconds");
    return std::chrono::duration<double>(Drawn - Start).count();
}
