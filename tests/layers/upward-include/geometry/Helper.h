#include "extended/Extended.h"
#include "tests/support/RandomPolygon.h"
