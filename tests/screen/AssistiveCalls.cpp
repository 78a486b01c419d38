/*
 * Gives window tests a control's accessible interface and lets them run queued calls on demand.
 */
#include "AssistiveCalls.h"

#include <QCoreApplication>

QAccessibleInterface* Accessible(QObject* Object)
{
    QAccessibleInterface* Interface = QAccessible::queryAccessibleInterface(Object);
    if (Interface == nullptr)
        qFatal("no accessible interface for %s", qPrintable(Object->objectName()));
    return Interface;
}

void RunPostedCalls()
{
    // The null receiver covers all objects; only queued method calls are delivered.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
}
