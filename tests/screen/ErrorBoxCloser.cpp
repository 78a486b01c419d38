#include "ErrorBoxCloser.h"

#include "screen/Application.h"

#include <QTest>
#include <QTimer>

TErrorBoxCloser::TErrorBoxCloser()
{
    connect(Application, &TApplication::ErrorBoxOpening, this, [](QMessageBox* Box) {
        qWarning("error box: %s", qPrintable(Box->text()));
        CloseWhenActive(Box);
    });
}

void TErrorBoxCloser::CloseWhenActive(QMessageBox* Box)
{
    // Polls in the box's own event loop; after about five seconds it gives up and rejects the
    // box, so a box that never becomes active fails the test instead of hanging it.
    auto* Timer = new QTimer(Box);
    Timer->setInterval(5);
    QObject::connect(Timer, &QTimer::timeout, Box, [Box, Ticks = 0]() mutable {
        if (Box->isActiveWindow() && Box->windowHandle() != nullptr)
            QTest::keyClick(Box->windowHandle(), Qt::Key_Return);
        else if (++Ticks > 1000)
            Box->reject();
    });
    Timer->start();
}
