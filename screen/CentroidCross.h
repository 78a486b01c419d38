// The blue cross on the centroid pixel: a vertical stroke, then a horizontal one, each two
// pixels wide and reaching Arm pixels from the centre.
#pragma once

#include "geometry/PolygonLibrary.h"

#include <QPainter>

#include <cstdint>

void DrawCentroidCross(QPainter& Painter, PolygonLibrary::TPoint Centre, std::int32_t Arm);
