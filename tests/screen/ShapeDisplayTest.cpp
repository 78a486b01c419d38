// What each shape button shows: the bounds, the signed area and the orientation of the
// reference table, the estimate of the window's own raster and against the exact area, Heron's
// block and the N field, the busy cursor while a display writes the window, the circle's areas
// for several N, the user's decimal separator and repeated displays.
#include "QuorvelTestMain.h"

#include "ErrorBoxSpy.h"
#include "FormState.h"
#include "catalogue/ShapeCatalogue.h"
#include "raster/PixelCountArea.h"
#include "runtime/FormatFixed.h"
#include "screen/FormPolygonQuorvel.h"
#include "screen/Image.h"
#include "screen/Label.h"
#include "screen/SpeedButton.h"
#include "screen/SpinEdit.h"

#include <QCursor>
#include <QEvent>
#include <QGuiApplication>
#include <QList>
#include <QTest>

#include <cmath>
#include <memory>

namespace {

QString Area(const char* Number)
{
    return QStringLiteral("Area = %1 units\u00b2").arg(QLatin1StringView(Number));
}

// The number in "Area = <number> units²", read with the C locale's full stop.
double AreaNumber(const QString& Caption)
{
    return Caption.section(u' ', 2, 2).toDouble();
}

// Method 2 as the window computes it: 1024 × 1024 cells over the shape's view window, outline
// cells at half weight.
QString EstimateText(std::span<const PolygonLibrary::TRealPoint> Polygon, const ShapeCatalogue::TViewWindow& Window,
                     int Decimals)
{
    const double Estimate =
        RasterArea::PixelCountArea(1024, 1024, Window.xMin, Window.xMax, Window.yMin, Window.yMax, Polygon, 0.5);
    return Area(RunTime::FormatFixed(Estimate, Decimals).c_str());
}

double Perimeter(std::span<const PolygonLibrary::TRealPoint> Polygon)
{
    double Length = 0;
    for (std::size_t i = 0; i + 1 < Polygon.size(); ++i)
        Length += std::hypot(Polygon[i + 1].x - Polygon[i].x, Polygon[i + 1].y - Polygon[i].y);
    return Length;
}

// The application's override cursor each time Target hears of an event of the type Watched,
// Qt::ArrowCursor where none is set. Qt sends a shown widget its hide and resize events at
// once, so a display's own writes to its labels are seen from inside the display.
class TOverrideCursorProbe : public QObject {
public:
    TOverrideCursorProbe(QWidget* Target, QEvent::Type Watched) : FWatched(Watched)
    {
        Target->installEventFilter(this);
    }

    QList<Qt::CursorShape> Shapes;

protected:
    bool eventFilter(QObject*, QEvent* Event) override
    {
        if (Event->type() == FWatched) {
            const QCursor* Cursor = QGuiApplication::overrideCursor();
            Shapes.append(Cursor != nullptr ? Cursor->shape() : Qt::ArrowCursor);
        }
        return false;
    }

private:
    QEvent::Type FWatched;
};

} // namespace

class TShapeDisplayTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<TFormPolygonQuorvel> Form;

    TSpeedButton* Button(const QString& Name) { return Form->findChild<TSpeedButton*>(Name); }

    void ShowCircle(const QString& N)
    {
        QTest::mouseClick(Form->SpeedButtonCircle, Qt::LeftButton);
        Form->SpinEditN->SetText(N);
    }

