#include "screen/ReportText.h"

#include "runtime/DecimalSeparator.h"
#include "runtime/FormatFixed.h"

QString NumberText(double Value, int Decimals)
{
    const std::string Separator = RunTime::DecimalSeparator();
    if (Separator.size() == 1)
        return QString::fromStdString(RunTime::FormatFixed(Value, Decimals, Separator.front()));
    // FormatFixed writes a one-byte separator; a longer one, such as U+066B in UTF-8, takes the
    // place of a full stop, which no number text holds otherwise.
    std::string Text = RunTime::FormatFixed(Value, Decimals, '.');
    if (const std::size_t Point = Text.find('.'); Point != std::string::npos)
        Text.replace(Point, 1, Separator);
    return QString::fromLocal8Bit(Text);
}

QString AreaText(double Area, int Decimals)
{
    return QStringLiteral("Area = ") + NumberText(Area, Decimals) + QStringLiteral(" units\u00b2");
}

QString OrientationText(double SignedArea)
{
    return SignedArea >= 0 ? QStringLiteral("Counterclockwise") : QStringLiteral("Clockwise");
}
