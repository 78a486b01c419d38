// The picture at the screen's device pixels, run once per device pixel ratio (QT_SCALE_FACTOR
// set by ctest): its size keeps 3 : 2 exactly, it is shown at the control's logical size, the
// outline stays one device pixel wide, the cross's arm and pen follow the device height, and
// every pixel is one of the five colours. ShapeDisplayTest runs at the same ratios for the texts.
#include "QuorvelTestMain.h"

#include "screen/FormPolygonQuorvel.h"
#include "screen/Image.h"
#include "screen/SpeedButton.h"

#include <QTest>

#include <memory>

namespace {

constexpr QRgb Yellow = 0xffffff00;
constexpr QRgb Red = 0xffff0000;
constexpr QRgb White = 0xffffffff;
constexpr QRgb Blue = 0xff0000ff;
constexpr QRgb Black = 0xff000000;

// The lengths of the runs of one colour met along a line of pixels.
QList<int> RunLengths(const QImage& Image, QPoint From, QPoint Step, QRgb Colour)
{
    QList<int> Runs;
    bool Inside = false;
    for (QPoint P = From; Image.rect().contains(P); P += Step) {
        const bool Hit = Image.pixel(P) == Colour;
        if (Hit && !Inside)
            Runs.append(0);
        if (Hit)
            ++Runs.back();
        Inside = Hit;
    }
    return Runs;
}

} // namespace

class THiDpiPictureTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<TFormPolygonQuorvel> Form;

    QImage Picture() const { return Form->ImageArea->Picture(); }

private slots:
    void init()
    {
        Form = std::make_unique<TFormPolygonQuorvel>();
        Form->show();
        QVERIFY(QTest::qWaitForWindowExposed(Form.get()));
        QTest::mouseClick(Form->SpeedButtonOctagon, Qt::LeftButton);
    }

    void cleanup() { Form.reset(); }

    void pictureHasTheDevicePixelsOfTheControl()
    {
        const qreal Ratio = Form->ImageArea->devicePixelRatioF();
        QCOMPARE(Form->ImageArea->size(), QSize(600, 400));
        // 3 × 2 units of 200 r pixels rounded: 600 r × 400 r where that is whole (1.25, 1.5, 2),
        // 624 × 416 at 1.0417, where 625 × 417 would lose the aspect.
        const QSize Size = Picture().size();
        QCOMPARE(Size.height() % 2, 0);
        QCOMPARE(Size.width(), Size.height() / 2 * 3);
        QVERIFY2(qAbs(Size.height() / 2 - 200 * Ratio) <= 0.5, qPrintable(QString::number(Size.height())));
        // Shown at the control's logical size, one picture pixel per device pixel (within the
        // rounding of the unit).
        QCOMPARE(Picture().devicePixelRatio(), Size.width() / 600.0);
        QCOMPARE(Picture().deviceIndependentSize(), QSizeF(600, 400));
    }

    // The octagon's top and left sides cross the middle column and row once, one pixel wide.
    void outlineIsOneDevicePixelWide()
    {
        const QImage Image = Picture();
        const int W = Image.width();
        const int H = Image.height();
        QCOMPARE(RunLengths(Image, QPoint(W / 2, 0), QPoint(0, 1), Red), (QList<int>{1, 1}));
        QCOMPARE(RunLengths(Image, QPoint(0, H / 2), QPoint(1, 0), Red), (QList<int>{1, 1}));
        QCOMPARE(Image.pixel(W / 2, H / 4), Yellow);
        QCOMPARE(Image.pixel(0, 0), White);
    }

    // arm = height × 15 ÷ 1000 rounded; the pen is two device pixels wide, so the cross holds
    // 2 × 2 arm pixels per stroke less the 2 × 2 where they meet.
    void crossFollowsTheDeviceHeight()
    {
        const QImage Image = Picture();
        const int Arm = qRound(Image.height() * 15 / 1000.0);
        int BluePixels = 0;
        for (int y = 0; y < Image.height(); ++y)
            for (int x = 0; x < Image.width(); ++x)
                BluePixels += Image.pixel(x, y) == Blue;
        QCOMPARE(BluePixels, 8 * Arm - 4);
        // The horizontal stroke through the centroid's row, 2 arm long.
        const int CentreY = Image.height() - qRound(35.0 * Image.height() / 75);
        QCOMPARE(RunLengths(Image, QPoint(0, CentreY), QPoint(1, 0), Blue), QList<int>{2 * Arm});
    }

    void everyPixelIsOneOfTheFiveColours()
    {
        const QImage Image = Picture();
        for (int y = 0; y < Image.height(); ++y)
            for (int x = 0; x < Image.width(); ++x) {
                const QRgb Pixel = Image.pixel(x, y);
                if (Pixel != Yellow && Pixel != Red && Pixel != White && Pixel != Blue && Pixel != Black)
                    QFAIL(qPrintable(QStringLiteral("pixel (%1, %2) is #%3").arg(x).arg(y).arg(Pixel, 8, 16)));
            }
    }
};

QUORVEL_TEST_MAIN(THiDpiPictureTest)
#include "HiDpiPictureTest.moc"
