/*
 * Orders the magnitudes and scales by the larger: 3 and 4 give 4 × √(1 + 0.75²) = 5.
 */
#include "runtime/Hypot.h"

#include "extended/Sqrt.h"

#include <utility>

namespace RunTime {

TExtended Hypot(TExtended X, TExtended Y)
{
    TExtended Larger = Abs(X);
    TExtended Smaller = Abs(Y);
    if (Smaller > Larger)
        std::swap(Larger, Smaller);
    // Also keeps two zeros from reaching the division as 0 / 0.
    if (Smaller == 0)
        return Larger;
    const TExtended Ratio = Smaller / Larger;
    return Larger * Sqrt(1 + Ratio * Ratio);
}

} // namespace RunTime
