// The main window: five shape buttons, the N field, the picture and the report labels. A click
// builds or picks a shape and its view window (ShapeHandlers.cpp), DisplayPolygon computes both
// areas, the centroid and the picture and writes every control at once at its end, so a failing
// display leaves the window as it was. Errors travel out of the handlers to the error box.
//
// Whether the N field is enabled is decided during an event and applied once when its handler
// has returned: the display disables it as part of its commit and the circle enables it again,
// so the field never changes state, and never loses its arrow state, inside one event.
#pragma once

#include "geometry/PolygonLibrary.h"
#include "screen/Panel.h"
#include "screen/VertexNumbers.h"

#include <QWidget>

#include <cstdint>
#include <span>

class TImage;
class TLabel;
class TReportAnnouncement;
class TSpeedButton;
class TSpinEdit;

class TFormPolygonQuorvel : public QWidget {
    Q_OBJECT

public:
    TFormPolygonQuorvel();

    TPanel* PanelButton;
    TSpeedButton* SpeedButtonOctagon;
    TSpeedButton* SpeedButtonNonConvexPolygon1;
    TLabel* LabelMethod1Area;
    TLabel* LabelOrder;
    TLabel* LabelCentroid;
    TLabel* Label3;
    TPanel* PanelDisplay;
    TLabel* Label2;
    TLabel* LabelyMax;
    TImage* ImageArea;
    TLabel* LabelyMin;
    TLabel* LabelxMin;
    TLabel* LabelxMax;
    TLabel* Label1;
    TSpeedButton* SpeedButtonNonConvexPolygon2;
    TSpinEdit* SpinEditN;
    TLabel* LabelMethod1;
    TLabel* LabelMethod2;
    TSpeedButton* SpeedButtonCircle;
    TLabel* Label4;
    TSpeedButton* SpeedButtonTriangle;
    TLabel* LabelMethod3;
    TLabel* LabelMethod3Area;
    TLabel* LabelMethod2Area;
    TLabel* Label5;

    void SpeedButtonOctagonClick(QObject* Sender);
    void SpeedButtonNonConvexPolygon1Click(QObject* Sender);
    void SpeedButtonNonConvexPolygon2Click(QObject* Sender);
    void FormCreate(QObject* Sender);
    void SpeedButtonTriangleClick(QObject* Sender);
    void SpeedButtonCircleClick(QObject* Sender);

    // Polygon is a closed vertex list (its last entry repeats the first); xMin < xMax and
    // yMin < yMax are the world coordinates at the picture's edges.
    void DisplayPolygon(std::span<const PolygonLibrary::TRealPoint> Polygon, double xMin, double xMax, double yMin,
                        double yMax, std::int32_t Decimals);

private:
    void CreateControls();
    void ConnectEvents();
    void DisplayCircle();
    void ApplySpinEditNEnabled();
    // The report as a screen reader speaks it: each line with its heading, in the window's order.
    QString SpokenReport() const;
    // One event's handler, guarded, and then the N field's state it decided.
    void RunEventHandler(void (TFormPolygonQuorvel::*Handler)(QObject*), QObject* Sender);
    template <typename TSender, typename TSignal>
    void Wire(TSender* Sender, TSignal Signal, void (TFormPolygonQuorvel::*Handler)(QObject*));

    TVertexNumbers FVertexNumbers;
    bool FSpinEditNEnabled = false;
    TReportAnnouncement* FReportAnnouncement = nullptr;
};

// The one main window, owned by the application object.
extern TFormPolygonQuorvel* FormPolygonQuorvel;
