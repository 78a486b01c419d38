// The pixels of the picture: yellow inside, the one-pixel red outline through the mapped and
// flipped vertices, white outside reached from the top-left pixel, the blue cross on the
// centroid pixel and the black vertex numbers centred on their vertices.
#include "QuorvelTestMain.h"

#include "geometry/PolygonLibrary.h"
#include "raster/PictureColours.h"
#include "screen/FormPolygonQuorvel.h"
#include "screen/Image.h"
#include "screen/SpeedButton.h"
#include "screen/VertexNumbers.h"

#include <QHash>
#include <QPainter>
#include <QTest>

#include <memory>
#include <vector>

namespace {

constexpr QRgb Yellow = RasterArea::clYellow;
constexpr QRgb Red = RasterArea::clRed;
constexpr QRgb White = RasterArea::clWhite;
constexpr QRgb Blue = RasterArea::clBlue;

using PolygonLibrary::TPoint;

constexpr QRgb Black = 0xff000000;

int InkIn(const QImage& Picture, const QRect& Box)
{
    int Count = 0;
    const QRect Clipped = Box & Picture.rect();
    for (int y = Clipped.top(); y <= Clipped.bottom(); ++y)
        for (int x = Clipped.left(); x <= Clipped.right(); ++x)
            Count += Picture.pixel(x, y) == Black;
    return Count;
}

// The colours met along a row from left to right, each run counted once.
QList<QRgb> RunsOfRow(const QImage& Picture, int y)
{
    QList<QRgb> Runs;
    for (int x = 0; x < Picture.width(); ++x)
        if (Runs.isEmpty() || Runs.back() != Picture.pixel(x, y))
            Runs.append(Picture.pixel(x, y));
    return Runs;
}

// The cross covers the two pixel columns Cx - 1, Cx from Cy - Arm to Cy + Arm - 1 and the
// two pixel rows Cy - 1, Cy from Cx - Arm to Cx + Arm - 1.
bool InCross(int x, int y, TPoint Centre, int Arm)
{
    const bool Vertical = (x == Centre.X - 1 || x == Centre.X) && y >= Centre.Y - Arm && y < Centre.Y + Arm;
    const bool Horizontal = (y == Centre.Y - 1 || y == Centre.Y) && x >= Centre.X - Arm && x < Centre.X + Arm;
    return Vertical || Horizontal;
}

} // namespace

Q_DECLARE_METATYPE(PolygonLibrary::TPoint)

class TDisplayPictureTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<TFormPolygonQuorvel> Form;

    QImage Picture() const { return Form->ImageArea->Picture(); }

