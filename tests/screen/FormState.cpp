/*
 * Reduces the main window to a plain value that can be compared later, and turns such a value into
 * text for a failed comparison. Capturing only reads the controls, so it also works on a form that
 * was never shown.
 */
#include "FormState.h"

#include "screen/Image.h"
#include "screen/Label.h"
#include "screen/SpeedButton.h"
#include "screen/SpinEdit.h"

#include <QTest>

TFormState CaptureFormState(const TFormPolygonQuorvel& Form)
{
    TFormState State;
    State.Picture = Form.ImageArea->Picture();
    for (const TLabel* Label : {Form.LabelxMin, Form.LabelxMax, Form.LabelyMin, Form.LabelyMax, Form.LabelMethod1Area,
                                Form.LabelMethod2Area, Form.LabelOrder, Form.LabelMethod3Area})
        State.Captions.append(Label->text());
    // isHidden() rather than isVisible(), which would be false for both labels while the form
    // itself is not shown.
    State.HeronVisible = !Form.LabelMethod3->isHidden() && !Form.LabelMethod3Area->isHidden();
    State.SpinEditNEnabled = Form.SpinEditN->isEnabled();
    State.SpinEditNText = Form.SpinEditN->text();
    // Names are concatenated, so two buttons down at once would match no single name.
    for (const TSpeedButton* Button : Form.PanelButton->findChildren<TSpeedButton*>())
        if (Button->isChecked())
            State.ButtonDown += Button->objectName();
    return State;
}

// QCOMPARE prints both values through this overload; pixels appear as a hash, keeping the message
// short.
char* toString(const TFormState& State)
{
    return QTest::toString(QStringLiteral("picture %1x%2 #%3, captions [%4], Heron %5, N %6 \"%7\", down %8")
                               .arg(State.Picture.width())
                               .arg(State.Picture.height())
                               .arg(qHash(QByteArrayView(State.Picture.constBits(), State.Picture.sizeInBytes())))
                               .arg(State.Captions.join(QStringLiteral(" | ")))
                               .arg(State.HeronVisible ? "visible" : "hidden")
                               .arg(State.SpinEditNEnabled ? "enabled" : "disabled")
                               .arg(State.SpinEditNText)
                               .arg(State.ButtonDown));
}
