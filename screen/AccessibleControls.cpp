#include "screen/AccessibleControls.h"

#include "screen/SpeedButton.h"
#include "screen/SpinEdit.h"
#include "screen/SpinEditAccessible.h"

#include <QAccessibleWidget>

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
