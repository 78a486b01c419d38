// A named grouping that only assistive technology sees: it stands among its container's
// accessible children in place of its members, which stay the container's widgets where the
// layout puts them. Flat review and other screen-reader commands then find the report apart
// from the bounds beside the picture, whose screen rows they share.
#pragma once

#include <QList>
#include <QObject>
#include <QString>

class QWidget;

class TAccessibleGroup : public QObject {
    Q_OBJECT

public:
    // Members are children of Container, widgets or other objects of their own accessible kind,
    // listed in reading order.
    TAccessibleGroup(QWidget* Container, const QString& Name, const QList<QObject*>& Members);

    const QString& Name() const { return FName; }
    const QList<QObject*>& Members() const { return FMembers; }

    // The group of Member's container that holds it, or none.
    static TAccessibleGroup* Holding(const QObject* Member);

private:
    QString FName;
    QList<QObject*> FMembers;
};

// What assistive technology finds inside Container, in order: its widgets other than windows,
// each group at its own place among them in place of its members.
QList<QObject*> AccessibleChildren(const QWidget* Container);
