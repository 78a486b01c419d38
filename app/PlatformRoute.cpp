/*
 * Chooses the platform Qt is asked for and lays out a matching argc and argv whose storage
 * TQtArguments owns.
 */
#include "app/PlatformRoute.h"

std::optional<std::string> RoutedPlatform(const TEnvironment& Environment)
{
    if (!Variable(Environment, "QT_QPA_PLATFORM").empty() || Variable(Environment, "DISPLAY").empty())
        return std::nullopt;
    return "xcb";
}

TQtArguments::TQtArguments(const char* ProgramName, const TEnvironment& Environment)
{
    FTexts.emplace_back(ProgramName != nullptr ? ProgramName : "quorvel");
    if (const auto Platform = RoutedPlatform(Environment)) {
        FTexts.emplace_back("-platform");
        FTexts.push_back(*Platform);
    }
    // Pointers are taken only once FTexts is complete: a later append could move the strings and
    // leave them dangling.
    for (std::string& Text : FTexts)
        FValues.push_back(Text.data());
    FCount = static_cast<int>(FTexts.size());
    // argv ends with a null pointer, as Qt may look for it.
    FValues.push_back(nullptr);
}
