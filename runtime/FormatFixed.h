// Fixed-point number texts as the program shows them: the value is first expanded to 18
// significant digits (nearest, ties to even), then cut after the last printed decimal, rounding
// up in magnitude when the first dropped digit is 5 or more. No grouping; "-" only when the
// printed number is not zero, so -0.0001 with two decimals reads "0.00".
#pragma once

#include <string>

namespace RunTime {

std::string FormatFixed(double Value, int Decimals, char DecimalSeparator = '.');

} // namespace RunTime
