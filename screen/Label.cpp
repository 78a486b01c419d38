#include "screen/Label.h"

#include <QEvent>
#include <QPainter>
#include <QStyle>
#include <QTextDocument>

#include <algorithm>
#include <cmath>

TLabel::TLabel(QWidget* Parent, const QString& Caption, int EdgeX, int Top, TAlignment Alignment)
    : QLabel(Caption, Parent), FAlignment(Alignment), FEdgeX(EdgeX)
{
    setAlignment((Alignment == TAlignment::RightJustify ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignTop);
    // Keeps the shaped glyphs after each layout, for the paints.
    FLayout.setCacheEnabled(true);
    move(EdgeX, Top);
    FitToText();
}

void TLabel::SetCaption(const QString& Caption)
{
    if (Caption == text())
        return;
    setText(Caption);
    FitToText();
}

void TLabel::changeEvent(QEvent* Event)
{
    QLabel::changeEvent(Event);
    if (Event->type() == QEvent::FontChange)
        FitToText();
}

void TLabel::FitToText()
{
    const QSize Size = LayOutText();
    const int Left = FAlignment == TAlignment::RightJustify ? FEdgeX - Size.width() : FEdgeX;
    setGeometry(Left, y(), Size.width(), Size.height());
}

// Lays the caption out as Qt's plain-text drawing (QPainter::drawText with QLabel's flags)
// does, and returns the size QLabel::sizeHint gives for it. That drawing first turns line
// breaks, tabs and U+009C length variants into other text; a caption holding one is left to
// QLabel's own work, as is an empty one and one QLabel's automatic format takes for markup.
QSize TLabel::LayOutText()
{
    const QString Caption = text();
    const bool PlainText =
        textFormat() == Qt::PlainText || (textFormat() == Qt::AutoText && !Qt::mightBeRichText(Caption));
    FLaidOut = PlainText && !Caption.isEmpty() && std::none_of(Caption.cbegin(), Caption.cend(), [](QChar Character) {
        return Character == u'\n' || Character == u'\r' || Character == u'\t' || Character == QChar(0x9c);
    });
    if (!FLaidOut) {
        FLayout.clearLayout();
        return sizeHint();
    }
    const QFont Font(font(), this);
    QTextOption Option;
    Option.setTextDirection(Caption.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);
    FLayout.setText(Caption);
    FLayout.setFont(Font);
    FLayout.setTextOption(Option);
    // Qt's line placement: each line on a whole pixel, one leading below the last.
    const qreal Leading = QFontMetricsF(Font).leading();
    qreal Height = -Leading;
    qreal Width = 0;
    FLayout.beginLayout();
    for (QTextLine Line = FLayout.createLine(); Line.isValid(); Line = FLayout.createLine()) {
        // Qt's width for a line that never wraps.
        Line.setLineWidth(0x01000000);
        Height = std::ceil(Height + Leading);
        Line.setPosition(QPointF(0, Height));
        Height += Line.ascent() + Line.descent();
        Width = std::max(Width, Line.naturalTextWidth());
    }
    FLayout.endLayout();
    return QRectF(0, 0, Width, Height).toAlignedRect().size();
}

// QLabel's paint under Fusion is the text drawn with the palette's brush of the label's role,
// which paintEvent repeats. Another style or a style sheet may draw more (the Windows style
// etches disabled text), so there QLabel paints.
bool TLabel::PaintsItsOwnText() const
{
    return FLaidOut && qstrcmp(style()->metaObject()->className(), "QFusionStyle") == 0;
}

void TLabel::paintEvent(QPaintEvent* Event)
{
    if (!PaintsItsOwnText()) {
        QLabel::paintEvent(Event);
        return;
    }
    QPainter Painter(this);
    Painter.setPen(QPen(palette().brush(foregroundRole()), Painter.pen().widthF()));
    const Qt::LayoutDirection Direction = FLayout.textOption().textDirection();
    const bool FlushRight = QStyle::visualAlignment(Direction, alignment()) & Qt::AlignRight;
    for (int Index = 0; Index < FLayout.lineCount(); ++Index) {
        const QTextLine Line = FLayout.lineAt(Index);
        Line.draw(&Painter, QPointF(FlushRight ? width() - Line.horizontalAdvance() : 0, 0));
    }
}
