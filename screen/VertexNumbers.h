// The black vertex numbers, counted from 1: about 50 at most (every step-th vertex, step =
// High div 50 but at least 1), each centred on its vertex, in a face whose character cell is
// CellHeight pixels high. The closing entry lies on vertex 1 and is never numbered.
#pragma once

#include "geometry/PolygonLibrary.h"

#include <QPainter>

#include <cstdint>
#include <span>

void DrawVertexNumbers(QPainter& Painter, std::span<const PolygonLibrary::TPoint> Points, std::int32_t CellHeight);
