#include "desktop/WindowPalette.h"

namespace {

// The classic light desktop colours: black text on a light grey button face and white fields.
constexpr QColor clWindowText(0, 0, 0);
constexpr QColor clBtnFace(240, 240, 240);
constexpr QColor clWindow(255, 255, 255);
constexpr QColor clHighlight(0, 120, 215);
constexpr QColor clHighlightText(255, 255, 255);
// Dimmed, yet still 4.5 : 1 on the button face (about 5.0 : 1).
constexpr QColor clGrayText(109, 109, 109);

} // namespace

QPalette WindowPalette()
{
    QPalette Palette(clWindowText, clBtnFace, QColor(255, 255, 255), QColor(160, 160, 160), QColor(200, 200, 200),
                     clWindowText, clWindow, clWindow, clBtnFace);
    Palette.setColor(QPalette::ButtonText, clWindowText);
    Palette.setColor(QPalette::Highlight, clHighlight);
    Palette.setColor(QPalette::HighlightedText, clHighlightText);
    Palette.setColor(QPalette::ToolTipBase, QColor(255, 255, 225));
    Palette.setColor(QPalette::ToolTipText, clWindowText);
    Palette.setColor(QPalette::PlaceholderText, clGrayText);
    Palette.setColor(QPalette::Link, QColor(0, 0, 238));
    for (const QPalette::ColorRole Role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        Palette.setColor(QPalette::Disabled, Role, clGrayText);
    return Palette;
}
