#include "screen/SpinEdit.h"

#include "screen/WholeNumber.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>

#include <algorithm>

TSpinEdit::TSpinEdit(QWidget* Parent, const QString& Text, int Left, int Top) : QAbstractSpinBox(Parent)
{
    lineEdit()->setMaxLength(MaxLength);
    lineEdit()->setText(Text);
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

void TSpinEdit::stepBy(int Steps)
{
    // 64 bits, so a step from 2147483647 is corrected to 999 instead of wrapping.
    SetCorrectedValue(std::int64_t{Value()} + Steps);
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

bool TSpinEdit::IsRefusedKey(const QKeyEvent& Event) const
{
    if (Event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    const QString Typed = Event.text();
    if (Typed.isEmpty() || !Typed[0].isPrint())
        return false;
    const QString DecimalPoint = QLocale().decimalPoint();
    return !std::all_of(Typed.begin(), Typed.end(), [&](QChar Character) {
        return (Character >= u'0' && Character <= u'9') || Character == u'+' || Character == u'-' ||
               DecimalPoint.contains(Character);
    });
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
    if (IsRefusedKey(*Event)) {
        Event->accept();
        return;
    }
    QAbstractSpinBox::keyPressEvent(Event);
}

void TSpinEdit::wheelEvent(QWheelEvent* Event)
{
    // Only the arrows and the Up and Down keys step.
    QWidget::wheelEvent(Event);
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
    // The new focus widget is already set when the old one hears of the change.
    const QWidget* NewFocus = QApplication::focusWidget();
    if (NewFocus != nullptr && NewFocus->window() == window()) {
        const std::optional<std::int32_t> Number = ReadWholeNumber(text());
        if (Number.has_value())
            SetCorrectedValue(*Number);
    }
}

void TSpinEdit::changeEvent(QEvent* Event)
{
    QAbstractSpinBox::changeEvent(Event);
    if (Event->type() == QEvent::EnabledChange && isEnabled() && FRegainFocusOnEnable) {
        FRegainFocusOnEnable = false;
        if (window()->focusWidget() == nullptr)
            setFocus(Qt::OtherFocusReason);
    }
}
