#include "ErrorBoxSpy.h"

#include "app/Application.h"

#include <QTest>
#include <QTimer>

TErrorBoxSpy::TErrorBoxSpy()
{
    connect(Application, &TApplication::ErrorBoxOpening, this, [this](QMessageBox* Box) {
        Boxes.append({Box->text(), Box->windowTitle(), Box->icon(), Box->standardButtons(),
                      Box->windowModality() == Qt::ApplicationModal});
        CloseWhenActive(Box, Boxes.size() - 1);
    });
}

void TErrorBoxSpy::CloseWhenActive(QMessageBox* Box, qsizetype Index)
{
    // Polls in the box's own event loop; after about five seconds it gives up and rejects the
    // box, so a box that never becomes active fails the test instead of hanging it.
    auto* Timer = new QTimer(Box);
    Timer->setInterval(5);
    connect(Timer, &QTimer::timeout, Box, [this, Box, Index, Ticks = 0]() mutable {
        if (Box->isActiveWindow() && Box->windowHandle() != nullptr) {
            Boxes[Index].ClosedWithReturn = true;
            QTest::keyClick(Box->windowHandle(), Qt::Key_Return);
        } else if (++Ticks > 1000) {
            Box->reject();
        }
    });
    Timer->start();
}
