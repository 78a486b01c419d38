#include "runtime/Hypot.h"

#include <cmath>
#include <utility>

namespace RunTime {

long double Hypot(long double X, long double Y)
{
    long double Larger = std::fabs(X);
    long double Smaller = std::fabs(Y);
    if (Smaller > Larger)
        std::swap(Larger, Smaller);
    if (Smaller == 0)
        return Larger;
    const long double Ratio = Smaller / Larger;
    return Larger * std::sqrt(1 + Ratio * Ratio);
}

} // namespace RunTime
