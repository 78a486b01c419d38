#include "errors/Errors.h"
#include "runtime/IntegerMath.h"
#include <cstdint>
