/*
 * Copies the C library's separator, since a later setlocale or localeconv call may overwrite its
 * buffer.
 */
#include "runtime/DecimalSeparator.h"

#include <clocale>

namespace RunTime {

std::string DecimalSeparator()
{
    return std::localeconv()->decimal_point;
}

} // namespace RunTime
