/*
 * Gives Qt an accessible interface for the window's own controls, chosen by class name. Qt calls
 * the installed factory with a class name and an object; the name is compared with the meta-object
 * name of each known class, and the matching wrapper is built around the object. The speed
 * button's wrapper reads its text, state and actions from the widget at each query, so it holds no
 * copy that could go stale.
 */
#include "screen/AccessibleControls.h"

#include "desktop/AssistiveAct.h"
#include "screen/AccessibleGroup.h"
#include "screen/FormPolygonQuorvel.h"
#include "screen/GroupedAccessible.h"
#include "screen/Label.h"
#include "screen/ReportAnnouncement.h"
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
        // An accessible name set on the widget wins; the caption stands in only when there is
        // none.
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
        // doAction checks requests against this same list, so a disabled button also turns down an
        // action asked for by name.
        if (!widget()->isEnabled())
            return {};
        return {pressAction(), toggleAction()};
    }

    void doAction(const QString& Action) override
    {
        if (!actionNames().contains(Action))
            return;
        // A click puts the button down (one that is down stays down) and fires clicked().
        PostAssistiveAct(Button(), [Button = Button()] {
            // The click runs later than the request, and the button may have been disabled in
            // between, so it is checked again here.
            if (Button->isEnabled())
                Button->click();
        });
    }

    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    // The cast holds because the constructor accepts nothing but a TSpeedButton.
    TSpeedButton* Button() const { return static_cast<TSpeedButton*>(widget()); }
};

QAccessibleInterface* ControlAccessible(const QString& ClassName, QObject* Object)
{
    // The window is a window named by its title, and its panels are panes inside it: a screen
    // reader takes an object of the frame role for the top-level window of what it contains.
    if (ClassName == QLatin1String(TFormPolygonQuorvel::staticMetaObject.className()))
        return new TGroupingContainerAccessible(static_cast<QWidget*>(Object), QAccessible::Window);
    if (ClassName == QLatin1String(TPanel::staticMetaObject.className()))
        return new TGroupingContainerAccessible(static_cast<QWidget*>(Object), QAccessible::Pane);
    if (ClassName == QLatin1String(TAccessibleGroup::staticMetaObject.className()))
        return new TGroupAccessible(static_cast<TAccessibleGroup*>(Object));
    if (ClassName == QLatin1String(TLabel::staticMetaObject.className()))
        return new TGroupedLabelAccessible(static_cast<TLabel*>(Object));
    if (ClassName == QLatin1String(TReportAnnouncement::staticMetaObject.className()))
        return new TReportAnnouncementAccessible(static_cast<TReportAnnouncement*>(Object));
    if (ClassName == QLatin1String(TSpeedButton::staticMetaObject.className()))
        return new TSpeedButtonAccessible(static_cast<TSpeedButton*>(Object));
    if (ClassName == QLatin1String(TSpinEdit::staticMetaObject.className()))
        return new TSpinEditAccessible(static_cast<TSpinEdit*>(Object));
    // Null leaves the object to Qt, which goes on to its other factories and then asks again with
    // the name of the superclass.
    return nullptr;
}

} // namespace

void InstallAccessibleControls()
{
    // The static's initialiser runs on the first call only, so further calls don't install the
    // factory again.
    static const bool Installed = [] {
        QAccessible::installFactory(&ControlAccessible);
        return true;
    }();
    (void)Installed;
}
