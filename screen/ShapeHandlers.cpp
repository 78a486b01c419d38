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
    const TViewWindow Window = TriangleWindow(ImageArea->width(), ImageArea->height());
    DisplayPolygon(ScaleneTriangle, Window.xMin, Window.xMax, Window.yMin, Window.yMax, 0);
    LabelMethod3->setVisible(true);
    LabelMethod3Area->setVisible(true);
    LabelMethod3Area->SetCaption(AreaText(HeronArea(ScaleneTriangle), 0));
}

void TFormPolygonQuorvel::SpeedButtonOctagonClick(QObject*)
{
    const TViewWindow Window = OctagonWindow(ImageArea->width(), ImageArea->height());
    DisplayPolygon(ConvexOctagon, Window.xMin, Window.xMax, Window.yMin, Window.yMax, 1);
}

void TFormPolygonQuorvel::SpeedButtonCircleClick(QObject*)
{
    DisplayCircle();
    SpinEditN->setEnabled(true);
}

void TFormPolygonQuorvel::DisplayCircle()
{
    const std::int32_t N = SpinEditN->Value();
    const TRealPointArray Polygon = BuildCircleApproximation(N);
    const TViewWindow Window = CircleWindow(ImageArea->width(), ImageArea->height());
    CheckHigh(N);
    DisplayPolygon(std::span<const TRealPoint>(Polygon), Window.xMin, Window.xMax, Window.yMin, Window.yMax, 4);
}

void TFormPolygonQuorvel::SpeedButtonNonConvexPolygon1Click(QObject*)
{
    const TRealPointArray Polygon = BuildNonConvexPolygon1();
    const TViewWindow Window = NonConvexPolygon1Window(ImageArea->width(), ImageArea->height());
    CheckHigh(11);
    DisplayPolygon(std::span<const TRealPoint>(Polygon), Window.xMin, Window.xMax, Window.yMin, Window.yMax, 4);
}

void TFormPolygonQuorvel::SpeedButtonNonConvexPolygon2Click(QObject*)
{
    const TViewWindow Window = NonConvexPolygon2Window();
    DisplayPolygon(NonConvexPolygon2, Window.xMin, Window.xMax, Window.yMin, Window.yMax, 2);
}
