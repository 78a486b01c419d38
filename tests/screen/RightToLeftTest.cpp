// The main window under a right-to-left language. Qt's own Persian, Arabic and Hebrew
// translations turn the application's layout direction right to left as soon as they are
// installed, as the program installs them for such a locale; the fixed layout stays left to
// right all the same: the N field's text stands at its left end and its arrows at its right end,
// as in every other language, while the error box, a window of its own, follows Qt.
#include "QuorvelTestMain.h"

#include "screen/Application.h"
#include "screen/FormPolygonQuorvel.h"
#include "screen/SpeedButton.h"
#include "screen/SpinEdit.h"

#include <QLibraryInfo>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QTranslator>

#include <memory>

class TRightToLeftTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<QTranslator> Translation;
    std::unique_ptr<TFormPolygonQuorvel> Form;

    // A click as the user makes it: through the window, to whichever control stands there.
    void ClickInField(QPoint Position)
    {
        QTest::mouseClick(Form->windowHandle(), Qt::LeftButton, {}, Form->SpinEditN->mapTo(Form.get(), Position));
    }

private slots:
    void initTestCase_data()
    {
        QTest::addColumn<QString>("Language");
        QTest::newRow("Persian") << "fa";
        QTest::newRow("Arabic") << "ar";
        QTest::newRow("Hebrew") << "he";
    }

    void init()
    {
        QFETCH_GLOBAL(QString, Language);
        Translation = std::make_unique<QTranslator>();
        const QString Folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
        QVERIFY2(Translation->load("qtbase_" + Language, Folder),
                 qPrintable("no qtbase_" + Language + ".qm in " + Folder + " (qt6-translations-l10n)"));
        QCoreApplication::installTranslator(Translation.get());
        QCOMPARE(QGuiApplication::layoutDirection(), Qt::RightToLeft);
        Form = std::make_unique<TFormPolygonQuorvel>();
        Form->show();
        Form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Form.get()));
        QTest::mouseClick(Form->SpeedButtonCircle, Qt::LeftButton);
        QVERIFY(Form->SpinEditN->isEnabled());
    }

    void cleanup()
    {
        Form.reset();
        QCoreApplication::removeTranslator(Translation.get());
        Translation.reset();
    }

    void windowStaysLeftToRight()
    {
        QCOMPARE(Form->layoutDirection(), Qt::LeftToRight);
        for (const QWidget* Control : Form->findChildren<QWidget*>())
            QVERIFY2(Control->layoutDirection() == Qt::LeftToRight, qPrintable(Control->objectName()));
    }

    // A click near the field's left end lands in its text, before the first digit, and steps
    // nothing; the right end's upper and lower halves are the arrows.
    void fieldTextAndArrowsStandAsInEveryLanguage()
    {
        QSignalSpy Changes(Form->SpinEditN, &TSpinEdit::Change);
        const int Width = Form->SpinEditN->width();
        const int Height = Form->SpinEditN->height();
        ClickInField(QPoint(5, 5));
        QCOMPARE(Form->SpinEditN->text(), QStringLiteral("50"));
        QCOMPARE(Changes.count(), 0);
        QVERIFY(Form->SpinEditN->hasFocus());
        QCOMPARE(Form->SpinEditN->findChild<QLineEdit*>()->cursorPosition(), 0);
        ClickInField(QPoint(Width - 4, 4));
        QCOMPARE(Form->SpinEditN->text(), QStringLiteral("51"));
        ClickInField(QPoint(Width - 4, Height - 4));
        ClickInField(QPoint(Width - 4, Height - 4));
        QCOMPARE(Form->SpinEditN->text(), QStringLiteral("49"));
    }

    void errorBoxFollowsQt()
    {
        Qt::LayoutDirection BoxDirection = Qt::LayoutDirectionAuto;
        const QMetaObject::Connection Opening = connect(
            Application, &TApplication::ErrorBoxOpening, this, [&](QMessageBox* Box) { BoxDirection = Box->layoutDirection(); });
        Form->SpinEditN->SetText(QStringLiteral("2"));
        disconnect(Opening);
        QCOMPARE(BoxDirection, Qt::RightToLeft);
    }
};

QUORVEL_TEST_MAIN(TRightToLeftTest)
#include "RightToLeftTest.moc"
