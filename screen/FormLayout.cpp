#include "screen/FormPolygonQuorvel.h"

#include "screen/AccessibleControls.h"
#include "screen/AccessibleGroup.h"
#include "desktop/FixedSize.h"
#include "screen/Image.h"
#include "screen/Label.h"
#include "screen/ReportAnnouncement.h"
#include "screen/SpeedButton.h"
#include "screen/SpinEdit.h"
#include "desktop/WindowFont.h"
#include "desktop/WindowPalette.h"
#include "desktop/WindowPlacement.h"

#include <QButtonGroup>

// When CreateForm makes the form, it assigns the pointer after the constructor has returned, so
// code run by the constructor, the first display included, must not reach the form through it.
TFormPolygonQuorvel* FormPolygonQuorvel = nullptr;

namespace {

constexpr QColor clBlue(0, 0, 255);

// EdgeX is the left edge of a left-justified caption and the right edge of a right-justified one.
TLabel* CreateLabel(QWidget* Parent, const QString& Caption, int EdgeX, int Top, const QFont& Font,
                    TLabel::TAlignment Alignment = TLabel::TAlignment::LeftJustify)
{
    auto* Label = new TLabel(Parent, Caption, EdgeX, Top, Alignment);
    Label->setFont(Font);
    return Label;
}

// Returns the widget with its own type, so naming can wrap the creation inside one assignment.
template <typename TWidget>
TWidget* Named(const char* Name, TWidget* Widget)
{
    Widget->setObjectName(QLatin1StringView(Name));
    return Widget;
}

// Changes a copy of the palette, as palette() gives a const reference; the other roles keep their
// colours.
void SetTextColour(QWidget* Widget, const QColor& Colour)
{
    QPalette Palette = Widget->palette();
    Palette.setColor(QPalette::WindowText, Colour);
    Widget->setPalette(Palette);
}

} // namespace

TFormPolygonQuorvel::TFormPolygonQuorvel()
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
{
    InstallAccessibleControls();
    setWindowTitle(QStringLiteral("Polygon Quorvel"));
    // Qt's Arabic, Persian and Hebrew translations turn the application right to left, which
    // would mirror the N field inside the fixed layout (its arrows where its text stands). The
    // window and its controls stay left to right; the error box, a window of its own, follows Qt.
    setLayoutDirection(Qt::LeftToRight);
    setFont(WindowFont(11));
    setPalette(WindowPalette());
    KeepFixedSize(this, QSize(792, 477));
    CreateControls();
    ConnectEvents();
    RunEventHandler(&TFormPolygonQuorvel::FormCreate, this);
    // After the first display: while no native window exists, the display's busy cursor is
    // set on no window, which saves loading the cursor theme at start-up (5 M instructions).
    PlaceCentredOnScreen(this);
}

