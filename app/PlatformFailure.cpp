/*
 * Recognises Qt's reports of platform plugins that did not start and turns them into one line for
 * the user. FailedPlatformReport extracts a single attempt from a message; UnopenedDisplayLine
 * takes the collected attempts and asks WhyNotStarted for each reason. The reasons are worked out
 * from the environment at that moment, not from Qt's text.
 */
#include "app/PlatformFailure.h"

#include <array>

namespace {

bool IsWayland(const std::string& Platform)
{
    // wayland, wayland-egl and the other client integrations all speak to a compositor.
    return Platform.starts_with("wayland");
}

// libwayland's own default when WAYLAND_DISPLAY is unset.
std::string WaylandDisplayName(const TEnvironment& Environment)
{
    const std::string Name = Variable(Environment, "WAYLAND_DISPLAY");
    return Name.empty() ? std::string("wayland-0") : Name;
}

std::string WhyNotStarted(const TPlatformAttempt& Attempt, const TEnvironment& Environment)
{
    // Tested first, since a missing plugin never reached a display and naming one would mislead.
    if (!Attempt.Installed)
        return "the Qt platform plugin \"" + Attempt.Name + "\" is not installed";
    if (IsWayland(Attempt.Name)) {
        const std::string Name = WaylandDisplayName(Environment);
        const std::string Opening = "cannot open the Wayland display \"" + Name + "\"";
        const bool NeedsRuntimeDir = !Name.starts_with('/') && Variable(Environment, "XDG_RUNTIME_DIR").empty();
        return NeedsRuntimeDir ? Opening + ": XDG_RUNTIME_DIR is not set" : Opening;
    }
    if (Attempt.Name == "xcb") {
        const std::string Display = Variable(Environment, "DISPLAY");
        if (Display.empty())
            return "cannot open an X display: DISPLAY is not set";
        return "cannot open the X display \"" + Display + "\"";
    }
    return "cannot start the Qt platform \"" + Attempt.Name + "\"";
}

} // namespace

std::optional<TPlatformAttempt> FailedPlatformReport(std::string_view QtMessage)
{
    // Qt 6's wording for a plugin that failed to start and for one it did not find.
    constexpr std::array Reports{std::pair{std::string_view("Could not load the Qt platform plugin \""), true},
                                 std::pair{std::string_view("Could not find the Qt platform plugin \""), false}};
    for (const auto& [Opening, Installed] : Reports) {
        if (!QtMessage.starts_with(Opening))
            continue;
        // For a message opening with: Could not load the Qt platform plugin "xcb", Rest starts at
        // xcb and End is 3, the closing quote, so the name is "xcb". A missing closing quote or an
        // empty name yields no attempt.
        const std::string_view Rest = QtMessage.substr(Opening.size());
        const std::size_t End = Rest.find('"');
        if (End == std::string_view::npos || End == 0)
            return std::nullopt;
        return TPlatformAttempt{std::string(Rest.substr(0, End)), Installed};
    }
    return std::nullopt;
}

std::string UnopenedDisplayLine(std::span<const TPlatformAttempt> Attempts, const TEnvironment& Environment,
                                std::string_view QtFatalMessage)
{
    std::string Line = "quorvel: ";
    // Only the text before the first newline is kept, or the whole message when it has none.
    if (Attempts.empty())
        Line.append(QtFatalMessage.substr(0, QtFatalMessage.find('\n')));
    // Empty before the first reason, so "; " appears only between reasons.
    std::string_view Separator;
    for (const TPlatformAttempt& Attempt : Attempts) {
        Line.append(Separator).append(WhyNotStarted(Attempt, Environment));
        Separator = "; ";
    }
    return Line + "\n";
}
