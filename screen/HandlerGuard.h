// Every event handler of the window runs inside RunGuarded: an error that escapes the handler
// goes to the application object's error box here, or to the standard error stream when there is
// no application object, because a C++ exception must not unwind through Qt's own frames. The
// program then goes on with the next event.
#pragma once

#include <exception>
#include <utility>

void HandleHandlerException(const std::exception& Error) noexcept;

template <typename THandler>
void RunGuarded(THandler&& Handler) noexcept
{
    try {
        std::forward<THandler>(Handler)();
    } catch (const std::exception& Error) {
        HandleHandlerException(Error);
    }
}