void TFormPolygonQuorvel::CreateControls()
{
    const QFont Regular13 = WindowFont(13);
    const QFont Bold13 = WindowFont(13, true);
    const QFont Regular19 = WindowFont(19);
    const QString AreaPlaceholder = QStringLiteral("Area = xxxxx units\u00b2");
    using enum TLabel::TAlignment;

    LabelMethod1Area = Named("LabelMethod1Area", CreateLabel(this, AreaPlaceholder, 3, 303, Regular13));
    LabelOrder = Named("LabelOrder", CreateLabel(this, QStringLiteral("Order"), 3, 323, Regular13));
    LabelCentroid = Named("LabelCentroid", CreateLabel(this, QStringLiteral("+"), 2, 342, WindowFont(16, true)));
    SetTextColour(LabelCentroid, clBlue);
    LabelCentroid->setBackgroundRole(QPalette::Button);
    // A button-face background would otherwise switch the text to the button text colour.
    LabelCentroid->setForegroundRole(QPalette::WindowText);
    LabelCentroid->setAutoFillBackground(true);
    Label3 = Named("Label3", CreateLabel(this, QStringLiteral(" = centroid"), 15, 343, Regular13));
    LabelMethod1 = Named("LabelMethod1", CreateLabel(this, QStringLiteral("Method 1"), 3, 288, Bold13));
    LabelMethod2 = Named("LabelMethod2", CreateLabel(this, QStringLiteral("Method 2"), 3, 378, Bold13));
    LabelMethod3 = Named("LabelMethod3", CreateLabel(this, QStringLiteral("Heron's Formula"), 3, 428, Bold13));
    LabelMethod3->setVisible(false);
    LabelMethod3Area = Named("LabelMethod3Area", CreateLabel(this, AreaPlaceholder, 3, 443, Regular13));
    LabelMethod3Area->setVisible(false);
    LabelMethod2Area = Named("LabelMethod2Area", CreateLabel(this, AreaPlaceholder, 3, 393, Regular13));
    Label5 = Named("Label5", CreateLabel(this, QStringLiteral("Area Calculations"), 3, 259, Bold13));
    SetTextColour(Label5, clBlue);
    // A bare "Clockwise" or area does not say which method it comes from; the headings do not
    // need it, and the names stay the texts shown.
    LabelMethod1Area->setAccessibleDescription(QStringLiteral("Method 1 area"));
    LabelOrder->setAccessibleDescription(QStringLiteral("orientation"));
    LabelMethod2Area->setAccessibleDescription(QStringLiteral("Method 2 area"));
    LabelMethod3Area->setAccessibleDescription(QStringLiteral("Heron's area"));

    PanelButton = Named("PanelButton", new TPanel(this, 5, 6, 120, 219));
    SpeedButtonOctagon = Named("SpeedButtonOctagon", new TSpeedButton(PanelButton, QStringLiteral("Convex  Octagon"), 10, 39));
    SpeedButtonNonConvexPolygon1 = Named("SpeedButtonNonConvexPolygon1", new TSpeedButton(PanelButton, QStringLiteral("Non-Convex 1"), 10, 154));
    SpeedButtonNonConvexPolygon2 = Named("SpeedButtonNonConvexPolygon2", new TSpeedButton(PanelButton, QStringLiteral("Non-Convex  2"), 10, 182));
    SpeedButtonCircle = Named("SpeedButtonCircle", new TSpeedButton(PanelButton, QStringLiteral("Circle Approx"), 10, 101));
    Label4 = Named("Label4", CreateLabel(PanelButton, QStringLiteral("-agon"), 67, 77, Regular13));
    SpeedButtonTriangle = Named("SpeedButtonTriangle", new TSpeedButton(PanelButton, QStringLiteral("Scalene Triangle"), 10, 4));
    SpinEditN = Named("SpinEditN", new TSpinEdit(PanelButton, QStringLiteral("50"), 22, 74));
    SpinEditN->setAccessibleName(QStringLiteral("Number of corners of the circle approximation"));
    SpinEditN->setEnabled(FSpinEditNEnabled);

    auto* ShapeButtons = new QButtonGroup(PanelButton);
    ShapeButtons->setExclusive(true);
    for (TSpeedButton* Button : {SpeedButtonTriangle, SpeedButtonOctagon, SpeedButtonCircle,
                                 SpeedButtonNonConvexPolygon1, SpeedButtonNonConvexPolygon2})
        ShapeButtons->addButton(Button);
    SpeedButtonTriangle->setChecked(true);

    // The report apart from the bounds, whose screen rows it shares, in reading order; it comes
    // after the buttons, as it stands below them.
    FReportAnnouncement = new TReportAnnouncement(this);
    new TAccessibleGroup(this, Label5->text(),
                         {Label5, LabelMethod1, LabelMethod1Area, LabelOrder, LabelCentroid, Label3, LabelMethod2,
                          LabelMethod2Area, LabelMethod3, LabelMethod3Area, FReportAnnouncement});

    PanelDisplay = Named("PanelDisplay", new TPanel(this, 135, 4, 655, 469));
    Label2 = Named("Label2", CreateLabel(PanelDisplay, QStringLiteral("Y"), 19, 213, Regular19));
    // Right-aligned labels are placed by their right edges: left + width of the layout.
    LabelyMax = Named("LabelyMax", new TLabel(PanelDisplay, QStringLiteral("yMax"), 21 + 25, 31, RightJustify));
    ImageArea = Named("ImageArea", new TImage(PanelDisplay, 47, 35, 600, 400));
    ImageArea->setAccessibleName(QStringLiteral("Shape picture"));
    LabelyMin = Named("LabelyMin", new TLabel(PanelDisplay, QStringLiteral("yMin"), 21 + 22, 423, RightJustify));
    LabelxMin = Named("LabelxMin", new TLabel(PanelDisplay, QStringLiteral("xMin"), 49, 444));
    LabelxMax = Named("LabelxMax", new TLabel(PanelDisplay, QStringLiteral("xMax"), 626 + 25, 444, RightJustify));
    // A bare "300" says nothing to a screen reader; the names stay the numbers shown.
    LabelxMin->setAccessibleDescription(QStringLiteral("x minimum"));
    LabelxMax->setAccessibleDescription(QStringLiteral("x maximum"));
    LabelyMin->setAccessibleDescription(QStringLiteral("y minimum"));
    LabelyMax->setAccessibleDescription(QStringLiteral("y maximum"));
    new TAccessibleGroup(PanelDisplay, QStringLiteral("View window bounds"), {LabelyMax, LabelyMin, LabelxMin, LabelxMax});
    Label1 = Named("Label1", CreateLabel(PanelDisplay, QStringLiteral("X"), 345, 438, Regular19));
}
