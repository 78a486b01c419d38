#include "desktop/WindowFont.h"

QFont WindowFont(int PixelHeight, bool Bold)
{
    QFont Font(QStringLiteral("Liberation Sans"));
    Font.setStyleHint(QFont::SansSerif);
    Font.setPixelSize(PixelHeight);
    Font.setBold(Bold);
    return Font;
}
