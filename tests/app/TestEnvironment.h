// An environment of the test's own for the start-up's lookups, in place of the process's.
#pragma once

#include "app/Environment.h"

#include <map>
#include <string>

using TVariables = std::map<std::string, std::string, std::less<>>;

inline TEnvironment EnvironmentOf(TVariables Variables)
{
    return [Variables = std::move(Variables)](std::string_view Name) -> std::optional<std::string> {
        const auto Found = Variables.find(Name);
        if (Found == Variables.end())
            return std::nullopt;
        return Found->second;
    };
}
