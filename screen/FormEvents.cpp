/*
 * Ties the controls' signals to handlers that take a Sender, and sends each event through one path
 * that runs the handler under guard and then settles the N field.
 */
#include "screen/FormPolygonQuorvel.h"

#include "screen/HandlerGuard.h"
#include "screen/SpeedButton.h"
#include "screen/SpinEdit.h"

void TFormPolygonQuorvel::RunEventHandler(void (TFormPolygonQuorvel::*Handler)(QObject*), QObject* Sender)
{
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
    // The lambda takes no parameters, so whatever the signal carries is dropped. With this as
    // context the connection ends with the form.
    connect(Sender, Signal, this, [this, Sender, Handler] { RunEventHandler(Handler, Sender); });
}

void TFormPolygonQuorvel::ConnectEvents()
{
    Wire(SpeedButtonTriangle, &TSpeedButton::clicked, &TFormPolygonQuorvel::SpeedButtonTriangleClick);
    Wire(SpeedButtonOctagon, &TSpeedButton::clicked, &TFormPolygonQuorvel::SpeedButtonOctagonClick);
    Wire(SpeedButtonCircle, &TSpeedButton::clicked, &TFormPolygonQuorvel::SpeedButtonCircleClick);
    // A changed N runs the same handler as a click on the circle button.
    Wire(SpinEditN, &TSpinEdit::Change, &TFormPolygonQuorvel::SpeedButtonCircleClick);
    Wire(SpeedButtonNonConvexPolygon1, &TSpeedButton::clicked,
         &TFormPolygonQuorvel::SpeedButtonNonConvexPolygon1Click);
    Wire(SpeedButtonNonConvexPolygon2, &TSpeedButton::clicked,
         &TFormPolygonQuorvel::SpeedButtonNonConvexPolygon2Click);
}

void TFormPolygonQuorvel::FormCreate(QObject* Sender)
{
    // The first shape goes through the triangle's own handler, matching the button checked at
    // creation.
    SpeedButtonTriangleClick(Sender);
}
