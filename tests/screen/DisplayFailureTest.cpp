// Failing displays: the error box's text, title, icon, button and modality, the window left
// exactly as it was, the clicked button still down, the zero-width view window, the first of two
// faulting scales, a centroid cross beyond 32 bits, and the keyboard focus given back to the N
// field when the box closes; a failing N left by the circle settles when another shape is shown.
#include "QuorvelTestMain.h"

#include "ErrorBoxSpy.h"
#include "FormState.h"
#include "catalogue/ShapeCatalogue.h"
#include "errors/Errors.h"
#include "geometry/PolygonLibrary.h"
#include "screen/FormPolygonQuorvel.h"
#include "screen/Label.h"
#include "screen/SpeedButton.h"
#include "screen/SpinEdit.h"

#include <QScreen>
#include <QSignalSpy>
#include <QTest>

#include <limits>
#include <memory>
#include <typeinfo>
#include <vector>

Q_DECLARE_METATYPE(const std::type_info*)

namespace {

// The picture of Qt's own stop icon, as a box built with it shows it.
QImage QtStopIcon()
{
    return QMessageBox(QMessageBox::Critical, QString(), QString()).iconPixmap().toImage();
}

} // namespace

class TDisplayFailureTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<TFormPolygonQuorvel> Form;

    void ShowAndActivate()
    {
        Form->show();
        Form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Form.get()));
    }

    // Keys through the window system, so they reach whichever control has the keyboard focus.
    // One key per character with the character as its text, as a layout's keys arrive (the key
    // code is the character's upper case), so Persian digits are typed as ASCII ones are.
    void TypeIntoWindow(const QString& Keys)
    {
        for (QChar Key : Keys)
            QTest::sendKeyEvent(QTest::Click, Form->windowHandle(), Qt::Key(Key.toUpper().unicode()), QString(Key), {});
    }

