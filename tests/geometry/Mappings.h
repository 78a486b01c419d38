// Both ways onto the pixel grid, so that a test runs each of its rows through each.
#pragma once

#include "geometry/PolygonLibrary.h"

inline constexpr PolygonLibrary::TMapping BothMappings[] = {PolygonLibrary::TMapping::Quick,
                                                            PolygonLibrary::TMapping::Extended};

// For SCOPED_TRACE.
inline const char* MappingName(PolygonLibrary::TMapping Mapping)
{
    return Mapping == PolygonLibrary::TMapping::Quick ? "quick mapping" : "extended mapping";
}
