#include "screen/WholeNumber.h"

#include <array>
#include <limits>

std::optional<int> DecimalDigitValue(QChar Character)
{
    // Each script's ten digits stand in order from its zero.
    constexpr std::array<char16_t, 3> Zeros{u'0', u'\u0660', u'\u06f0'};
    for (const char16_t Zero : Zeros) {
        const int Value = Character.unicode() - Zero;
        if (Value >= 0 && Value <= 9)
            return Value;
    }
    return std::nullopt;
}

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
        const std::optional<int> Digit = DecimalDigitValue(Text[Position]);
        if (!Digit.has_value())
            return std::nullopt;
        Magnitude = Magnitude * 10 + *Digit;
        if (Magnitude > Limit)
            return std::nullopt;
    }
    return static_cast<std::int32_t>(Negative ? -Magnitude : Magnitude);
}