private slots:
    void init() { Form = std::make_unique<TFormPolygonQuorvel>(); }
    void cleanup() { Form.reset(); }

    void pictureHasTheSizeOfTheImageControl()
    {
        QCOMPARE(Picture().size(), Form->ImageArea->size());
        QCOMPARE(Picture().format(), QImage::Format_RGB32);
    }

    // The picture stores its five colours exactly: the digits are drawn without smoothing.
    void everyPixelIsOneOfTheFiveColours_data()
    {
        QTest::addColumn<QString>("ButtonName");
        for (const char* Name : {"SpeedButtonTriangle", "SpeedButtonOctagon", "SpeedButtonCircle",
                                 "SpeedButtonNonConvexPolygon1", "SpeedButtonNonConvexPolygon2"})
            QTest::newRow(Name) << Name;
    }

    void everyPixelIsOneOfTheFiveColours()
    {
        QFETCH(QString, ButtonName);
        QTest::mouseClick(Form->findChild<QWidget*>(ButtonName), Qt::LeftButton);
        const QImage Image = Picture();
        QHash<QRgb, int> Counts;
        for (int y = 0; y < Image.height(); ++y)
            for (int x = 0; x < Image.width(); ++x)
                ++Counts[Image.pixel(x, y)];
        for (auto Colour = Counts.cbegin(); Colour != Counts.cend(); ++Colour)
            QVERIFY2(QList<QRgb>({Yellow, Red, White, Blue, Black}).contains(Colour.key()),
                     qPrintable(QStringLiteral("%1 pixels of #%2").arg(Colour.value()).arg(Colour.key(), 8, 16)));
        QVERIFY(Counts.value(Black) > 0);
        QVERIFY(Counts.value(Blue) > 0);
    }

    void deviceSizeKeepsTheAspectExactly_data()
    {
        QTest::addColumn<QSize>("Logical");
        QTest::addColumn<qreal>("Ratio");
        QTest::addColumn<QSize>("Device");
        QTest::newRow("ratio 1") << QSize(600, 400) << 1.0 << QSize(600, 400);
        QTest::newRow("ratio 1.25") << QSize(600, 400) << 1.25 << QSize(750, 500);
        QTest::newRow("ratio 1.5") << QSize(600, 400) << 1.5 << QSize(900, 600);
        QTest::newRow("ratio 2") << QSize(600, 400) << 2.0 << QSize(1200, 800);
        // 625 × 417 would make the triangle's xMax 449.64 and the octagon's 112.4.
        QTest::newRow("ratio 1.0417 stays 3 : 2") << QSize(600, 400) << 1.0417 << QSize(624, 416);
        QTest::newRow("another control, ratio 1.5") << QSize(750, 500) << 1.5 << QSize(1125, 750);
        QTest::newRow("coprime sides keep their size") << QSize(601, 400) << 1.25 << QSize(601, 400);
        QTest::newRow("empty control") << QSize(0, 0) << 2.0 << QSize(0, 0);
    }

    void deviceSizeKeepsTheAspectExactly()
    {
        QFETCH(QSize, Logical);
        QFETCH(qreal, Ratio);
        QFETCH(QSize, Device);
        QCOMPARE(PictureDeviceSize(Logical, Ratio), Device);
    }

    void octagonOutlineRunsThroughItsImagePoints()
    {
        QTest::mouseClick(Form->SpeedButtonOctagon, Qt::LeftButton);
        const QImage Image = Picture();
        // Horizontal and vertical sides, clear of the numbers at the corners.
        for (int x = 260; x <= 327; ++x) {
            QCOMPARE(Image.pixel(x, 52), White);
            QCOMPARE(Image.pixel(x, 53), Red);
            QCOMPARE(Image.pixel(x, 54), Yellow);
            QCOMPARE(Image.pixel(x, 372), Yellow);
            QCOMPARE(Image.pixel(x, 373), Red);
            QCOMPARE(Image.pixel(x, 374), White);
        }
        for (int y = 180; y <= 247; ++y) {
            QCOMPARE(Image.pixel(132, y), White);
            QCOMPARE(Image.pixel(133, y), Red);
            QCOMPARE(Image.pixel(134, y), Yellow);
            QCOMPARE(Image.pixel(452, y), Yellow);
            QCOMPARE(Image.pixel(453, y), Red);
            QCOMPARE(Image.pixel(454, y), White);
        }
        // The 45-degree side from (133, 160) to (240, 53) takes exactly the pixels of its line.
        for (int k = 20; k <= 87; ++k) {
            QCOMPARE(Image.pixel(133 + k, 160 - k), Red);
            QCOMPARE(Image.pixel(132 + k, 160 - k), White);
            QCOMPARE(Image.pixel(134 + k, 160 - k), Yellow);
        }
        QCOMPARE(Image.pixel(0, 0), White);
        QCOMPARE(Image.pixel(599, 399), White);
        QCOMPARE(Image.pixel(300, 300), Yellow);
    }

    // Every row through a convex shape reads white, red, yellow, red, white; rows beside it
    // are white. Numbers and the cross are left out of the rows checked.
    void convexShapesAreFilledInsideAndWhiteOutside_data()
    {
        QTest::addColumn<QString>("ButtonName");
        QTest::addColumn<int>("FirstRow");
        QTest::addColumn<int>("LastRow");
        QTest::addColumn<QList<int>>("RowsBeside");
        QTest::newRow("scalene triangle") << "SpeedButtonTriangle" << 40 << 230 << QList<int>{0};
        QTest::newRow("convex octagon") << "SpeedButtonOctagon" << 70 << 145 << QList<int>{20, 390};
    }

    void convexShapesAreFilledInsideAndWhiteOutside()
    {
        QFETCH(QString, ButtonName);
        QFETCH(int, FirstRow);
        QFETCH(int, LastRow);
        QFETCH(QList<int>, RowsBeside);
        QTest::mouseClick(Form->findChild<QWidget*>(ButtonName), Qt::LeftButton);
        const QImage Image = Picture();
        for (int y = FirstRow; y <= LastRow; ++y)
            QCOMPARE(RunsOfRow(Image, y), (QList<QRgb>{White, Red, Yellow, Red, White}));
        for (int y : RowsBeside)
            QCOMPARE(RunsOfRow(Image, y), QList<QRgb>{White});
    }

    void triangleOutlineMeetsItsImagePoints()
    {
        const QImage Image = Picture();
        // Corners (11, 389), (20, 13), (588, 333): the leftmost and lowest red pixels of the
        // outline are those of corner 1, the highest that of corner 2, the rightmost of corner 3;
        // the numbers are drawn over the corners, so the extremes are taken from the red pixels.
        int Left = Image.width(), Right = -1, Top = Image.height(), Bottom = -1;
        for (int y = 0; y < Image.height(); ++y)
            for (int x = 0; x < Image.width(); ++x)
                if (Image.pixel(x, y) == Red) {
                    Left = qMin(Left, x);
                    Right = qMax(Right, x);
                    Top = qMin(Top, y);
                    Bottom = qMax(Bottom, y);
                }
        QVERIFY(Left >= 11 && Left <= 13);
        QVERIFY(Right <= 588 && Right >= 580);
        QVERIFY(Top >= 13 && Top <= 20);
        QVERIFY(Bottom <= 389 && Bottom >= 385);
        // The steep side from corner 1 to corner 2 takes one pixel per row, within a pixel of the
        // straight line through the image points (the raster may round either way at a tie).
        for (int y = 40; y <= 360; ++y) {
            int x = 0;
            while (Image.pixel(x, y) != Red)
                ++x;
            QCOMPARE(Image.pixel(x + 1, y) == Red, false);
            const double OnTheLine = 11 + (389.0 - y) * (20 - 11) / (389 - 13);
            QVERIFY2(qAbs(x - OnTheLine) <= 1, qPrintable(QString::number(y)));
        }
    }

    void crossMarksTheCentroidPixel_data()
    {
        QTest::addColumn<QString>("ButtonName");
        QTest::addColumn<QSize>("PictureSize");
        QTest::addColumn<TPoint>("Centroid");
        QTest::addColumn<int>("Arm");
        QTest::newRow("scalene triangle") << "SpeedButtonTriangle" << QSize(600, 400) << TPoint{206, 245} << 6;
        QTest::newRow("convex octagon") << "SpeedButtonOctagon" << QSize(600, 400) << TPoint{293, 213} << 6;
        // 500 × 15 / 1000 = 7.5 rounds away from zero; the centroid (55, 60) lands on
        // (Round(55 × 20 / 3), 500 - Round(35 × 20 / 3)).
        QTest::newRow("convex octagon, picture 500 high") << "SpeedButtonOctagon" << QSize(750, 500)
                                                          << TPoint{367, 267} << 8;
    }

    void crossMarksTheCentroidPixel()
    {
        QFETCH(QString, ButtonName);
        QFETCH(QSize, PictureSize);
        QFETCH(TPoint, Centroid);
        QFETCH(int, Arm);
        Form->ImageArea->resize(PictureSize);
        QTest::mouseClick(Form->findChild<QWidget*>(ButtonName), Qt::LeftButton);
        const QImage Image = Picture();
        QCOMPARE(Image.size(), PictureSize);
        for (int y = Centroid.Y - Arm - 3; y <= Centroid.Y + Arm + 3; ++y)
            for (int x = Centroid.X - Arm - 3; x <= Centroid.X + Arm + 3; ++x)
                QCOMPARE(Image.pixel(x, y) == Blue, InCross(x, y, Centroid, Arm));
        QCOMPARE(Image.pixel(Centroid.X + Arm + 1, Centroid.Y), Yellow);
    }

    void numbersStandCentredOnTheirCorners()
    {
        QTest::mouseClick(Form->SpeedButtonOctagon, Qt::LeftButton);
        const QImage Image = Picture();
        const std::vector<QPoint> Corners{{133, 160}, {240, 53}, {347, 53}, {453, 160},
                                          {453, 267}, {347, 373}, {240, 373}, {133, 267}};
        // One digit of a 24-pixel cell lies within 12 pixels of the point it is centred on.
        for (const QPoint& Corner : Corners)
            QVERIFY(InkIn(Image, QRect(Corner - QPoint(12, 12), QSize(25, 25))) > 10);
        QCOMPARE(InkIn(Image, QRect(150, 70, 280, 280)), 0);
        QCOMPARE(InkIn(Image, Image.rect()),
                 [&] {
                     int Sum = 0;
                     for (const QPoint& Corner : Corners)
                         Sum += InkIn(Image, QRect(Corner - QPoint(12, 12), QSize(25, 25)));
                     return Sum;
                 }());
    }

    // Every step-th vertex is numbered, step = High div 50 but at least 1; the closing entry never.
    void numberingStepKeepsAboutFiftyNumbers_data()
    {
        QTest::addColumn<int>("High");
        QTest::addColumn<int>("Step");
        QTest::newRow("High 99 numbers every vertex") << 99 << 1;
        QTest::newRow("High 100 numbers every second") << 100 << 2;
        QTest::newRow("High 149 numbers every second") << 149 << 2;
        QTest::newRow("High 150 numbers every third") << 150 << 3;
    }

    void numberingStepKeepsAboutFiftyNumbers()
    {
        QFETCH(int, High);
        QFETCH(int, Step);
        // Vertices on a grid of 40 × 24-pixel cells far enough apart for three digits in 12 pixels.
        QImage Image(16 * 40, 10 * 24, QImage::Format_RGB32);
        Image.fill(White);
        std::vector<TPoint> Points;
        for (int i = 0; i < High; ++i)
            Points.push_back(TPoint{(i % 16) * 40 + 20, (i / 16) * 24 + 12});
        Points.push_back(TPoint{20, 12});
        {
            QPainter Painter(&Image);
            TVertexNumbers().Draw(Painter, Points, 12);
        }
        for (int i = 0; i < High; ++i) {
            const QRect Cell(Points[i].X - 20, Points[i].Y - 12, 40, 24);
            QVERIFY2((InkIn(Image, Cell) > 0) == (i % Step == 0), qPrintable(QString::number(i)));
        }
    }

    // The face is kept between displays; a new cell height must not draw with the old one.
    void numbersKeptBetweenDisplaysFollowTheCellHeight()
    {
        const std::vector<TPoint> Points{{60, 40}, {60, 40}};
        const auto Drawn = [&](TVertexNumbers& Numbers, std::int32_t CellHeight) {
            QImage Image(120, 80, QImage::Format_RGB32);
            Image.fill(White);
            QPainter Painter(&Image);
            Numbers.Draw(Painter, Points, CellHeight);
            Painter.end();
            return Image;
        };
        TVertexNumbers Kept;
        const QImage Small = Drawn(Kept, 12);
        const QImage Large = Drawn(Kept, 32);
        TVertexNumbers Fresh;
        QCOMPARE(Large, Drawn(Fresh, 32));
        QVERIFY(Large != Small);
    }
};

QUORVEL_TEST_MAIN(TDisplayPictureTest)
#include "DisplayPictureTest.moc"
