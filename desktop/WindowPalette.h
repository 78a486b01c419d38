// The main window's colours, fixed whatever the desktop's theme: the layout gives two labels a
// fixed blue, which a dark theme's background would make unreadable, so the whole window keeps
// the light system colours that the layout was drawn for.
#pragma once

#include <QPalette>

QPalette WindowPalette();
