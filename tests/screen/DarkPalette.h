// A dark desktop theme such as Breeze Dark: light text on dark grey.
#pragma once

#include <QPalette>

QPalette DarkPalette();