private slots:
    void init() { Form = std::make_unique<TFormPolygonQuorvel>(); }
    void cleanup() { Form.reset(); }

    void failingCircleLeavesTheWindowAsItWas_data()
    {
        QTest::addColumn<QString>("N");
        QTest::addColumn<QString>("Message");
        const QString Degenerate = QStringLiteral("PolygonCentroid:  Polygon is degenerate.");
        QTest::newRow("N = 2, two edges") << "2" << Degenerate;
        QTest::newRow("N = 1, one edge") << "1" << Degenerate;
        QTest::newRow("N = 0, zero by zero") << "0" << "Invalid floating point operation.";
        QTest::newRow("N = -5, no vertex") << "-5" << Degenerate;
        QTest::newRow("N = -134217729, the last count without overflow") << "-134217729" << Degenerate;
        QTest::newRow("N = 65537, one vertex beyond the list") << "65537" << "Range check error.";
        QTest::newRow("N = 134217727, the storage size overflows") << "134217727" << "Integer overflow.";
        QTest::newRow("N = -134217730, the storage size overflows") << "-134217730" << "Integer overflow.";
        QTest::newRow("N = 2147483647, the vertex count overflows") << "2147483647" << "Integer overflow.";
    }

    void failingCircleLeavesTheWindowAsItWas()
    {
        QFETCH(QString, N);
        QFETCH(QString, Message);
        QTest::mouseClick(Form->SpeedButtonCircle, Qt::LeftButton);
        TFormState Expected = CaptureFormState(*Form);
        Expected.SpinEditNText = N;

        TErrorBoxSpy Spy;
        Form->SpinEditN->SetText(N);

        QCOMPARE(Spy.Boxes.size(), 1);
        const TShownErrorBox& Box = Spy.Boxes.front();
        QCOMPARE(Box.Text, Message);
        QCOMPARE(Box.Title, Application->Title());
        QCOMPARE(Box.Title, QStringLiteral("DisplayFailureTest"));
        QVERIFY(!Box.Icon.isNull());
        QCOMPARE(Box.Icon, QtStopIcon());
        QCOMPARE(Box.Buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        QVERIFY(Box.ApplicationModal);
        QCOMPARE(Box.Result, int(QMessageBox::Ok));
        QCOMPARE(CaptureFormState(*Form), Expected);
        QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
    }

    // With the triangle shown (Heron block visible, N field disabled), a click on the circle
    // whose N fails puts the circle button down and changes nothing else. Another shape's
    // display corrects a failing N, so the disabled field is given its 2 here directly.
    void failingClickKeepsHeronBlockAndDisabledField()
    {
        {
            const QSignalBlocker NoDisplay(Form->SpinEditN);
            Form->SpinEditN->SetText(QStringLiteral("2"));
        }
        TFormState Expected = CaptureFormState(*Form);
        QVERIFY(Expected.HeronVisible);
        QVERIFY(!Expected.SpinEditNEnabled);
        Expected.ButtonDown = QStringLiteral("SpeedButtonCircle");

        TErrorBoxSpy Spy;
        QTest::mouseClick(Form->SpeedButtonCircle, Qt::LeftButton);
        QCOMPARE(Spy.Boxes.size(), 1);
        QCOMPARE(Spy.Boxes.front().Text, QStringLiteral("PolygonCentroid:  Polygon is degenerate."));
        QCOMPARE(CaptureFormState(*Form), Expected);
    }

    void displayRejectsUnusableListsAndWindows_data()
    {
        QTest::addColumn<int>("Entries");
        QTest::addColumn<QList<double>>("Window");
        QTest::addColumn<const std::type_info*>("ErrorClass");
        QTest::addColumn<QString>("Message");
        const QList<double> Octagon{0, 112.5, 25, 100};
        QTest::newRow("view window of no width")
            << 9 << QList<double>{5, 5, 25, 100} << &typeid(RunTime::EZeroDivide) << "Floating point division by zero";
        QTest::newRow("view window of no height")
            << 9 << QList<double>{0, 112.5, 25, 25} << &typeid(RunTime::EZeroDivide) << "Floating point division by zero";
        // The x scale is formed first, so its fault decides when both scales fault.
        const double Infinity = std::numeric_limits<double>::infinity();
        const QString Invalid = QStringLiteral("Invalid floating point operation");
        QTest::newRow("x range infinity minus infinity, y scale divides by zero")
            << 9 << QList<double>{Infinity, Infinity, 25, 25} << &typeid(RunTime::EInvalidOp) << Invalid;
        QTest::newRow("x range infinity minus infinity, y scale overflows")
            << 9 << QList<double>{Infinity, Infinity, 0, 5e-324} << &typeid(RunTime::EInvalidOp) << Invalid;
        QTest::newRow("x scale divides by zero, y scale overflows")
            << 9 << QList<double>{5, 5, 0, 5e-324} << &typeid(RunTime::EZeroDivide) << "Floating point division by zero";
        QTest::newRow("x scale overflows, y range infinity minus infinity")
            << 9 << QList<double>{0, 5e-324, Infinity, Infinity} << &typeid(RunTime::EOverflow) << "Floating point overflow";
        QTest::newRow("three entries")
            << 3 << Octagon << &typeid(PolygonLibrary::EPolygonError) << "PolygonCentroid:  Polygon is degenerate";
        QTest::newRow("65538 entries, beyond a vertex list")
            << 65538 << Octagon << &typeid(RunTime::ERangeError) << "Range check error";
    }

    // The octagon's corners, repeated up to the number of entries asked for.
    void displayRejectsUnusableListsAndWindows()
    {
        QFETCH(int, Entries);
        QFETCH(QList<double>, Window);
        QFETCH(const std::type_info*, ErrorClass);
        QFETCH(QString, Message);
        std::vector<PolygonLibrary::TRealPoint> Polygon;
        for (int i = 0; i < Entries; ++i)
            Polygon.push_back(ShapeCatalogue::ConvexOctagon[i % 8]);
        const TFormState Before = CaptureFormState(*Form);
        try {
            Form->DisplayPolygon(Polygon, Window[0], Window[1], Window[2], Window[3], 1);
            QFAIL("no error");
        } catch (const RunTime::Exception& Error) {
            QCOMPARE(QString::fromUtf8(Error.what()), Message);
            QVERIFY2(typeid(Error) == *ErrorClass, typeid(Error).name());
        }
        QCOMPARE(CaptureFormState(*Form), Before);
        QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
    }

    // Two lobes of opposite orientation whose areas nearly cancel, every vertex inside the view
    // window: the centroid maps to pixel x = -2147483646, and the cross's left end, six pixels
    // further, is beyond 32 bits.
    void crossBeyondThirtyTwoBitsRaisesIntOverflow()
    {
        using PolygonLibrary::RealPoint;
        const std::vector<PolygonLibrary::TRealPoint> Lobes{
            RealPoint(300, 200), RealPoint(100, 100), RealPoint(100, 300), RealPoint(300, 200),
            RealPoint(500, 100), RealPoint(500, 299.99997516473633), RealPoint(300, 200)};
        const PolygonLibrary::TPoint Centroid = [&] {
            double Area;
            PolygonLibrary::TRealPoint Point;
            PolygonLibrary::PolygonCentroid(Lobes, Area, Point);
            return PolygonLibrary::ScaleRealPoint(Point, 400, 0, 1, 0, 1);
        }();
        QCOMPARE(Centroid.X, -2147483646);
        const TFormState Before = CaptureFormState(*Form);
        try {
            Form->DisplayPolygon(Lobes, 0, 600, 0, 400, 0);
            QFAIL("no error");
        } catch (const RunTime::EIntOverflow& Error) {
            QCOMPARE(QString::fromUtf8(Error.what()), QStringLiteral("Integer overflow"));
        }
        QCOMPARE(CaptureFormState(*Form), Before);
        QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
    }

    void errorBoxAppendsAFullStopAfterLaterCharacters_data()
    {
        QTest::addColumn<QString>("Message");
        QTest::addColumn<QString>("Text");
        QTest::newRow("message ending in a full stop") << "PolygonCentroid:  Zero Area." << "PolygonCentroid:  Zero Area.";
        QTest::newRow("message ending in a letter") << "Range check error" << "Range check error.";
        QTest::newRow("slash comes after the full stop") << "a/" << "a/.";
        QTest::newRow("hyphen comes before the full stop") << "a-" << "a-";
        QTest::newRow("closing parenthesis comes before it") << "(a)" << "(a)";
        QTest::newRow("superscript two comes after it") << "units\u00b2" << "units\u00b2.";
        QTest::newRow("empty message") << "" << "";
    }

    void errorBoxAppendsAFullStopAfterLaterCharacters()
    {
        QFETCH(QString, Message);
        QFETCH(QString, Text);
        TErrorBoxSpy Spy;
        Application->ShowException(RunTime::Exception(Message.toStdString()));
        QCOMPARE(Spy.Boxes.size(), 1);
        QCOMPARE(Spy.Boxes.front().Text, Text);
    }

    // The box belongs to the window: a window manager keeps it transient for the window, and
    // it has no minimise button to hide it away while the window waits for it.
    void errorBoxIsAChildOfTheWindowWithoutMinimiseButton()
    {
        ShowAndActivate();
        QTest::mouseClick(Form->SpeedButtonCircle, Qt::LeftButton);
        TErrorBoxSpy Spy;
        Form->SpinEditN->SetText(QStringLiteral("2"));
        QCOMPARE(Spy.Boxes.size(), 1);
        const TShownErrorBox& Box = Spy.Boxes.front();
        QCOMPARE(Box.Owner, Form.get());
        QCOMPARE(Box.Flags & Qt::WindowType_Mask, Qt::Dialog);
        QVERIFY(!Box.Flags.testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(!Box.Flags.testFlag(Qt::WindowMaximizeButtonHint));
        QVERIFY(Box.Flags.testFlag(Qt::WindowCloseButtonHint));
        // Centred over the window.
        QVERIFY(qAbs(Box.Frame.center().x() - Form->frameGeometry().center().x()) <= 1);
        QVERIFY(qAbs(Box.Frame.center().y() - Form->frameGeometry().center().y()) <= 30);
    }

    // During creation no window is shown yet: the box stands alone, centred on the screen, and
    // the window then opens as usual, centred and active with the triangle.
    void errorBoxBeforeTheWindowIsShownIsCentredOnTheScreen()
    {
        TErrorBoxSpy Spy;
        Application->ShowException(RunTime::ERangeError());
        QCOMPARE(Spy.Boxes.size(), 1);
        const TShownErrorBox& Box = Spy.Boxes.front();
        QCOMPARE(Box.Owner, nullptr);
        const QRect Screen = QGuiApplication::primaryScreen()->availableGeometry();
        QVERIFY2(qAbs(Box.Frame.center().x() - Screen.center().x()) <= 1, qPrintable(QString::number(Box.Frame.x())));
        // QDialog allows for a title bar it does not know yet.
        QVERIFY2(qAbs(Box.Frame.center().y() - Screen.center().y()) <= 40, qPrintable(QString::number(Box.Frame.y())));

        ShowAndActivate();
        QVERIFY(qAbs(Form->frameGeometry().center().x() - Screen.center().x()) <= 1);
        QVERIFY(qAbs(Form->frameGeometry().center().y() - Screen.center().y()) <= 1);
        QCOMPARE(Form->LabelMethod1Area->text(), QStringLiteral("Area = -60868 units\u00b2"));
    }

    // "1" brings the box, Return closes it, and the next key goes on in the N field: "12".
    void focusReturnsToTheFieldAfterTheErrorBox()
    {
        ShowAndActivate();
        QTest::mouseClick(Form->SpeedButtonCircle, Qt::LeftButton);
        Form->SpinEditN->setFocus(Qt::TabFocusReason);
        TErrorBoxSpy Spy;
        TypeIntoWindow(QStringLiteral("1"));
        QCOMPARE(Spy.Boxes.size(), 1);
        QCOMPARE(Spy.Boxes.front().Result, int(QMessageBox::Ok));
        QTRY_VERIFY(Form->isActiveWindow());
        QTRY_VERIFY(Form->SpinEditN->hasFocus());
        TypeIntoWindow(QStringLiteral("2"));
        QCOMPARE(Form->SpinEditN->text(), QStringLiteral("12"));
        // (12 / 2) sin(2π / 12) = 3.
        QCOMPARE(Form->LabelMethod1Area->text(), QStringLiteral("Area = 3.0000 units\u00b2"));
        QCOMPARE(Spy.Boxes.size(), 1);
    }

    // Each key shows its N-gon and the field keeps the focus through the display's disable.
    void typingShowsEachNGonInTurn()
    {
        ShowAndActivate();
        QTest::mouseClick(Form->SpeedButtonCircle, Qt::LeftButton);
        Form->SpinEditN->setFocus(Qt::TabFocusReason);
        TypeIntoWindow(QStringLiteral("7"));
        QCOMPARE(Form->LabelMethod1Area->text(), QStringLiteral("Area = 2.7364 units\u00b2"));
        QVERIFY(Form->SpinEditN->hasFocus());
        TypeIntoWindow(QStringLiteral("5"));
        QCOMPARE(Form->SpinEditN->text(), QStringLiteral("75"));
        // (75 / 2) sin(2π / 75) = 3.13792...
        QCOMPARE(Form->LabelMethod1Area->text(), QStringLiteral("Area = 3.1379 units\u00b2"));
        QVERIFY(Form->SpinEditN->isEnabled());
        // A shape button takes no focus: after the circle's redraw the field still has it.
        QTest::mouseClick(Form->SpeedButtonCircle, Qt::LeftButton);
        QVERIFY(Form->SpinEditN->hasFocus());
        TypeIntoWindow(QStringLiteral("0"));
        QCOMPARE(Form->SpinEditN->text(), QStringLiteral("750"));
    }

    // Disabling the focused field is no move of the focus by the user, so nothing redraws the
    // circle; the disabled field takes the nearer bound, and the next circle click shows it.
    void anotherShapeCorrectsTheFieldWithoutRedrawing_data()
    {
        QTest::addColumn<QString>("Typed");
        QTest::addColumn<QString>("Corrected");
        QTest::addColumn<QString>("CircleArea");
        QTest::newRow("5000 becomes 999") << "5000" << "999" << "Area = 3.1416 units\u00b2";
        QTest::newRow("rejected 2 becomes 3") << "2" << "3" << "Area = 1.2990 units\u00b2";
        QTest::newRow("rejected 0 becomes 3") << "0" << "3" << "Area = 1.2990 units\u00b2";
        QTest::newRow("rejected -5 becomes 3") << "-5" << "3" << "Area = 1.2990 units\u00b2";
        QTest::newRow("rejected 70000 becomes 999") << "70000" << "999" << "Area = 3.1416 units\u00b2";
        QTest::newRow("a number within the arrows' range stays") << "7" << "7" << "Area = 2.7364 units\u00b2";
        QTest::newRow("a text that is no whole number stays") << "1.5" << "1.5" << "Area = 1.2990 units\u00b2";
        QTest::newRow("Persian 5000 becomes ASCII 999")
            << "\u06f5\u06f0\u06f0\u06f0" << "999" << "Area = 3.1416 units\u00b2";
        QTest::newRow("Persian 7 within the range stays as typed") << "\u06f7" << "\u06f7" << "Area = 2.7364 units\u00b2";
    }

    void anotherShapeCorrectsTheFieldWithoutRedrawing()
    {
        QFETCH(QString, Typed);
        QFETCH(QString, Corrected);
        QFETCH(QString, CircleArea);
        ShowAndActivate();
        QTest::mouseClick(Form->SpeedButtonCircle, Qt::LeftButton);
        Form->SpinEditN->setFocus(Qt::TabFocusReason);
        TypeIntoWindow(Typed);
        QCOMPARE(Form->SpinEditN->text(), Typed);
        QVERIFY(Form->SpinEditN->isEnabled());

        QSignalSpy Changes(Form->SpinEditN, &TSpinEdit::Change);
        QTest::mouseClick(Form->SpeedButtonOctagon, Qt::LeftButton);
        QCOMPARE(Form->SpinEditN->text(), Corrected);
        QCOMPARE(Changes.count(), 0);
        QVERIFY(!Form->SpinEditN->isEnabled());
        QCOMPARE(Form->LabelMethod1Area->text(), QStringLiteral("Area = -2800.0 units\u00b2"));
        QVERIFY(Form->SpeedButtonOctagon->isChecked());

        TErrorBoxSpy Spy;
        QTest::mouseClick(Form->SpeedButtonCircle, Qt::LeftButton);
        QCOMPARE(Spy.Boxes.size(), 0);
        QCOMPARE(Form->LabelMethod1Area->text(), CircleArea);
        QVERIFY(Form->SpinEditN->isEnabled());
    }

    // The circle's own display keeps the text as typed: 5000 shows the 5000-gon.
    void circleKeepsATypedNumberBeyondTheArrowsRange()
    {
        ShowAndActivate();
        QTest::mouseClick(Form->SpeedButtonCircle, Qt::LeftButton);
        Form->SpinEditN->setFocus(Qt::TabFocusReason);
        TypeIntoWindow(QStringLiteral("5000"));
        QTest::mouseClick(Form->SpeedButtonCircle, Qt::LeftButton);
        QCOMPARE(Form->SpinEditN->text(), QStringLiteral("5000"));
        QVERIFY(Form->SpinEditN->isEnabled());
        // (5000 / 2) sin(2π / 5000) = 3.14159...
        QCOMPARE(Form->LabelMethod1Area->text(), QStringLiteral("Area = 3.1416 units\u00b2"));
    }
};

QUORVEL_TEST_MAIN(TDisplayFailureTest)
#include "DisplayFailureTest.moc"
