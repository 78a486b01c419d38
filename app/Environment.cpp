/*
 * Reads environment variables as copies, so later changes to the environment leave values already
 * returned untouched.
 */
#include "app/Environment.h"

#include <cstdlib>

std::optional<std::string> ProcessEnvironment(std::string_view Name)
{
    if (const char* Value = std::getenv(std::string(Name).c_str()))
        return std::string(Value);
    return std::nullopt;
}

std::string Variable(const TEnvironment& Environment, std::string_view Name)
{
    return Environment(Name).value_or(std::string());
}
