// The error box, minimised or left behind the window it blocks, while it holds the program:
// activating that window shows the box afresh, active, still modal and the same box. Qt's own
// title bar on Wayland minimises the box by asking its native window for the state, as this test
// does, and the compositor's next configure, which knows no minimised state, takes Qt's record of
// it away again.
#include "QuorvelTestMain.h"

#include "desktop/ErrorBoxReach.h"
#include "screen/FormPolygonQuorvel.h"

#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QWindow>

class TErrorBoxReachTest : public QObject {
    Q_OBJECT

private slots:
    void boxComesBackWhenItsWindowIsActivated_data()
    {
        QTest::addColumn<bool>("Minimised");
        QTest::newRow("minimised") << true;
        QTest::newRow("behind its window") << false;
    }

    void boxComesBackWhenItsWindowIsActivated()
    {
        QFETCH(const bool, Minimised);
        TFormPolygonQuorvel Form;
        Form.show();
        Form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&Form));

        QMessageBox Box(QMessageBox::Critical, QStringLiteral("quorvel"), QStringLiteral("Range check error."),
                        QMessageBox::Ok, &Form);
        Box.setWindowModality(Qt::ApplicationModal);
        enum class TStep { Minimise, Return, Done } Step = TStep::Minimise;
        bool ModalOnReturn = false;
        int ShownAfresh = 0;
        Box.winId();
        connect(Box.windowHandle(), &QWindow::visibleChanged, &Box, [&](bool Visible) {
            ShownAfresh += Visible && Step == TStep::Return ? 1 : 0;
        });
        int Ticks = 0;
        QTimer Steps;
        Steps.setInterval(5);
        connect(&Steps, &QTimer::timeout, &Box, [&] {
            // About five seconds, then the box is rejected and the test fails instead of hanging.
            if (++Ticks > 1000)
                Box.reject();
            else if (Step == TStep::Minimise && Box.isActiveWindow()) {
                if (Minimised) {
                    Box.windowHandle()->setWindowStates(Qt::WindowMinimized);
                    Box.windowHandle()->setWindowStates(Qt::WindowNoState);
                }
                Form.activateWindow();
                Step = TStep::Return;
            } else if (Step == TStep::Return && ShownAfresh > 0 && Box.isVisible() && Box.isActiveWindow()) {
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
