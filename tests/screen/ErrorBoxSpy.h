// Records every error box the application object opens while the spy lives: its texts, icon,
// buttons, modality, the window it belongs to, its window flags, where it stood on the screen
// and how it was closed (the button the user pressed).
#pragma once

#include <QImage>
#include <QList>
#include <QMessageBox>
#include <QObject>

struct TShownErrorBox {
    QString Text;
    QString Title;
    QImage Icon;
    QMessageBox::StandardButtons Buttons;
    bool ApplicationModal;
    const QWidget* Owner;
    Qt::WindowFlags Flags;
    QRect Frame;
    int Result = -1;
};

class TErrorBoxSpy : public QObject {
    Q_OBJECT

public:
    TErrorBoxSpy();

    QList<TShownErrorBox> Boxes;
};
