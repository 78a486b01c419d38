#include "screen/HandlerGuard.h"

#include "screen/Application.h"

#include <cstdio>
#include <cstdlib>
#include <new>

void HandleHandlerException(const std::exception& Error) noexcept
{
    // Before the application object exists, or after it is gone, there is no error box to show;
    // the message still reaches whoever started the program.
    if (Application == nullptr) {
        std::fprintf(stderr, "%s\n", Error.what());
        return;
    }
    try {
        Application->HandleException(Error);
    } catch (const std::bad_alloc&) {
        // Not even the error box could be built: the user still reads the error, in one line,
        // and the program ends as it must then, failed.
        std::fprintf(stderr, "%s\n", Error.what());
        std::_Exit(1);
    }
}
