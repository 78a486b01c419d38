// Sources that reach against the layers; the layer check must name each of these includes.
#include "catalogue/ShapeCatalogue.h"
#include "geometry/PolygonLibrary.h"
#include <screen/Image.h>
#include "RegionRaster.h"