private slots:
    void init() { Form = std::make_unique<TFormPolygonQuorvel>(); }
    void cleanup()
    {
        Form.reset();
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }

    // Heron is the text of the Heron block, or none where the block is hidden.
    void shapesReportTheirReferenceResults_data()
    {
        using namespace ShapeCatalogue;
        using PolygonLibrary::TRealPoint;
        QTest::addColumn<QString>("ButtonName");
        QTest::addColumn<QStringList>("Bounds");
        QTest::addColumn<QString>("Method1");
        QTest::addColumn<QString>("Order");
        QTest::addColumn<QString>("Method2");
        QTest::addColumn<QString>("Heron");
        QTest::addColumn<bool>("SpinEditNEnabled");
        QTest::newRow("scalene triangle") << "SpeedButtonTriangle" << QStringList{"0", "450", "0", "300"}
                                          << Area("-60868") << "Clockwise"
                                          << EstimateText(ScaleneTriangle, TriangleWindow(600, 400), 0)
                                          << Area("60868") << false;
        QTest::newRow("convex octagon") << "SpeedButtonOctagon" << QStringList{"0.0", "112.5", "25.0", "100.0"}
                                        << Area("-2800.0") << "Clockwise"
                                        << EstimateText(ConvexOctagon, OctagonWindow(600, 400), 1) << QString()
                                        << false;
        QTest::newRow("circle at N = 50")
            << "SpeedButtonCircle" << QStringList{"-1.5750", "1.5750", "-1.0500", "1.0500"} << Area("3.1333")
            << "Counterclockwise"
            << EstimateText(std::span<const TRealPoint>(BuildCircleApproximation(50)), CircleWindow(600, 400), 4)
            << QString() << true;
        QTest::newRow("first non-convex polygon")
            << "SpeedButtonNonConvexPolygon1" << QStringList{"-0.2500", "1.2500", "0.0000", "1.0000"}
            << Area("0.3050") << "Counterclockwise"
            << EstimateText(std::span<const TRealPoint>(BuildNonConvexPolygon1()), NonConvexPolygon1Window(600, 400), 4)
            << QString() << false;
        QTest::newRow("second non-convex polygon")
            << "SpeedButtonNonConvexPolygon2" << QStringList{"0.00", "20.00", "0.00", "15.00"} << Area("119.24")
            << "Counterclockwise" << EstimateText(NonConvexPolygon2, NonConvexPolygon2Window(), 2) << QString()
            << false;
    }

    void shapesReportTheirReferenceResults()
    {
        QFETCH(QString, ButtonName);
        QFETCH(QStringList, Bounds);
        QFETCH(QString, Method1);
        QFETCH(QString, Order);
        QFETCH(QString, Method2);
        QFETCH(QString, Heron);
        QFETCH(bool, SpinEditNEnabled);
        // Start from another shape, so every text must be written by this click.
        QTest::mouseClick(ButtonName == "SpeedButtonOctagon" ? Form->SpeedButtonTriangle : Form->SpeedButtonOctagon,
                          Qt::LeftButton);
        QTest::mouseClick(Button(ButtonName), Qt::LeftButton);

        QCOMPARE((QStringList{Form->LabelxMin->text(), Form->LabelxMax->text(), Form->LabelyMin->text(),
                              Form->LabelyMax->text()}),
                 Bounds);
        QCOMPARE(Form->LabelMethod1Area->text(), Method1);
        QCOMPARE(Form->LabelOrder->text(), Order);
        QCOMPARE(Form->LabelMethod2Area->text(), Method2);
        QCOMPARE(!Form->LabelMethod3->isHidden(), !Heron.isNull());
        QCOMPARE(!Form->LabelMethod3Area->isHidden(), !Heron.isNull());
        if (!Heron.isNull())
            QCOMPARE(Form->LabelMethod3Area->text(), Heron);
        QCOMPARE(Form->SpinEditN->isEnabled(), SpinEditNEnabled);
        for (TSpeedButton* Other : Form->findChildren<TSpeedButton*>())
            QCOMPARE(Other->isChecked(), Other->objectName() == ButtonName);
    }

    // Every misjudged cell of the estimate touches the outline, so the estimate differs from the
    // exact area by less than a band one cell diagonal wide on each side of the perimeter.
    void estimateLiesWithinTheOutlineBandOfTheExactArea_data()
    {
        using namespace ShapeCatalogue;
        QTest::addColumn<QString>("ButtonName");
        QTest::addColumn<double>("ExactArea");
        QTest::addColumn<double>("Band");
        const auto BandOf = [](std::span<const PolygonLibrary::TRealPoint> Polygon, const TViewWindow& Window) {
            const double CellDiagonal =
                std::hypot((Window.xMax - Window.xMin) / 1024, (Window.yMax - Window.yMin) / 1024);
            return 2 * Perimeter(Polygon) * CellDiagonal;
        };
        QTest::newRow("scalene triangle") << "SpeedButtonTriangle" << 60867.71
                                          << BandOf(ScaleneTriangle, TriangleWindow(600, 400));
        QTest::newRow("convex octagon") << "SpeedButtonOctagon" << 2800.0 << BandOf(ConvexOctagon, OctagonWindow(600, 400));
        QTest::newRow("first non-convex polygon")
            << "SpeedButtonNonConvexPolygon1" << 0.305
            << BandOf(std::span<const PolygonLibrary::TRealPoint>(BuildNonConvexPolygon1()), NonConvexPolygon1Window(600, 400));
        QTest::newRow("second non-convex polygon")
            << "SpeedButtonNonConvexPolygon2" << 30525.0 / 256 << BandOf(NonConvexPolygon2, NonConvexPolygon2Window());
    }

    void estimateLiesWithinTheOutlineBandOfTheExactArea()
    {
        QFETCH(QString, ButtonName);
        QFETCH(double, ExactArea);
        QFETCH(double, Band);
        QTest::mouseClick(Button(ButtonName), Qt::LeftButton);
        const double Estimate = AreaNumber(Form->LabelMethod2Area->text());
        QVERIFY2(std::fabs(Estimate - ExactArea) < Band, qPrintable(Form->LabelMethod2Area->text()));
    }

    // From the triangle every other shape hides the Heron block, the display's last write, and
    // gives xMax a text of another width.
    void busyCursorShowsWhileTheDisplayWritesTheWindow_data()
    {
        QTest::addColumn<QString>("ButtonName");
        QTest::newRow("convex octagon") << "SpeedButtonOctagon";
        QTest::newRow("circle") << "SpeedButtonCircle";
        QTest::newRow("first non-convex polygon") << "SpeedButtonNonConvexPolygon1";
        QTest::newRow("second non-convex polygon") << "SpeedButtonNonConvexPolygon2";
    }

    void busyCursorShowsWhileTheDisplayWritesTheWindow()
    {
        QFETCH(QString, ButtonName);
        Form->show();
        QVERIFY(QTest::qWaitForWindowExposed(Form.get()));
        TOverrideCursorProbe BoundWritten(Form->LabelxMax, QEvent::Resize);
        TOverrideCursorProbe HeronHidden(Form->LabelMethod3Area, QEvent::Hide);
        QTest::mouseClick(Button(ButtonName), Qt::LeftButton);
        QCOMPARE(BoundWritten.Shapes, QList<Qt::CursorShape>{Qt::WaitCursor});
        QCOMPARE(HeronHidden.Shapes, QList<Qt::CursorShape>{Qt::WaitCursor});
        QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
    }

    void heronBlockFollowsTheTriangle()
    {
        QCOMPARE(Form->LabelMethod3Area->text(), Area("60868"));
        QTest::mouseClick(Form->SpeedButtonNonConvexPolygon1, Qt::LeftButton);
        QVERIFY(Form->LabelMethod3->isHidden());
        QVERIFY(Form->LabelMethod3Area->isHidden());
        QTest::mouseClick(Form->SpeedButtonTriangle, Qt::LeftButton);
        QVERIFY(!Form->LabelMethod3->isHidden());
        QVERIFY(!Form->LabelMethod3Area->isHidden());
        QCOMPARE(Form->LabelMethod3Area->text(), Area("60868"));
    }

    // The printed areas of the reference, and (N / 2) sin(2π / N), the area of the regular
    // N-gon, printed the same way.
    void circleShowsTheNGonOfTheField_data()
    {
        QTest::addColumn<QString>("N");
        QTest::addColumn<QString>("Method1");
        QTest::newRow("N = 3") << "3" << Area("1.2990");
        QTest::newRow("N = 4") << "4" << Area("2.0000");
        QTest::newRow("N = 7") << "7" << Area("2.7364");
        QTest::newRow("N = 50") << "50" << Area("3.1333");
        QTest::newRow("N = 999") << "999" << Area("3.1416");
        QTest::newRow("N = 5000, pasted beyond the arrows' range") << "5000" << Area("3.1416");
        QTest::newRow("N = 65536, the largest list") << "65536" << Area("3.1416");
        QTest::newRow("empty text gives N = 3") << "" << Area("1.2990");
        QTest::newRow("a lone sign gives N = 3") << "-" << Area("1.2990");
    }

    void circleShowsTheNGonOfTheField()
    {
        QFETCH(QString, N);
        QFETCH(QString, Method1);
        TErrorBoxSpy Spy;
        ShowCircle(N);
        QCOMPARE(Spy.Boxes.size(), 0);
        QCOMPARE(Form->LabelMethod1Area->text(), Method1);
        const int Corners = Form->SpinEditN->Value();
        QCOMPARE(Method1, QStringLiteral("Area = %1 units\u00b2")
                              .arg(Corners / 2.0 * std::sin(2 * M_PI / Corners), 0, 'f', 4));
        QCOMPARE(Form->LabelOrder->text(), QStringLiteral("Counterclockwise"));
        QVERIFY(Form->SpinEditN->isEnabled());
        QCOMPARE(Form->SpinEditN->text(), N);
    }

    void clickOnTheButtonThatIsDownRedraws()
    {
        QTest::mouseClick(Form->SpeedButtonOctagon, Qt::LeftButton);
        const TFormState First = CaptureFormState(*Form);
        const qint64 FirstPicture = Form->ImageArea->Picture().cacheKey();
        QTest::mouseClick(Form->SpeedButtonOctagon, Qt::LeftButton);
        QVERIFY(Form->SpeedButtonOctagon->isChecked());
        QVERIFY(Form->ImageArea->Picture().cacheKey() != FirstPicture);
        QCOMPARE(CaptureFormState(*Form), First);
    }

    void numbersUseTheUsersDecimalSeparator()
    {
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        QTest::mouseClick(Form->SpeedButtonOctagon, Qt::LeftButton);
        QCOMPARE(Form->LabelxMax->text(), QStringLiteral("112,5"));
        QCOMPARE(Form->LabelMethod1Area->text(), Area("-2800,0"));
        QTest::mouseClick(Form->SpeedButtonTriangle, Qt::LeftButton);
        QCOMPARE(Form->LabelMethod1Area->text(), Area("-60868"));
    }

    // Under the sanitizers a leak of any display's storage fails the program at its end.
    void repeatedDisplaysGiveTheSameWindow()
    {
        TErrorBoxSpy Spy;
        const TFormState Triangle = CaptureFormState(*Form);
        for (int Round = 0; Round < 5; ++Round) {
            for (TSpeedButton* Shape : Form->findChildren<TSpeedButton*>())
                QTest::mouseClick(Shape, Qt::LeftButton);
            Form->SpinEditN->SetText(QStringLiteral("2"));
            Form->SpinEditN->SetText(QStringLiteral("50"));
            QTest::mouseClick(Form->SpeedButtonTriangle, Qt::LeftButton);
            QCOMPARE(CaptureFormState(*Form).Captions, Triangle.Captions);
            QCOMPARE(Form->ImageArea->Picture(), Triangle.Picture);
        }
        QCOMPARE(Spy.Boxes.size(), 5);
    }
};

QUORVEL_TEST_MAIN(TShapeDisplayTest)
#include "ShapeDisplayTest.moc"
