#include "screen/FormPolygonQuorvel.h"

#include "screen/HandlerGuard.h"
#include "screen/SpeedButton.h"
#include "screen/SpinEdit.h"
#include "screen/VectorUpperHalves.h"

void TFormPolygonQuorvel::RunEventHandler(void (TFormPolygonQuorvel::*Handler)(QObject*), QObject* Sender)
{
    // Qt's fills before this event (the last display's centroid cross, the window's paint) leave
    // the upper halves dirty; a sleep of the thread clears them only when they happen to hold
    // zeros. Unpinned, 17 of 20 typed N = 65536 met them dirty, and the N-gon took 3.5 to 7.7 ms
    // in place of 2.7 (bench_display's BM_TypedN/65536 without this call: 6.0 ms in place
    // of 2.8, and 10.0 in place of 7.0 in the software type). VectorUpperHalvesTest checks that
    // the call clears them.
    ClearVectorUpperHalves();
    RunGuarded([&] { (this->*Handler)(Sender); });
    ApplySpinEditNEnabled();
}

void TFormPolygonQuorvel::ApplySpinEditNEnabled()
{
    SpinEditN->setEnabled(FSpinEditNEnabled);
}

template <typename TSender, typename TSignal>
void TFormPolygonQuorvel::Wire(TSender* Sender, TSignal Signal, void (TFormPolygonQuorvel::*Handler)(QObject*))
{
    connect(Sender, Signal, this, [this, Sender, Handler] { RunEventHandler(Handler, Sender); });
}

void TFormPolygonQuorvel::ConnectEvents()
{
    Wire(SpeedButtonTriangle, &TSpeedButton::clicked, &TFormPolygonQuorvel::SpeedButtonTriangleClick);
    Wire(SpeedButtonOctagon, &TSpeedButton::clicked, &TFormPolygonQuorvel::SpeedButtonOctagonClick);
    Wire(SpeedButtonCircle, &TSpeedButton::clicked, &TFormPolygonQuorvel::SpeedButtonCircleClick);
    Wire(SpinEditN, &TSpinEdit::Change, &TFormPolygonQuorvel::SpeedButtonCircleClick);
    Wire(SpeedButtonNonConvexPolygon1, &TSpeedButton::clicked,
         &TFormPolygonQuorvel::SpeedButtonNonConvexPolygon1Click);
    Wire(SpeedButtonNonConvexPolygon2, &TSpeedButton::clicked,
         &TFormPolygonQuorvel::SpeedButtonNonConvexPolygon2Click);
}

void TFormPolygonQuorvel::FormCreate(QObject* Sender)
{
    SpeedButtonTriangleClick(Sender);
}
