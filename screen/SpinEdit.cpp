#include "screen/SpinEdit.h"

#include "runtime/DecimalSeparator.h"
#include "screen/WholeNumber.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalBlocker>

#include <algorithm>

TSpinEdit::TSpinEdit(QWidget* Parent, const QString& Text, int Left, int Top) : QAbstractSpinBox(Parent)
{
    lineEdit()->setMaxLength(MaxLength);
    lineEdit()->setText(Text);
    // What the character rule takes: an on-screen keyboard offers digits, signs and separator.
    setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    setGeometry(Left, Top, 42, 22);
    setFocusPolicy(Qt::StrongFocus);
    connect(lineEdit(), &QLineEdit::textChanged, this, &TSpinEdit::Change);
}

std::int32_t TSpinEdit::Value() const
{
    return ReadWholeNumber(text()).value_or(MinValue);
}

void TSpinEdit::SetText(const QString& Text)
{
    // QLineEdit emits textChanged only for a text that differs, so an unchanged text fires nothing.
    lineEdit()->setText(Text);
}

void TSpinEdit::ReplaceTyped(qsizetype Start, qsizetype End, QStringView Typed)
{
    const QString Old = text();
    Start = std::clamp<qsizetype>(Start, 0, Old.size());
    End = std::clamp<qsizetype>(End, Start, Old.size());
    const qsizetype Kept = Old.size() - (End - Start);
    const QString Part = TypeablePart(Typed, MaxLength - Kept);
    // Like a refused key, text of which nothing can be typed leaves the field as it is.
    if (Part.isEmpty() && !Typed.isEmpty())
        return;
    SetText(Old.left(Start) + Part + Old.mid(End));
}

bool TSpinEdit::IsTypeable(QChar Character) const
{
    return DecimalDigitValue(Character).has_value() || Character == u'+' || Character == u'-' ||
           QString::fromLocal8Bit(RunTime::DecimalSeparator()).contains(Character);
}

QString TSpinEdit::TypeablePart(QStringView Typed, qsizetype Room) const
{
    QString Part;
    for (QChar Character : Typed) {
        if (Part.size() >= Room)
            break;
        if (IsTypeable(Character))
            Part += Character;
    }
    return Part;
}

void TSpinEdit::CorrectWhileDisabled()
{
    const QSignalBlocker NoRedraw(this);
    CorrectToNearerBound();
}

void TSpinEdit::CorrectToNearerBound()
{
    const std::optional<std::int32_t> Number = ReadWholeNumber(text());
    if (Number.has_value() && (*Number < MinValue || *Number > MaxValue))
        SetCorrectedValue(*Number);
}

void TSpinEdit::stepBy(int Steps)
{
    if (Steps == 0)
        return;
    // One step whatever Ctrl, Shift or an accelerated repeat ask for; 64 bits, so a step from
    // 2147483647 is corrected to 999 instead of wrapping.
    SetCorrectedValue(std::int64_t{Value()} + (Steps > 0 ? 1 : -1));
}

void TSpinEdit::SetCorrectedValue(std::int64_t Value)
{
    SetText(QString::number(std::clamp<std::int64_t>(Value, MinValue, MaxValue)));
}

QAbstractSpinBox::StepEnabled TSpinEdit::stepEnabled() const
{
    // At a bound the arrows stay live and the step changes nothing, as the field is not clamped.
    return StepUpEnabled | StepDownEnabled;
}

void TSpinEdit::keyPressEvent(QKeyEvent* Event)
{
    switch (Event->key()) {
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        // Only the arrows and the Up and Down keys step.
        Event->accept();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // QAbstractSpinBox would select the whole text here; the field has nothing to confirm.
        Event->ignore();
        return;
    default:
        break;
    }
    // The key and its modifiers still choose the editing command; only the text that the line
    // edit would insert (with Alt, AltGr, Super or none) passes the rule.
    const QString Typed = Event->text();
    const QString Typeable = TypeablePart(Typed, Typed.size());
    if (Typeable == Typed) {
        QAbstractSpinBox::keyPressEvent(Event);
        return;
    }
    QKeyEvent Filtered(Event->type(), Event->key(), Event->modifiers(), Event->nativeScanCode(),
                       Event->nativeVirtualKey(), Event->nativeModifiers(), Typeable, Event->isAutoRepeat(),
                       Event->count());
    QAbstractSpinBox::keyPressEvent(&Filtered);
    Event->accept();
}

bool TSpinEdit::event(QEvent* Event)
{
    // QAbstractSpinBox hands input-method events straight to its line edit, not through
    // inputMethodEvent(); dead keys, Compose and input methods commit their text this way.
    if (Event->type() == QEvent::InputMethod)
        return CommitInputMethodText(static_cast<QInputMethodEvent*>(Event));
    return QAbstractSpinBox::event(Event);
}

bool TSpinEdit::CommitInputMethodText(QInputMethodEvent* Event)
{
    const QString Commit = Event->commitString();
    const qsizetype Kept = text().size() - lineEdit()->selectedText().size() - Event->replacementLength();
    const QString Typeable = TypeablePart(Commit, MaxLength - Kept);
    if (Typeable == Commit)
        return QAbstractSpinBox::event(Event);
    QInputMethodEvent Filtered(Event->preeditString(), Event->attributes());
    Filtered.setCommitString(Typeable, Event->replacementStart(), Event->replacementLength());
    return QAbstractSpinBox::event(&Filtered);
}

void TSpinEdit::wheelEvent(QWheelEvent* Event)
{
    // Only the arrows and the Up and Down keys step; the wheel goes on to the parent.
    Event->ignore();
}

void TSpinEdit::focusInEvent(QFocusEvent* Event)
{
    FRegainFocusOnEnable = false;
    QAbstractSpinBox::focusInEvent(Event);
    // QAbstractSpinBox selects on Tab only; a mnemonic is keyboard focus too.
    if (Event->reason() == Qt::ShortcutFocusReason)
        selectAll();
}

void TSpinEdit::focusOutEvent(QFocusEvent* Event)
{
    QAbstractSpinBox::focusOutEvent(Event);
    if (!isEnabled()) {
        FRegainFocusOnEnable = true;
        return;
    }
    // The field's own context menu is no move to another control.
    if (Event->reason() == Qt::PopupFocusReason)
        return;
    // The new focus widget is already set when the old one hears of the change.
    const QWidget* NewFocus = QApplication::focusWidget();
    if (NewFocus != nullptr && NewFocus->window() == window())
        CorrectToNearerBound();
}

void TSpinEdit::changeEvent(QEvent* Event)
{
    QAbstractSpinBox::changeEvent(Event);
    if (Event->type() == QEvent::EnabledChange && isEnabled() && FRegainFocusOnEnable) {
        FRegainFocusOnEnable = false;
        // The window holds the focus itself while the field is disabled (FormEvents.cpp).
        if (window()->focusWidget() == nullptr || window()->focusWidget() == window())
            setFocus(Qt::OtherFocusReason);
    }
}
