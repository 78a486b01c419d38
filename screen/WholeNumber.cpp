#include "screen/WholeNumber.h"

#include <limits>

std::optional<std::int32_t> ReadWholeNumber(QStringView Text)
{
    qsizetype Position = 0;
    const bool Negative = !Text.isEmpty() && Text[0] == u'-';
    if (!Text.isEmpty() && (Text[0] == u'-' || Text[0] == u'+'))
        ++Position;
    if (Position == Text.size())
        return std::nullopt;

    // One beyond the largest magnitude, so "-2147483648" is read and "2147483648" is not;
    // accumulating in 64 bits stops before any overflow.
    const std::int64_t Limit = std::int64_t{std::numeric_limits<std::int32_t>::max()} + (Negative ? 1 : 0);
    std::int64_t Magnitude = 0;
    for (; Position < Text.size(); ++Position) {
        const char16_t Digit = Text[Position].unicode();
        if (Digit < u'0' || Digit > u'9')
            return std::nullopt;
        Magnitude = Magnitude * 10 + (Digit - u'0');
        if (Magnitude > Limit)
            return std::nullopt;
    }
    return static_cast<std::int32_t>(Negative ? -Magnitude : Magnitude);
}
