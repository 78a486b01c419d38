// The window's sans-serif face at a height given in pixels, the unit of the layout (a font
// height of 11 means 11 pixels whatever the screen's resolution).
#pragma once

#include <QFont>

QFont WindowFont(int PixelHeight, bool Bold = false);
