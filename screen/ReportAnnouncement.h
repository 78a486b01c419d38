// The new report spoken once after a display that a shape button started. Qt 6.4 has no
// announcement event (it comes with Qt 6.8), and Orca 43 speaks nothing of a change outside the
// focus except a notification that shows: this object is such a notification, never drawn,
// whose description is the report and which shows again for every new report.
#pragma once

#include <QObject>
#include <QString>

class TReportAnnouncement : public QObject {
    Q_OBJECT

public:
    explicit TReportAnnouncement(QObject* Parent);

    const QString& Report() const { return FReport; }
    // Tells assistive technology, when any listens, and then Announced.
    void Announce(const QString& Report);

signals:
    void Announced(const QString& Report);

private:
    QString FReport;
};
