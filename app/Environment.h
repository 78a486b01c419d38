// The environment as the start-up reads it, behind a function so that tests can hand in their own.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

// Looks up an environment variable; no value for one that is unset.
using TEnvironment = std::function<std::optional<std::string>(std::string_view Name)>;

std::optional<std::string> ProcessEnvironment(std::string_view Name);

// The variable's value, empty when it is unset.
std::string Variable(const TEnvironment& Environment, std::string_view Name);
