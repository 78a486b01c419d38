/*
 * Works out a container's accessible children from its QObject child list, in which a group is a
 * plain child object beside the widgets it holds. Membership is stored only in the group's own
 * list, so finding a member's group means searching the groups among its siblings.
 */
#include "screen/AccessibleGroup.h"

#include <QWidget>

TAccessibleGroup::TAccessibleGroup(QWidget* Container, const QString& Name, const QList<QObject*>& Members)
    : QObject(Container), FName(Name), FMembers(Members)
{
}

TAccessibleGroup* TAccessibleGroup::Holding(const QObject* Member)
{
    if (Member == nullptr || Member->parent() == nullptr)
        return nullptr;
    for (TAccessibleGroup* Group : Member->parent()->findChildren<TAccessibleGroup*>(Qt::FindDirectChildrenOnly)) {
        if (Group->FMembers.contains(Member))
            return Group;
    }
    return nullptr;
}

QList<QObject*> AccessibleChildren(const QWidget* Container)
{
    QList<QObject*> Children;
    for (QObject* Child : Container->children()) {
        if (qobject_cast<TAccessibleGroup*>(Child) != nullptr) {
            Children.append(Child);
            continue;
        }
        const auto* Widget = qobject_cast<QWidget*>(Child);
        // A grouped widget is left out because it is reached through its group; children that are
        // neither group nor widget, such as layouts, fail the cast.
        if (Widget != nullptr && !Widget->isWindow() && TAccessibleGroup::Holding(Widget) == nullptr)
            Children.append(Child);
    }
    return Children;
}
