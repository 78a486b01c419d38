// Reading the N field's text: an optional sign followed by at least one decimal digit, within
// the signed 32-bit range. "+5", "-0" and "007" are whole numbers; "", "-", " 5", "5-" and "1.0"
// are not.
#pragma once

#include <QStringView>

#include <cstdint>
#include <optional>

std::optional<std::int32_t> ReadWholeNumber(QStringView Text);
