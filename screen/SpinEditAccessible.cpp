/*
 * Answers reading calls straight from the field and its inner line edit, and turns editing calls
 * into posted typing. Setting the text or value and inserting, deleting or replacing all come down
 * to Type() with a range and a string, which reaches ReplaceTyped() later, so a caller reading
 * back at once can still get the old text. Selection and cursor calls skip that route and act on
 * the line edit directly, unless a modal box is up.
 */
#include "screen/SpinEditAccessible.h"

#include "runtime/DecimalSeparator.h"
#include "desktop/AssistiveAct.h"
#include "screen/SpinEdit.h"

#include <QLineEdit>
#include <QLocale>

#include <cmath>

// The lambda holds the field, not this object, and the field is also the connection's context, so
// the connection ends with the field.
TSpinEditAccessible::TSpinEditAccessible(TSpinEdit* Field) : QAccessibleWidget(Field, QAccessible::SpinBox)
{
    // Qt tells of a spin box's value only when its own value changes; this one's value is its text.
    QObject::connect(Field, &TSpinEdit::Change, Field, [Field] {
        QAccessibleValueChangeEvent Changed(Field, Field->Value());
        QAccessible::updateAccessibility(&Changed);
    });
}

TSpinEdit* TSpinEditAccessible::Field() const
{
    return static_cast<TSpinEdit*>(widget());
}

QLineEdit* TSpinEditAccessible::Edit() const
{
    // QAbstractSpinBox keeps its lineEdit() protected, so the line edit is looked up among the
    // field's children.
    return Field()->findChild<QLineEdit*>();
}

void* TSpinEditAccessible::interface_cast(QAccessible::InterfaceType Type)
{
    // Each cast moves the pointer to that base's own part of the object; a plain this returned as
    // void* would be read as the wrong interface.
    switch (Type) {
    case QAccessible::ValueInterface:
        return static_cast<QAccessibleValueInterface*>(this);
    case QAccessible::TextInterface:
        return static_cast<QAccessibleTextInterface*>(this);
    case QAccessible::EditableTextInterface:
        return static_cast<QAccessibleEditableTextInterface*>(this);
    default:
        return QAccessibleWidget::interface_cast(Type);
    }
}

QString TSpinEditAccessible::text(QAccessible::Text Kind) const
{
    // The raw text, which can differ from currentValue(): an empty field gives "" here and 3
    // there.
    if (Kind == QAccessible::Value)
        return Field()->text();
    return QAccessibleWidget::text(Kind);
}

void TSpinEditAccessible::setText(QAccessible::Text Kind, const QString& Text)
{
    if (Kind == QAccessible::Value)
        Type(0, characterCount(), Text);
    else
        QAccessibleWidget::setText(Kind, Text);
}

void TSpinEditAccessible::Type(qsizetype Start, qsizetype End, const QString& Typed)
{
    // A disabled field takes no typing, from the keyboard or from assistive technology.
    if (!Field()->isEnabled())
        return;
    // The field can become disabled between posting and running, hence the second check. Start and
    // End stay as they were at the call.
    PostAssistiveAct(Field(), [Field = Field(), Start, End, Typed] {
        if (Field->isEnabled())
            Field->ReplaceTyped(Start, End, Typed);
    });
}

void TSpinEditAccessible::doAction(const QString& Action)
{
    if (!ModalBoxUp())
        QAccessibleWidget::doAction(Action);
}

QVariant TSpinEditAccessible::currentValue() const
{
    return Field()->Value();
}

void TSpinEditAccessible::setCurrentValue(const QVariant& Value)
{
    bool IsNumber = false;
    const double Number = Value.toDouble(&IsNumber);
    if (!IsNumber || !std::isfinite(Number))
        return;
    // The number as the user would type it: plain digits, the locale's decimal separator.
    QString Text = QString::number(Number, 'f', QLocale::FloatingPointShortest);
    // QString::number writes a point in every locale. With a comma as separator 12.5 is typed as
    // "12,5"; 1200 is typed as "1200", since the bounds are not applied here.
    Text.replace(u'.', QString::fromLocal8Bit(RunTime::DecimalSeparator()));
    Type(0, characterCount(), Text);
}

