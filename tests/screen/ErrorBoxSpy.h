// Records every error box the application object opens and closes it the way a user would,
// with Return once the box is the active window, so a test goes on without blocking.
#pragma once

#include <QList>
#include <QMessageBox>
#include <QObject>

struct TShownErrorBox {
    QString Text;
    QString Title;
    QMessageBox::Icon Icon;
    QMessageBox::StandardButtons Buttons;
    bool ApplicationModal;
    bool ClosedWithReturn = false;
};

class TErrorBoxSpy : public QObject {
    Q_OBJECT

public:
    TErrorBoxSpy();

    QList<TShownErrorBox> Boxes;

private:
    void CloseWhenActive(QMessageBox* Box, qsizetype Index);
};
