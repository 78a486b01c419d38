/*
 * Turns a polygon in world coordinates into the window's picture and report. The picture, the
 * scales, both areas, the centroid and the texts are first worked out in local variables, and only
 * then handed to the labels and the image area. The centroid and the vertices are placed with the
 * same scales and view minimums, so the cross and the outline share one coordinate system.
 */
#include "screen/FormPolygonQuorvel.h"

#include "errors/Errors.h"
#include "extended/FloatFaults.h"
#include "raster/OutlinedPolygonPicture.h"
#include "raster/PictureColours.h"
#include "raster/PixelCountArea.h"
#include "runtime/IntegerMath.h"
#include "desktop/BusyCursor.h"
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

// Method 2 counts cells of a square raster of its own, whatever the picture's size; outline
// cells count half, as they lie half inside the polygon on average.
constexpr std::int32_t EstimateRasterSize = 1024;
constexpr double EstimateOutlineWeight = 0.5;

struct TScales {
    double x;
    double y;
};

// Pixels per world unit. A view window of no width gives a division by zero here, after the
// picture is created and before the centroid, the estimate or any drawing. Each scale has its own
// watch, x first, since either can fault in any of three ways and the first fault decides.
TScales PictureScales(std::int32_t W, std::int32_t H, double xMin, double xMax, double yMin, double yMax)
{
    const auto Scale = [](std::int32_t Pixels, double Min, double Max) {
        // The subtraction and the division are done in extended precision and only the quotient is
        // rounded to double. For example, 792 pixels over a view from -1 to 1 give 396 pixels per
        // unit.
        return static_cast<double>(RunTime::TExtended(Pixels) / (RunTime::TExtended(Max) - Min));
    };
    const double x = RunTime::Watched(Scale, W, xMin, xMax);
    const double y = RunTime::Watched(Scale, H, yMin, yMax);
    return {x, y};
}

QImage CreatePicture(std::int32_t W, std::int32_t H)
{
    QImage Picture(W, H, QImage::Format_RGB32);
    // A null image of positive size means its pixels could not be allocated. A zero or negative
    // size gives a null image too, but that is no lack of memory and is passed on.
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
    const double Estimate = RasterArea::PixelCountArea(EstimateRasterSize, EstimateRasterSize, xMin, xMax, yMin, yMax,
                                                       Polygon, EstimateOutlineWeight);

    {
        TPointArray Points;
        PolygonLibrary::ScaleRealPolygon(Polygon, Points, xMin, Scales.x, yMin, Scales.y);
        // The span is taken after Points has been filled, since growing the array could move its
        // storage. The flip works in place through it, so the painting and the vertex numbers
        // below both use the flipped pixels.
        const std::span<TPoint> Pixels(Points);
        PolygonLibrary::FlipPolygonY(H, Pixels);
        // The cells are the image's own memory: RGB32 stores four bytes per pixel, one
        // std::uint32_t, and bytesPerLine gives the distance between rows.
        const RasterArea::TCellRaster<std::uint32_t> Cells{reinterpret_cast<std::uint32_t*>(Picture.bits()), W, H,
                                                        Picture.bytesPerLine()};
        RasterArea::PaintOutlinedPolygon(Cells, Pixels, RasterArea::clYellow, RasterArea::clRed, RasterArea::clWhite);

        // The painter ends with this block, before Picture is handed to the image area below.
        QPainter Painter(&Picture);
        // The arm is 1.5% of the picture's height, rounded: for H = 477, 7155 / 1000 gives 7, and
        // the vertex numbers get 4 × 7 = 28.
        const std::int32_t Arm = RunTime::MulDiv(H, 15, 1000);
        DrawCentroidCross(Painter, CentroidPixel, Arm);
        FVertexNumbers.Draw(Painter, Pixels, RunTime::CheckedMul(4, Arm));
    }

    const QString xMinText = NumberText(xMin, Decimals);
    const QString xMaxText = NumberText(xMax, Decimals);
    const QString yMinText = NumberText(yMin, Decimals);
    const QString yMaxText = NumberText(yMax, Decimals);
    const QString Method1Text = AreaText(SignedArea, Decimals);
    const QString Method2Text = AreaText(Estimate, Decimals);
    const QString Orientation = OrientationText(SignedArea);
    // The count is one less than the number of points passed in: four points are described as 3
    // corners.
    const QString PictureDescription = QStringLiteral("Polygon with %1 corners, %2, centroid marked by a blue cross")
                                           .arg(static_cast<qsizetype>(Polygon.size()) - 1)
                                           .arg(Orientation.toLower());

    // Nothing on the window has changed up to here, so an exception thrown above leaves the
    // previous report and picture standing together.
    LabelxMin->SetCaption(xMinText);
    LabelxMax->SetCaption(xMaxText);
    LabelyMin->SetCaption(yMinText);
    LabelyMax->SetCaption(yMaxText);
    LabelMethod1Area->SetCaption(Method1Text);
    LabelMethod2Area->SetCaption(Method2Text);
    LabelOrder->SetCaption(Orientation);
    ImageArea->SetPicture(Picture);
    ImageArea->setAccessibleDescription(PictureDescription);

    // Each display starts without the third method, so a handler that wants its labels shown must
    // do so after this call.
    LabelMethod3->setVisible(false);
    LabelMethod3Area->setVisible(false);
    // Only recorded here; RunEventHandler applies it to the field once the handler is done. A
    // handler that wants the field enabled sets the flag after this call.
    FSpinEditNEnabled = false;
}
