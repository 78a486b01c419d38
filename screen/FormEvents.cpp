#include "screen/FormPolygonQuorvel.h"

#include "screen/HandlerGuard.h"
#include "screen/SpeedButton.h"
#include "screen/SpinEdit.h"

namespace {

using THandler = void (TFormPolygonQuorvel::*)(QObject*);

template <typename TSender, typename TSignal>
void Wire(TFormPolygonQuorvel* Form, TSender* Sender, TSignal Signal, THandler Handler)
{
    QObject::connect(Sender, Signal, Form, [Form, Sender, Handler] { RunGuarded([&] { (Form->*Handler)(Sender); }); });
}

} // namespace

void TFormPolygonQuorvel::ConnectEvents()
{
    Wire(this, SpeedButtonTriangle, &TSpeedButton::clicked, &TFormPolygonQuorvel::SpeedButtonTriangleClick);
    Wire(this, SpeedButtonOctagon, &TSpeedButton::clicked, &TFormPolygonQuorvel::SpeedButtonOctagonClick);
    Wire(this, SpeedButtonCircle, &TSpeedButton::clicked, &TFormPolygonQuorvel::SpeedButtonCircleClick);
    Wire(this, SpinEditN, &TSpinEdit::Change, &TFormPolygonQuorvel::SpeedButtonCircleClick);
    Wire(this, SpeedButtonNonConvexPolygon1, &TSpeedButton::clicked,
         &TFormPolygonQuorvel::SpeedButtonNonConvexPolygon1Click);
    Wire(this, SpeedButtonNonConvexPolygon2, &TSpeedButton::clicked,
         &TFormPolygonQuorvel::SpeedButtonNonConvexPolygon2Click);
}

void TFormPolygonQuorvel::FormCreate(QObject* Sender)
{
    SpeedButtonTriangleClick(Sender);
}
