#include "screen/ErrorBoxReach.h"

#include <QEventLoop>
#include <QGuiApplication>
#include <QMessageBox>
#include <QWindow>

void ExecWithinReach(QMessageBox& Box)
{
    QEventLoop Loop;
    QObject::connect(&Box, &QDialog::finished, &Loop, &QEventLoop::quit);
    // A fresh native window comes up unminimised on every platform. QDialog::exec would end on
    // the hide, which is why the box runs in a loop of its own.
    QObject::connect(qGuiApp, &QGuiApplication::focusWindowChanged, &Loop, [&Box](QWindow* Focus) {
        const QWindow* BoxWindow = Box.windowHandle();
        if (Focus == nullptr || Focus == BoxWindow || BoxWindow == nullptr || !Box.isVisible() ||
            !(BoxWindow->windowStates() & Qt::WindowMinimized))
            return;
        Box.hide();
        Box.setWindowState(Qt::WindowNoState);
        Box.show();
        Box.activateWindow();
    });
    Box.show();
    Loop.exec(QEventLoop::DialogExec);
}
