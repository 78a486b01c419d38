/*
 * Keeps one edge of the label fixed and derives the whole geometry again from the text's size hint
 * whenever the caption or font changes.
 */
#include "screen/Label.h"

#include <QEvent>

TLabel::TLabel(QWidget* Parent, const QString& Caption, int EdgeX, int Top, TAlignment Alignment)
    : QLabel(Caption, Parent), FAlignment(Alignment), FEdgeX(EdgeX)
{
    setAlignment((Alignment == TAlignment::RightJustify ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignTop);
    move(EdgeX, Top);
    FitToText();
}

void TLabel::SetCaption(const QString& Caption)
{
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
    const QSize Size = sizeHint();
    // With FEdgeX 200 and a hint 60 wide, a right-justified label starts at 140.
    const int Left = FAlignment == TAlignment::RightJustify ? FEdgeX - Size.width() : FEdgeX;
    setGeometry(Left, y(), Size.width(), Size.height());
}
