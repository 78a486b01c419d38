#include "screen/ReportText.h"

#include "runtime/FormatFixed.h"

#include <QLocale>

QString NumberText(double Value, int Decimals)
{
    // The locale's separator may be more than one byte, so it goes in after formatting.
    QString Text = QString::fromStdString(RunTime::FormatFixed(Value, Decimals, '.'));
    Text.replace(u'.', QLocale().decimalPoint());
    return Text;
}

QString AreaText(double Area, int Decimals)
{
    return QStringLiteral("Area = ") + NumberText(Area, Decimals) + QStringLiteral(" units\u00b2");
}

QString OrientationText(double SignedArea)
{
    return SignedArea >= 0 ? QStringLiteral("Counterclockwise") : QStringLiteral("Clockwise");
}
