// The one line the program prints when Qt cannot start any platform plugin, in place of Qt's
// long hint on reinstalling: it names each display Qt tried, in Qt's order, as Qt reported them.
#pragma once

#include "app/Environment.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

// A platform plugin Qt tried and gave up on; Installed is false when Qt found no such plugin.
struct TPlatformAttempt {
    std::string Name;
    bool Installed = true;

    bool operator==(const TPlatformAttempt&) const = default;
};

// The attempt that one of Qt's plugin-loading messages reports, or none for any other message.
std::optional<TPlatformAttempt> FailedPlatformReport(std::string_view QtMessage);

// "quorvel: " and why each attempt failed, "; " between them, ending in a newline. With no
// attempt reported, Qt's fatal message's first line stands in.
std::string UnopenedDisplayLine(std::span<const TPlatformAttempt> Attempts, const TEnvironment& Environment,
                                std::string_view QtFatalMessage);
