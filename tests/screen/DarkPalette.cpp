/*
 * Builds the palette from fixed colours, whatever theme the desktop has.
 */
#include "DarkPalette.h"

QPalette DarkPalette()
{
    // In order: window text, button, light, dark, mid, text, bright text, base, window.
    QPalette Palette(QColor(252, 252, 252), QColor(49, 54, 59), QColor(70, 76, 82), QColor(20, 22, 24),
                     QColor(40, 44, 48), QColor(252, 252, 252), QColor(255, 255, 255), QColor(27, 30, 32),
                     QColor(42, 46, 50));
    Palette.setColor(QPalette::ButtonText, QColor(252, 252, 252));
    return Palette;
}
