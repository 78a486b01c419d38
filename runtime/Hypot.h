// Length of a vector in extended precision, m × √(1 + (s/m)²) with m the larger and s the smaller
// magnitude, the platform's formula (the scaling keeps the squares from overflowing).
#pragma once

#include "extended/Extended.h"

namespace RunTime {

TExtended Hypot(TExtended X, TExtended Y);

} // namespace RunTime
