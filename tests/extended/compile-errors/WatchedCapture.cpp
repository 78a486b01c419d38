// Must not compile: the watched computation reaches its state through a capture.
#include "extended/FloatFaults.h"

double ScaledByCapture(double Factor)
{
    return RunTime::Watched([Factor](double Value) { return Value * Factor; }, 2.0);
}
