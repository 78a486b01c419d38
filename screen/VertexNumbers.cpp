#include "screen/VertexNumbers.h"

#include "runtime/IntegerMath.h"
#include "screen/WindowFont.h"

#include <QFontMetrics>
#include <QGlyphRun>
#include <QRawFont>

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

    // Numbers are digits only, so each digit's glyph and advance is looked up once and all
    // numbers go out in one glyph run: shaping every number on its own costs about six times
    // as much. Like a text width without kerning, a number's width is the sum of its advances.
    const QFont Font = NumberFont(CellHeight);
    const QFontMetrics Metrics(Font);
    const QRawFont Digits = QRawFont::fromFont(Font);
    const QList<quint32> DigitGlyphs = Digits.glyphIndexesForString(QStringLiteral("0123456789"));
    const QList<QPointF> DigitAdvances = Digits.advancesForGlyphIndexes(DigitGlyphs);

    QList<quint32> Glyphs;
    QList<QPointF> Positions;
    // The multiples of Step are the indices with i mod Step = 0, without a division per vertex.
    for (std::int32_t i = 0; i < High; i += Step) {
        const QByteArray Number = QByteArray::number(i + 1);
        qreal Advance = 0;
        for (char Digit : Number)
            Advance += DigitAdvances[Digit - '0'].x();
        qreal PenX = Points[i].X - qRound(Advance) / 2;
        const int Baseline = Points[i].Y - Metrics.height() / 2 + Metrics.ascent();
        for (char Digit : Number) {
            Glyphs.append(DigitGlyphs[Digit - '0']);
            Positions.append(QPointF(PenX, Baseline));
            PenX += DigitAdvances[Digit - '0'].x();
        }
    }
    QGlyphRun Run;
    Run.setRawFont(Digits);
    Run.setGlyphIndexes(Glyphs);
    Run.setPositions(Positions);
    Painter.setPen(QColor(0, 0, 0));
    Painter.drawGlyphRun(QPointF(0, 0), Run);
}
