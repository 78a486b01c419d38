// Records every error box the application object opens while the spy lives: its texts, icon,
// buttons, modality and how it was closed (the button the user pressed).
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
    int Result = -1;
};

class TErrorBoxSpy : public QObject {
    Q_OBJECT

public:
    TErrorBoxSpy();

    QList<TShownErrorBox> Boxes;
};
