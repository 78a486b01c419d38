// The black vertex numbers, counted from 1: about 50 at most (every step-th vertex, step =
// High div 50 but at least 1), each centred on its vertex, in a face whose character cell is
// CellHeight pixels high. The closing entry lies on vertex 1 and is never numbered.
#pragma once

#include "geometry/PolygonLibrary.h"

#include <QList>
#include <QPainter>
#include <QPointF>
#include <QRawFont>

#include <cstdint>
#include <span>

class TVertexNumbers {
public:
    void Draw(QPainter& Painter, std::span<const PolygonLibrary::TPoint> Points, std::int32_t CellHeight);

private:
    // A face of fractional pixel size is a font engine of its own that Qt does not cache, so
    // its digits would be rasterised anew at every display; keeping the face of the last cell
    // height keeps its glyphs.
    void PrepareDigits(std::int32_t CellHeight);

    std::int32_t FCellHeight = 0;
    QRawFont FDigits;
    QList<quint32> FDigitGlyphs;
    QList<QPointF> FDigitAdvances;
};
