/*
 * Turns a click on a shape button into a display: each handler takes a polygon, gets the view
 * window for it and passes both to DisplayPolygon with the decimals of that shape's report. The
 * circle alone reads N from SpinEditN, and its click sets FSpinEditNEnabled afterwards. The other
 * handlers end by correcting N, which relies on the display having disabled the field first.
 */
#include "screen/FormPolygonQuorvel.h"

#include "catalogue/ShapeCatalogue.h"
#include "screen/Image.h"
#include "screen/Label.h"
#include "screen/ReportText.h"
#include "screen/SpinEdit.h"

using namespace ShapeCatalogue;
using PolygonLibrary::CheckHigh;
using PolygonLibrary::TRealPointArray;

void TFormPolygonQuorvel::SpeedButtonTriangleClick(QObject*)
{
    const QSize Picture = ImageArea->PictureSize();
    const TViewWindow Window = TriangleWindow(Picture.width(), Picture.height());
    DisplayPolygon(ScaleneTriangle, Window.xMin, Window.xMax, Window.yMin, Window.yMax, TriangleReport.Decimals);
    if (TriangleReport.ShowsHeron) {
        LabelMethod3->setVisible(true);
        LabelMethod3Area->setVisible(true);
        // Heron's area is written without decimals, whatever TriangleReport.Decimals holds.
        LabelMethod3Area->SetCaption(AreaText(HeronArea(ScaleneTriangle), 0));
    }
    SpinEditN->CorrectWhileDisabled();
}

void TFormPolygonQuorvel::SpeedButtonOctagonClick(QObject*)
{
    const QSize Picture = ImageArea->PictureSize();
    const TViewWindow Window = OctagonWindow(Picture.width(), Picture.height());
    DisplayPolygon(ConvexOctagon, Window.xMin, Window.xMax, Window.yMin, Window.yMax, OctagonReport.Decimals);
    // A text of 1500 left in the field becomes 999 here with the field's signals blocked, so no
    // Change follows.
    SpinEditN->CorrectWhileDisabled();
}

void TFormPolygonQuorvel::SpeedButtonCircleClick(QObject*)
{
    DisplayCircle();
    // Reached only when DisplayCircle returns; an exception from it leaves the flag as it was.
    FSpinEditNEnabled = true;
}

void TFormPolygonQuorvel::DisplayCircle()
{
    // Value() does not clamp: a typed 1000 arrives as 1000, and text that is no whole number as 3.
    const std::int32_t N = SpinEditN->Value();
    const TRealPointArray Polygon = BuildCircleApproximation(N);
    const QSize Picture = ImageArea->PictureSize();
    const TViewWindow Window = CircleWindow(Picture.width(), Picture.height());
    // The High handed to the display is tested before the call, as for every built list; the
    // builder has refused any larger N already.
    CheckHigh(N);
    DisplayPolygon(std::span<const TRealPoint>(Polygon), Window.xMin, Window.xMax, Window.yMin, Window.yMax,
                   CircleReport.Decimals);
}

void TFormPolygonQuorvel::SpeedButtonNonConvexPolygon1Click(QObject*)
{
    const TRealPointArray Polygon = BuildNonConvexPolygon1();
    const QSize Picture = ImageArea->PictureSize();
    const TViewWindow Window = NonConvexPolygon1Window(Picture.width(), Picture.height());
    // The High of a built list is tested before it is displayed, this one's 11 too.
    CheckHigh(11);
    DisplayPolygon(std::span<const TRealPoint>(Polygon), Window.xMin, Window.xMax, Window.yMin, Window.yMax,
                   NonConvexPolygon1Report.Decimals);
    SpinEditN->CorrectWhileDisabled();
}

void TFormPolygonQuorvel::SpeedButtonNonConvexPolygon2Click(QObject*)
{
    // This window takes no picture size, so ImageArea is not asked.
    const TViewWindow Window = NonConvexPolygon2Window();
    DisplayPolygon(NonConvexPolygon2, Window.xMin, Window.xMax, Window.yMin, Window.yMax,
                   NonConvexPolygon2Report.Decimals);
    SpinEditN->CorrectWhileDisabled();
}
