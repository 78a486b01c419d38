#include "runtime/DecimalSeparator.h"

#include <clocale>

namespace RunTime {

std::string DecimalSeparator()
{
    std::setlocale(LC_NUMERIC, "");
    return std::localeconv()->decimal_point;
}

} // namespace RunTime
