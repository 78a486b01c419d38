#include "screen/HandlerGuard.h"

#include "app/Application.h"

void HandleHandlerException(const std::exception& Error) noexcept
{
    Application->HandleException(Error);
}
