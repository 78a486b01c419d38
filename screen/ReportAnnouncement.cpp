/*
 * Stores each report before raising the show event, so that a listener answering the event already
 * reads the new text.
 */
#include "screen/ReportAnnouncement.h"

#include <QAccessible>

TReportAnnouncement::TReportAnnouncement(QObject* Parent) : QObject(Parent) {}

void TReportAnnouncement::Announce(const QString& Report)
{
    FReport = Report;
    if (QAccessible::isActive()) {
        QAccessibleEvent Shown(this, QAccessible::ObjectShow);
        QAccessible::updateAccessibility(&Shown);
    }
    emit Announced(Report);
}
