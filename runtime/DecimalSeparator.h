// The decimal separator of the user's regional settings: the one the C library's "%.*f" writes,
// read from the environment's numeric settings on every call. It is a multibyte string in the
// locale's encoding, "." in the C locale, "," under de_DE, two bytes of UTF-8 under ps_AF.
#pragma once

#include <string>

namespace RunTime {

std::string DecimalSeparator();

} // namespace RunTime
