#include "desktop/WindowFont.h"

QFont WindowFont(int PixelHeight, bool Bold)
{
    QFont Font(QStringLiteral("Liberation Sans"));
    Font.setStyleHint(QFont::SansSerif);
    Font.setPixelSize(PixelHeight);
    Font.setBold(Bold);
    // Latin text set a glyph after another from the font's own advances, without HarfBuzz and so
    // unkerned: 11 % of a shape click's instructions, the click 2.0-2.2 -> 1.7-1.9 × the peer in
    // bench_interaction. Scripts that need shaping (Persian digits in the N field) are still
    // shaped. FormLayoutTest's textsAreSetGlyphByGlyph fails without it.
    Font.setStyleStrategy(QFont::PreferNoShaping);
    return Font;
}
