// Reading the N field's text: an optional sign followed by at least one decimal digit, within
// the signed 32-bit range. The digits are those of the keyboards the field meets: ASCII, Persian
// (U+06F0..U+06F9) and Arabic-Indic (U+0660..U+0669), mixed at will, so "+5", "-0", "007" and
// "۸5" are whole numbers; "", "-", " 5", "5-" and "1.0" are not.
#pragma once

#include <QChar>
#include <QStringView>

#include <cstdint>
#include <optional>

// 0..9 for a digit of those three scripts, nothing for any other character (other scripts'
// digits and the full-width ones included).
std::optional<int> DecimalDigitValue(QChar Character);

std::optional<std::int32_t> ReadWholeNumber(QStringView Text);
