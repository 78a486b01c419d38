// The accessible interfaces of the groupings (AccessibleGroup.h): a container that lists its
// groups in place of their members, the group itself, a label that names its group as its
// parent, and the report's announcement.
//
// Orca 43 speaks no label's description, so a label that carries one (a report line, a bound) is
// presented as a filler, which Orca speaks with its description and without a role word: "Speak
// the current flat review object" reads it whole as "Area = -60868 units², Method 1 area".
#pragma once

#include <QAccessibleObject>
#include <QAccessibleWidget>

class TAccessibleGroup;
class TLabel;
class TReportAnnouncement;

class TGroupingContainerAccessible : public QAccessibleWidget {
public:
    TGroupingContainerAccessible(QWidget* Container, QAccessible::Role Role);

    int childCount() const override;
    QAccessibleInterface* child(int Index) const override;
    int indexOfChild(const QAccessibleInterface* Child) const override;
};

class TGroupAccessible : public QAccessibleObject {
public:
    explicit TGroupAccessible(TAccessibleGroup* Group);

    QAccessible::Role role() const override;
    QString text(QAccessible::Text Kind) const override;
    QAccessible::State state() const override;
    QRect rect() const override;
    QAccessibleInterface* parent() const override;
    int childCount() const override;
    QAccessibleInterface* child(int Index) const override;
    int indexOfChild(const QAccessibleInterface* Child) const override;

private:
    TAccessibleGroup* Group() const;
};

class TGroupedLabelAccessible : public QAccessibleWidget {
public:
    explicit TGroupedLabelAccessible(TLabel* Label);

    QAccessible::Role role() const override;
    QString text(QAccessible::Text Kind) const override;
    QAccessibleInterface* parent() const override;
};

class TReportAnnouncementAccessible : public QAccessibleObject {
public:
    explicit TReportAnnouncementAccessible(TReportAnnouncement* Announcement);

    QAccessible::Role role() const override;
    QString text(QAccessible::Text Kind) const override;
    QAccessible::State state() const override;
    QAccessibleInterface* parent() const override;
    int childCount() const override;
    QAccessibleInterface* child(int Index) const override;
    int indexOfChild(const QAccessibleInterface* Child) const override;
};
