// The N-gon stores SinCos's results rounded to double. A double holds eleven bits fewer than the
// extended result, so the rounding is nearly always decided by a cheaper estimate of the true
// value in pairs of doubles; only where the estimate lies too near the middle between two doubles
// does SinCos itself run. Either way the doubles are those of SinCos, and so are the faults.
#pragma once

#include "extended/SinCos.h"

namespace RunTime {

struct TDoubleSinCos {
    double Sin;
    double Cos;
};

// static_cast<double> of SinCos(TExtended(x))'s two results.
TDoubleSinCos DoubleSinCos(double x);

} // namespace RunTime
