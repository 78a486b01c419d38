#include "screen/FormPolygonQuorvel.h"

#include "screen/HandlerGuard.h"
#include "screen/Label.h"
#include "screen/ReportAnnouncement.h"
#include "screen/SpeedButton.h"
#include "screen/SpinEdit.h"
#include "screen/VectorUpperHalves.h"

void TFormPolygonQuorvel::RunEventHandler(void (TFormPolygonQuorvel::*Handler)(QObject*), QObject* Sender)
{
    // Qt's fills before this event (the last display's centroid cross, the window's paint) leave
    // the upper halves dirty; a sleep of the thread clears them only when they happen to hold
    // zeros. Without this call a typed N = 65536 reached the screen in 7.0 ms at the median in
    // place of 4.9 (bench_interaction, x87 type); 17 of 20 builds of its N-gon met the halves
    // dirty and took 3.5 to 7.7 ms in place of 2.7. VectorUpperHalvesTest checks that the call
    // clears them.
    ClearVectorUpperHalves();
    bool Displayed = false;
    RunGuarded([&] {
        (this->*Handler)(Sender);
        Displayed = true;
    });
    ApplySpinEditNEnabled();
    // A shape button never takes the focus, so nothing else would tell a screen reader of the new
    // report; after a change of the N field the field itself speaks, and a failure speaks its box.
    if (Displayed && qobject_cast<TSpeedButton*>(Sender) != nullptr)
        FReportAnnouncement->Announce(SpokenReport());
}

void TFormPolygonQuorvel::ApplySpinEditNEnabled()
{
    const bool HadFocus = SpinEditN->hasFocus();
    SpinEditN->setEnabled(FSpinEditNEnabled);
    // Qt leaves the focus on no widget when the focused field is disabled, and tells assistive
    // technology of a focus on the field itself, which a screen reader then keeps presenting as
    // available. The window takes the focus, as a disabled control's focus moves to its window;
    // the field takes it back when it is enabled again (SpinEdit.h).
    if (HadFocus && !FSpinEditNEnabled && isActiveWindow())
        setFocus(Qt::OtherFocusReason);
}

QString TFormPolygonQuorvel::SpokenReport() const
{
    QString Report = LabelMethod1->text() + QStringLiteral(", ") + LabelMethod1Area->text() + QStringLiteral(", ") +
                     LabelOrder->text() + QStringLiteral(". ") + LabelMethod2->text() + QStringLiteral(", ") +
                     LabelMethod2Area->text() + QStringLiteral(".");
    if (!LabelMethod3->isHidden())
        Report += QStringLiteral(" ") + LabelMethod3->text() + QStringLiteral(", ") + LabelMethod3Area->text() +
                  QStringLiteral(".");
    return Report;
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
