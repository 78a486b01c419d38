#include "screen/VertexNumbers.h"

#include "runtime/IntegerMath.h"
#include "screen/WindowFont.h"

#include <QFontMetrics>

#include <array>

namespace {

// The largest pixel size whose character cell (ascent + descent) is at most CellHeight; the
// cell of a face is slightly taller than its pixel size, so the search starts there and goes down.
QFont NumberFont(std::int32_t CellHeight)
{
    QFont Font = WindowFont(1);
    for (int PixelSize = CellHeight; PixelSize > 1; --PixelSize) {
        Font.setPixelSize(PixelSize);
        if (QFontMetrics(Font).height() <= CellHeight)
            break;
    }
    return Font;
}

} // namespace

void DrawVertexNumbers(QPainter& Painter, std::span<const PolygonLibrary::TPoint> Points, std::int32_t CellHeight)
{
    const std::int32_t High = static_cast<std::int32_t>(Points.size()) - 1;
    const std::array<std::int32_t, 2> StepCandidates{High / 50, 1};
    const std::int32_t Step = RunTime::MaxIntValue(StepCandidates);

    Painter.setFont(NumberFont(CellHeight));
    Painter.setPen(QColor(0, 0, 0));
    const QFontMetrics Metrics = Painter.fontMetrics();
    // The multiples of Step are the indices with i mod Step = 0, without a division per vertex.
    for (std::int32_t i = 0; i < High; i += Step) {
        const QString Number = QString::number(i + 1);
        const int Left = Points[i].X - Metrics.horizontalAdvance(Number) / 2;
        const int Top = Points[i].Y - Metrics.height() / 2;
        Painter.drawText(QPoint(Left, Top + Metrics.ascent()), Number);
    }
}
