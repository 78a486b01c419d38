#include "screen/AccessibleControls.h"

#include "screen/SpeedButton.h"
#include "screen/SpinEdit.h"

#include <QAccessibleWidget>
#include <QLineEdit>

#include <cmath>
#include <QLocale>

namespace {

class TSpeedButtonAccessible : public QAccessibleWidget {
public:
    explicit TSpeedButtonAccessible(TSpeedButton* Button) : QAccessibleWidget(Button, QAccessible::Button) {}

    QString text(QAccessible::Text Kind) const override
    {
        if (Kind == QAccessible::Name && widget()->accessibleName().isEmpty())
            return Button()->text();
        return QAccessibleWidget::text(Kind);
    }

    QAccessible::State state() const override
    {
        QAccessible::State State = QAccessibleWidget::state();
        State.checkable = true;
        State.checked = Button()->isChecked();
        return State;
    }

    QStringList actionNames() const override
    {
        if (!widget()->isEnabled())
            return {};
        return {pressAction(), toggleAction()};
    }

    void doAction(const QString& Action) override
    {
        // A click puts the button down (one that is down stays down) and fires clicked().
        if (widget()->isEnabled() && actionNames().contains(Action))
            Button()->click();
    }

    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    TSpeedButton* Button() const { return static_cast<TSpeedButton*>(widget()); }
};

class TSpinEditAccessible : public QAccessibleWidget,
                            public QAccessibleValueInterface,
                            public QAccessibleEditableTextInterface {
public:
    explicit TSpinEditAccessible(TSpinEdit* Field) : QAccessibleWidget(Field, QAccessible::SpinBox) {}

    void* interface_cast(QAccessible::InterfaceType Type) override
    {
        switch (Type) {
        case QAccessible::ValueInterface:
            return static_cast<QAccessibleValueInterface*>(this);
        case QAccessible::EditableTextInterface:
            return static_cast<QAccessibleEditableTextInterface*>(this);
        case QAccessible::TextInterface:
            // Reading the text, its selection and its cursor is the line edit's.
            return LineEdit()->textInterface();
        default:
            return QAccessibleWidget::interface_cast(Type);
        }
    }

    // The line edit inside is the field itself, not a second text to be written around the rule.
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }

    QString text(QAccessible::Text Kind) const override
    {
        if (Kind == QAccessible::Value)
            return Field()->text();
        return QAccessibleWidget::text(Kind);
    }

    void setText(QAccessible::Text Kind, const QString& Text) override
    {
        if (Kind == QAccessible::Value)
            Edit([&] { Field()->TypeOver(Text); });
        else
            QAccessibleWidget::setText(Kind, Text);
    }

    QVariant currentValue() const override { return Field()->Value(); }
    QVariant maximumValue() const override { return TSpinEdit::MaxValue; }
    QVariant minimumValue() const override { return TSpinEdit::MinValue; }
    QVariant minimumStepSize() const override { return 1; }

    void setCurrentValue(const QVariant& Value) override
    {
        bool IsNumber = false;
        const double Number = Value.toDouble(&IsNumber);
        if (!IsNumber || !std::isfinite(Number))
            return;
        // The number as the user would type it: plain digits, the locale's decimal separator.
        QString Text = QString::number(Number, 'f', QLocale::FloatingPointShortest);
        Text.replace(u'.', QLocale().decimalPoint());
        Edit([&] { Field()->TypeOver(Text); });
    }

    void deleteText(int StartOffset, int EndOffset) override
    {
        Edit([&] { Field()->ReplaceTyped(StartOffset, EndOffset, QStringView()); });
    }

    void insertText(int Offset, const QString& Text) override
    {
        Edit([&] { Field()->ReplaceTyped(Offset, Offset, Text); });
    }

    void replaceText(int StartOffset, int EndOffset, const QString& Text) override
    {
        Edit([&] { Field()->ReplaceTyped(StartOffset, EndOffset, Text); });
    }

private:
    TSpinEdit* Field() const { return static_cast<TSpinEdit*>(widget()); }
    QAccessibleInterface* LineEdit() const { return QAccessible::queryAccessibleInterface(Field()->findChild<QLineEdit*>()); }

    // A disabled field takes no typing, from the keyboard or from assistive technology.
    template <typename TEdit>
    void Edit(TEdit&& EditText)
    {
        if (Field()->isEnabled())
            EditText();
    }
};

QAccessibleInterface* ControlAccessible(const QString& ClassName, QObject* Object)
{
    if (ClassName == QLatin1String(TSpeedButton::staticMetaObject.className()))
        return new TSpeedButtonAccessible(static_cast<TSpeedButton*>(Object));
    if (ClassName == QLatin1String(TSpinEdit::staticMetaObject.className()))
        return new TSpinEditAccessible(static_cast<TSpinEdit*>(Object));
    return nullptr;
}

} // namespace

void InstallAccessibleControls()
{
    static const bool Installed = [] {
        QAccessible::installFactory(&ControlAccessible);
        return true;
    }();
    (void)Installed;
}
