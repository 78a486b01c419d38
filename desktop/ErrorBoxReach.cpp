#include "desktop/ErrorBoxReach.h"

#include <QEventLoop>
#include <QGuiApplication>
#include <QMessageBox>
#include <QWindow>

void ExecWithinReach(QMessageBox& Box)
{
    QEventLoop Loop;
    QObject::connect(&Box, &QDialog::finished, &Loop, &QEventLoop::quit);
    Box.show();

    // The request is what counts: Wayland has no minimised state to report back, so Qt's own
    // record of it is gone with the compositor's next configure.
    bool Minimised = false;
    QObject::connect(Box.windowHandle(), &QWindow::windowStateChanged, &Loop, [&Minimised](Qt::WindowState State) {
        Minimised = Minimised || State == Qt::WindowMinimized;
    });
    // A fresh native window comes up unminimised on every platform. QDialog::exec would end on
    // the hide, which is why the box runs in a loop of its own.
    QObject::connect(qGuiApp, &QGuiApplication::focusWindowChanged, &Loop, [&Box, &Minimised](QWindow* Focus) {
        if (Focus == Box.windowHandle())
            Minimised = false;
        if (Focus == nullptr || !Minimised || !Box.isVisible())
            return;
        Minimised = false;
        Box.hide();
        Box.setWindowState(Qt::WindowNoState);
        Box.show();
        Box.activateWindow();
    });
    Loop.exec(QEventLoop::DialogExec);
}
