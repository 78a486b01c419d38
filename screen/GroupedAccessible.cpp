/*
 * Puts groups into the accessibility tree between a container and the controls they hold. Going
 * down, a container takes its children from AccessibleChildren and a group from its member list,
 * both through ChildOf and IndexIn; going up, labels and the announcement find their parent
 * through GroupOrParent. Both directions have to agree, or a screen reader that walks down to a
 * label would climb back to a different parent. No list is kept here: each call reads the current
 * one.
 */
#include "screen/GroupedAccessible.h"

#include "screen/AccessibleGroup.h"
#include "screen/Label.h"
#include "screen/ReportAnnouncement.h"

namespace {

// The accessible parent of an object that a group may hold: the group, else its container.
QAccessibleInterface* GroupOrParent(const QObject* Object)
{
    if (TAccessibleGroup* Group = TAccessibleGroup::Holding(Object))
        return QAccessible::queryAccessibleInterface(Group);
    return QAccessible::queryAccessibleInterface(Object->parent());
}

// With four members, indexes 0 to 3 reach the list, while -1 and 4 give nullptr, since QList::at
// must not be called out of range.
QAccessibleInterface* ChildOf(const QList<QObject*>& Children, int Index)
{
    if (Index < 0 || Index >= Children.size())
        return nullptr;
    return QAccessible::queryAccessibleInterface(Children.at(Index));
}

int IndexIn(const QList<QObject*>& Children, const QAccessibleInterface* Child)
{
    if (Child == nullptr)
        return -1;
    // Matches the object behind the interface, not the interface pointer; an object that is not in
    // the list gives -1, just as a null Child does.
    return static_cast<int>(Children.indexOf(Child->object()));
}

} // namespace

TGroupingContainerAccessible::TGroupingContainerAccessible(QWidget* Container, QAccessible::Role Role)
    : QAccessibleWidget(Container, Role)
{
}

int TGroupingContainerAccessible::childCount() const
{
    return static_cast<int>(AccessibleChildren(widget()).size());
}

QAccessibleInterface* TGroupingContainerAccessible::child(int Index) const
{
    return ChildOf(AccessibleChildren(widget()), Index);
}

int TGroupingContainerAccessible::indexOfChild(const QAccessibleInterface* Child) const
{
    return IndexIn(AccessibleChildren(widget()), Child);
}

TGroupAccessible::TGroupAccessible(TAccessibleGroup* Group) : QAccessibleObject(Group) {}

TAccessibleGroup* TGroupAccessible::Group() const
{
    // The cast holds because the constructor takes nothing but a TAccessibleGroup.
    return static_cast<TAccessibleGroup*>(object());
}

QAccessible::Role TGroupAccessible::role() const
{
    return QAccessible::Grouping;
}

QString TGroupAccessible::text(QAccessible::Text Kind) const
{
    return Kind == QAccessible::Name ? Group()->Name() : QString();
}

QAccessible::State TGroupAccessible::state() const
{
    return {};
}

QRect TGroupAccessible::rect() const
{
    // A screen reader reviews only what lies on the screen: the group covers its shown members.
    QRect Covered;
    // The union starts from a null rectangle, which adds nothing to it, so a group without a shown
    // member covers no area. Hidden labels and the announcement, whose state is always invisible,
    // are left out.
    for (int Index = 0; Index < childCount(); ++Index) {
        const QAccessibleInterface* Member = child(Index);
        if (Member != nullptr && !Member->state().invisible)
            Covered |= Member->rect();
    }
    return Covered;
}

QAccessibleInterface* TGroupAccessible::parent() const
{
    return QAccessible::queryAccessibleInterface(Group()->parent());
}

int TGroupAccessible::childCount() const
{
    return static_cast<int>(Group()->Members().size());
}

QAccessibleInterface* TGroupAccessible::child(int Index) const
{
    return ChildOf(Group()->Members(), Index);
}

int TGroupAccessible::indexOfChild(const QAccessibleInterface* Child) const
{
    return IndexIn(Group()->Members(), Child);
}

TGroupedLabelAccessible::TGroupedLabelAccessible(TLabel* Label) : QAccessibleWidget(Label, QAccessible::StaticText)
{
}

QAccessible::Role TGroupedLabelAccessible::role() const
{
    // Decided at each call, so the role given to the constructor does not settle it: "Method 1"
    // has no description and stays StaticText, while LabelOrder, described as "orientation", is a
    // Client.
    return widget()->accessibleDescription().isEmpty() ? QAccessible::StaticText : QAccessible::Client;
}

QString TGroupedLabelAccessible::text(QAccessible::Text Kind) const
{
    // A name set on the label wins over its caption; the other kinds, the description among them,
    // come from the base class.
    if (Kind == QAccessible::Name && widget()->accessibleName().isEmpty())
        return static_cast<const TLabel*>(widget())->text();
    return QAccessibleWidget::text(Kind);
}

QAccessibleInterface* TGroupedLabelAccessible::parent() const
{
    return GroupOrParent(widget());
}

TReportAnnouncementAccessible::TReportAnnouncementAccessible(TReportAnnouncement* Announcement)
    : QAccessibleObject(Announcement)
{
}

QAccessible::Role TReportAnnouncementAccessible::role() const
{
    return QAccessible::Notification;
}

QString TReportAnnouncementAccessible::text(QAccessible::Text Kind) const
{
    return Kind == QAccessible::Description ? static_cast<const TReportAnnouncement*>(object())->Report() : QString();
}

QAccessible::State TReportAnnouncementAccessible::state() const
{
    // Never drawn: it covers no place on the screen, and flat review passes it by.
    QAccessible::State State;
    State.invisible = true;
    return State;
}

QAccessibleInterface* TReportAnnouncementAccessible::parent() const
{
    return GroupOrParent(object());
}

int TReportAnnouncementAccessible::childCount() const
{
    return 0;
}

QAccessibleInterface* TReportAnnouncementAccessible::child(int) const
{
    return nullptr;
}

int TReportAnnouncementAccessible::indexOfChild(const QAccessibleInterface*) const
{
    return -1;
}
