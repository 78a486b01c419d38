// The decimal separator of the user's regional settings: the one the C library's "%.*f" writes,
// read from the C library's numeric settings on every call; the program's application object
// sets those from the environment once, when it is built (QCoreApplication does so on Unix). It
// is a multibyte string in the locale's encoding, "." in the C locale, "," under de_DE, two
// bytes of UTF-8 under ps_AF.
#pragma once

#include <string>

namespace RunTime {

std::string DecimalSeparator();

} // namespace RunTime
