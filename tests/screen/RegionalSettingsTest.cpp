// The decimal separator under the user's regional settings, with locales generated for the test
// (LOCPATH): the bound and area labels, the N field's typing and a screen reader's value all take
// the C library's separator, the one "%.*f" writes, also where Qt's locale data holds another
// (U+066B under ar_EG) and where it is more than one byte (U+066B under ps_AF).
#include "QuorvelTestMain.h"

#include "AssistiveCalls.h"
#include "screen/FormPolygonQuorvel.h"
#include "screen/Label.h"
#include "screen/SpeedButton.h"
#include "screen/SpinEdit.h"

#include <QAccessible>
#include <QTest>

#include <clocale>
#include <memory>

class TRegionalSettingsTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<TFormPolygonQuorvel> Form;

    static QString Separator()
    {
        QFETCH_GLOBAL(QString, Separator);
        return Separator;
    }

private slots:
    void initTestCase_data()
    {
        QTest::addColumn<QByteArray>("Locale");
        QTest::addColumn<QString>("Separator");
        QTest::newRow("C") << QByteArray("C.UTF-8") << QStringLiteral(".");
        QTest::newRow("de_DE") << QByteArray("de_DE.UTF-8") << QStringLiteral(",");
        QTest::newRow("fr_FR") << QByteArray("fr_FR.UTF-8") << QStringLiteral(",");
        QTest::newRow("ar_EG") << QByteArray("ar_EG.UTF-8") << QStringLiteral(".");
        QTest::newRow("ps_AF") << QByteArray("ps_AF.UTF-8") << QStringLiteral("\u066b");
    }

    // The user's settings reach Qt's locale too, as they do in the program.
    void init()
    {
        QFETCH_GLOBAL(QByteArray, Locale);
        QVERIFY2(std::setlocale(LC_NUMERIC, Locale.constData()) != nullptr,
                 qPrintable("locale " + Locale + " is not in LOCPATH " + qgetenv("LOCPATH")));
        qputenv("LC_ALL", Locale);
        QLocale::setDefault(QLocale(QString::fromLatin1(Locale.left(Locale.indexOf('.')))));
        Form = std::make_unique<TFormPolygonQuorvel>();
        Form->show();
        Form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Form.get()));
    }

    void cleanup()
    {
        Form.reset();
        qputenv("LC_ALL", "C.UTF-8");
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }

    void labelsWriteTheSeparator()
    {
        QTest::mouseClick(Form->SpeedButtonOctagon, Qt::LeftButton);
        const QString Point = Separator();
        QCOMPARE(Form->LabelxMin->text(), "0" + Point + "0");
        QCOMPARE(Form->LabelxMax->text(), "112" + Point + "5");
        QCOMPARE(Form->LabelyMin->text(), "25" + Point + "0");
        QCOMPARE(Form->LabelyMax->text(), "100" + Point + "0");
        QCOMPARE(Form->LabelMethod1Area->text(), "Area = -2800" + Point + "0 units\u00b2");
        QTest::mouseClick(Form->SpeedButtonTriangle, Qt::LeftButton);
        QCOMPARE(Form->LabelMethod1Area->text(), QStringLiteral("Area = -60868 units\u00b2"));
    }

    // Of every separator some locale writes, the field takes only the one its labels show.
    void fieldTypesOnlyTheSeparator()
    {
        QTest::mouseClick(Form->SpeedButtonCircle, Qt::LeftButton);
        Form->SpinEditN->SetText(QString());
        Form->SpinEditN->setFocus(Qt::MouseFocusReason);
        QVERIFY(Form->SpinEditN->hasFocus());
        // keyClicks takes Latin-1 only; a layout's key for U+066B sends it as the key's text.
        for (const QChar Typed : QStringLiteral("1,.\u066b2"))
            QTest::sendKeyEvent(QTest::Click, Form->SpinEditN, Qt::Key_unknown, QString(Typed), {});
        QCOMPARE(Form->SpinEditN->text(), "1" + Separator() + "2");
    }

    void screenReaderValueIsWrittenWithTheSeparator()
    {
        QTest::mouseClick(Form->SpeedButtonCircle, Qt::LeftButton);
        QAccessibleInterface* Field = Accessible(Form->SpinEditN);
        QVERIFY(Field->valueInterface() != nullptr);
        Field->valueInterface()->setCurrentValue(2.5);
        RunPostedCalls();
        QCOMPARE(Form->SpinEditN->text(), "2" + Separator() + "5");
    }
};

QUORVEL_TEST_MAIN(TRegionalSettingsTest)
#include "RegionalSettingsTest.moc"
