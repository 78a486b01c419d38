#include "screen/HandlerGuard.h"

#include "screen/Application.h"

#include <cstdio>

void HandleHandlerException(const std::exception& Error) noexcept
{
    // Before the application object exists, or after it is gone, there is no error box to show;
    // the message still reaches whoever started the program.
    if (Application == nullptr) {
        std::fprintf(stderr, "%s\n", Error.what());
        return;
    }
    Application->HandleException(Error);
}
