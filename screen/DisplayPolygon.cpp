#include "screen/FormPolygonQuorvel.h"

#include "raster/OutlinedPolygonPicture.h"
#include "raster/PixelCountArea.h"
#include "runtime/Errors.h"
#include "runtime/FloatFaults.h"
#include "runtime/IntegerMath.h"
#include "screen/BusyCursor.h"
#include "screen/CentroidCross.h"
#include "screen/Image.h"
#include "screen/Label.h"
#include "screen/ReportText.h"
#include "screen/SpinEdit.h"

#include <QImage>
#include <QPainter>

using PolygonLibrary::TPoint;
using PolygonLibrary::TPointArray;
using PolygonLibrary::TRealPoint;

namespace {

// 0xffRRGGBB, the cells of a QImage::Format_RGB32 picture.
constexpr std::uint32_t clYellow = 0xffffff00;
constexpr std::uint32_t clRed = 0xffff0000;
constexpr std::uint32_t clWhite = 0xffffffff;

struct TScales {
    double x;
    double y;
};

// Pixels per world unit. A view window of no width gives a division by zero here, before
// anything else is computed.
TScales PictureScales(std::int32_t W, std::int32_t H, double xMin, double xMax, double yMin, double yMax)
{
    long double Width = W;
    long double Height = H;
    long double xRange = static_cast<long double>(xMax) - xMin;
    long double yRange = static_cast<long double>(yMax) - yMin;
    const RunTime::TFloatFaultWatch Watch(Width, Height, xRange, yRange);
    TScales Scales{static_cast<double>(Width / xRange), static_cast<double>(Height / yRange)};
    Watch.Raise(Scales.x, Scales.y);
    return Scales;
}

QImage CreatePicture(std::int32_t W, std::int32_t H)
{
    QImage Picture(W, H, QImage::Format_RGB32);
    if (Picture.isNull() && W > 0 && H > 0)
        throw RunTime::EOutOfMemory();
    return Picture;
}

} // namespace

void TFormPolygonQuorvel::DisplayPolygon(std::span<const TRealPoint> Polygon, double xMin, double xMax, double yMin,
                                         double yMax, std::int32_t Decimals)
{
    const TBusyCursor BusyCursor;
    const QSize PictureSize = ImageArea->PictureSize();
    const std::int32_t W = PictureSize.width();
    const std::int32_t H = PictureSize.height();
    QImage Picture = CreatePicture(W, H);
    const TScales Scales = PictureScales(W, H, xMin, xMax, yMin, yMax);

    double SignedArea;
    TRealPoint Centroid;
    PolygonLibrary::PolygonCentroid(Polygon, SignedArea, Centroid);
    const TPoint CentroidPixel = PolygonLibrary::ScaleRealPoint(Centroid, H, xMin, Scales.x, yMin, Scales.y);
    const double Estimate = RasterArea::PixelCountArea(1024, 1024, xMin, xMax, yMin, yMax, Polygon, 0.5);

    {
        TPointArray Points;
        PolygonLibrary::ScaleRealPolygon(Polygon, Points, xMin, Scales.x, yMin, Scales.y);
        PolygonLibrary::FlipPolygonY(H, Points);
        const Raster::TCellRaster<std::uint32_t> Cells{reinterpret_cast<std::uint32_t*>(Picture.bits()), W, H,
                                                        Picture.bytesPerLine()};
        Raster::PaintOutlinedPolygon(Cells, Points, clYellow, clRed, clWhite);

        QPainter Painter(&Picture);
        const std::int32_t Arm = RunTime::MulDiv(H, 15, 1000);
        DrawCentroidCross(Painter, CentroidPixel, Arm);
        FVertexNumbers.Draw(Painter, Points, RunTime::CheckedMul(4, Arm));
    }

    const QString xMinText = NumberText(xMin, Decimals);
    const QString xMaxText = NumberText(xMax, Decimals);
    const QString yMinText = NumberText(yMin, Decimals);
    const QString yMaxText = NumberText(yMax, Decimals);
    const QString Method1Text = AreaText(SignedArea, Decimals);
    const QString Method2Text = AreaText(Estimate, Decimals);
    const QString Orientation = OrientationText(SignedArea);
    const QString PictureDescription = QStringLiteral("Polygon with %1 corners, %2, centroid marked by a blue cross")
                                           .arg(static_cast<qsizetype>(Polygon.size()) - 1)
                                           .arg(Orientation.toLower());

    LabelxMin->SetCaption(xMinText);
    LabelxMax->SetCaption(xMaxText);
    LabelyMin->SetCaption(yMinText);
    LabelyMax->SetCaption(yMaxText);
    LabelMethod1Area->SetCaption(Method1Text);
    LabelMethod2Area->SetCaption(Method2Text);
    LabelOrder->SetCaption(Orientation);
    ImageArea->SetPicture(Picture);
    ImageArea->setAccessibleDescription(PictureDescription);

    LabelMethod3->setVisible(false);
    LabelMethod3Area->setVisible(false);
    SpinEditN->setEnabled(false);
}
