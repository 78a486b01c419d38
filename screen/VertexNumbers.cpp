#include "screen/VertexNumbers.h"

#include "raster/PictureColours.h"
#include "runtime/IntegerMath.h"
#include "desktop/WindowFont.h"

#include <QGlyphRun>
#include <QRawFont>

#include <array>

namespace {

// The face with a character cell (ascent + descent) of exactly CellHeight pixels. The cell is
// about 1.12 pixel sizes, so whole pixel sizes give cells of 23 or 25 pixels where 24 is asked
// for; the design metrics scale with the pixel size, which need not be whole.
QRawFont NumberFont(std::int32_t CellHeight)
{
    constexpr int ReferencePixelSize = 64;
    // Unsmoothed glyphs: the picture holds its five colours exactly, with no blended edge pixels.
    QFont Face = WindowFont(ReferencePixelSize);
    Face.setStyleStrategy(QFont::NoAntialias);
    QRawFont Font = QRawFont::fromFont(Face);
    Font.setPixelSize(ReferencePixelSize * CellHeight / (Font.ascent() + Font.descent()));
    return Font;
}

} // namespace

void TVertexNumbers::PrepareDigits(std::int32_t CellHeight)
{
    if (CellHeight == FCellHeight)
        return;
    FDigits = NumberFont(CellHeight);
    FDigitGlyphs = FDigits.glyphIndexesForString(QStringLiteral("0123456789"));
    FDigitAdvances = FDigits.advancesForGlyphIndexes(FDigitGlyphs);
    FCellHeight = CellHeight;
}

void TVertexNumbers::Draw(QPainter& Painter, std::span<const PolygonLibrary::TPoint> Points, std::int32_t CellHeight)
{
    const std::int32_t High = static_cast<std::int32_t>(Points.size()) - 1;
    const std::array<std::int32_t, 2> StepCandidates{High / 50, 1};
    const std::int32_t Step = RunTime::MaxIntValue(StepCandidates);

    // Numbers are digits only, so each digit's glyph and advance is looked up once and all
    // numbers go out in one glyph run: shaping every number on its own costs about six times
    // as much. Like a text width without kerning, a number's width is the sum of its advances.
    PrepareDigits(CellHeight);

    QList<quint32> Glyphs;
    QList<QPointF> Positions;
    // The multiples of Step are the indices with i mod Step = 0, without a division per vertex.
    for (std::int32_t i = 0; i < High; i += Step) {
        const QByteArray Number = QByteArray::number(i + 1);
        qreal Advance = 0;
        for (char Digit : Number)
            Advance += FDigitAdvances[Digit - '0'].x();
        qreal PenX = RunTime::CheckedSub(Points[i].X, qRound(Advance) / 2);
        const qreal Baseline = RunTime::CheckedSub(Points[i].Y, CellHeight / 2) + FDigits.ascent();
        for (char Digit : Number) {
            Glyphs.append(FDigitGlyphs[Digit - '0']);
            Positions.append(QPointF(PenX, Baseline));
            PenX += FDigitAdvances[Digit - '0'].x();
        }
    }
    QGlyphRun Run;
    Run.setRawFont(FDigits);
    Run.setGlyphIndexes(Glyphs);
    Run.setPositions(Positions);
    Painter.setPen(QColor::fromRgb(RasterArea::clBlack));
    Painter.setRenderHint(QPainter::TextAntialiasing, false);
    Painter.drawGlyphRun(QPointF(0, 0), Run);
}