QVariant TSpinEditAccessible::maximumValue() const
{
    return TSpinEdit::MaxValue;
}

QVariant TSpinEditAccessible::minimumValue() const
{
    return TSpinEdit::MinValue;
}

QVariant TSpinEditAccessible::minimumStepSize() const
{
    return 1;
}

void TSpinEditAccessible::selection(int SelectionIndex, int* StartOffset, int* EndOffset) const
{
    *StartOffset = *EndOffset = 0;
    // Without a selection both offsets stay 0, where selectionStart() would give -1.
    if (SelectionIndex != 0 || !Edit()->hasSelectedText())
        return;
    *StartOffset = Edit()->selectionStart();
    *EndOffset = *StartOffset + Edit()->selectionLength();
}

int TSpinEditAccessible::selectionCount() const
{
    return Edit()->hasSelectedText() ? 1 : 0;
}

void TSpinEditAccessible::addSelection(int StartOffset, int EndOffset)
{
    // A line edit holds a single selection, so adding one replaces the present one.
    setSelection(0, StartOffset, EndOffset);
}

void TSpinEditAccessible::removeSelection(int SelectionIndex)
{
    if (SelectionIndex == 0 && !ModalBoxUp())
        Edit()->deselect();
}

void TSpinEditAccessible::setSelection(int SelectionIndex, int StartOffset, int EndOffset)
{
    // The line edit wants a length, not an end: offsets 1 and 3 become start 1, length 2.
    if (SelectionIndex == 0 && !ModalBoxUp())
        Edit()->setSelection(StartOffset, EndOffset - StartOffset);
}

int TSpinEditAccessible::cursorPosition() const
{
    return Edit()->cursorPosition();
}

void TSpinEditAccessible::setCursorPosition(int Position)
{
    if (!ModalBoxUp())
        Edit()->setCursorPosition(Position);
}

QString TSpinEditAccessible::text(int StartOffset, int EndOffset) const
{
    return Field()->text().mid(StartOffset, EndOffset - StartOffset);
}

int TSpinEditAccessible::characterCount() const
{
    return static_cast<int>(Field()->text().size());
}

QRect TSpinEditAccessible::characterRect(int Offset) const
{
    // Screen coordinates of the glyph cell, measured like the line edit lays its text out.
    const QString Text = Field()->text();
    // The offset just past the last character is a valid cursor position but has no cell.
    if (Offset < 0 || Offset >= Text.size())
        return QRect();
    const QFontMetrics Metrics(Edit()->font());
    const QRect Contents = Edit()->contentsRect();
    const int Left = Contents.left() + Metrics.horizontalAdvance(Text.left(Offset));
    const QRect Cell(Left, Contents.top(), Metrics.horizontalAdvance(Text.at(Offset)), Contents.height());
    return QRect(Edit()->mapToGlobal(Cell.topLeft()), Cell.size());
}

int TSpinEditAccessible::offsetAtPoint(const QPoint& Point) const
{
    return Edit()->cursorPositionAt(Edit()->mapFromGlobal(Point));
}

void TSpinEditAccessible::scrollToSubstring(int StartIndex, int)
{
    // A line edit scrolls to keep its cursor visible, so showing the substring moves the user's
    // cursor.
    setCursorPosition(StartIndex);
}

QString TSpinEditAccessible::attributes(int, int* StartOffset, int* EndOffset) const
{
    // One run of plain text.
    *StartOffset = 0;
    *EndOffset = characterCount();
    return QString();
}

void TSpinEditAccessible::deleteText(int StartOffset, int EndOffset)
{
    // An empty string still removes the range; ReplaceTyped() ignores only a non-empty one with no
    // acceptable character.
    Type(StartOffset, EndOffset, QString());
}

void TSpinEditAccessible::insertText(int Offset, const QString& Text)
{
    Type(Offset, Offset, Text);
}

void TSpinEditAccessible::replaceText(int StartOffset, int EndOffset, const QString& Text)
{
    // Replacing "12" with "ab" therefore leaves "12" in place.
    Type(StartOffset, EndOffset, Text);
}
