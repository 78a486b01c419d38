// The error box minimised while it holds the program: activating the window it blocks brings it
// back, still modal and the same box. Qt's own title bar on Wayland minimises the box by asking
// its native window for the state, as this test does.
#include "QuorvelTestMain.h"

#include "screen/ErrorBoxReach.h"
#include "screen/FormPolygonQuorvel.h"

#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QWindow>

class TErrorBoxReachTest : public QObject {
    Q_OBJECT

private slots:
    void minimisedBoxComesBackWhenItsWindowIsActivated()
    {
        TFormPolygonQuorvel Form;
        Form.show();
        Form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&Form));

        QMessageBox Box(QMessageBox::Critical, QStringLiteral("quorvel"), QStringLiteral("Range check error."),
                        QMessageBox::Ok, &Form);
        Box.setWindowModality(Qt::ApplicationModal);
        enum class TStep { Minimise, Return, Done } Step = TStep::Minimise;
        bool ModalOnReturn = false;
        int Ticks = 0;
        QTimer Steps;
        Steps.setInterval(5);
        connect(&Steps, &QTimer::timeout, &Box, [&] {
            // About five seconds, then the box is rejected and the test fails instead of hanging.
            if (++Ticks > 1000)
                Box.reject();
            else if (Step == TStep::Minimise && Box.isActiveWindow()) {
                Box.windowHandle()->setWindowStates(Qt::WindowMinimized);
                Form.activateWindow();
                Step = TStep::Return;
            } else if (Step == TStep::Return && Box.isVisible() && Box.isActiveWindow() &&
                       !(Box.windowHandle()->windowStates() & Qt::WindowMinimized)) {
                ModalOnReturn = QApplication::activeModalWidget() == &Box;
                Step = TStep::Done;
                Box.accept();
            }
        });
        Steps.start();
        ExecWithinReach(Box);

        QCOMPARE(Step, TStep::Done);
        QVERIFY(ModalOnReturn);
        QCOMPARE(Box.result(), int(QDialog::Accepted));
    }
};

QUORVEL_TEST_MAIN(TErrorBoxReachTest)
#include "ErrorBoxReachTest.moc"
