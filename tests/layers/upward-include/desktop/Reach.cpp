// How a window behaves on a desktop knows nothing of the form.
#include "screen/FormPolygonQuorvel.h"
