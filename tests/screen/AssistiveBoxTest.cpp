// Assistive technology and the modal error box. While the box is up, no accessible action, value
// or text setter of the window's controls acts, neither at once nor after the box is closed; a
// click or typing posted before the box came up does nothing when it runs behind the box; and a
// call whose display fails returns before the box opens, so no screen reader waits on the box.
#include "QuorvelTestMain.h"

#include "AssistiveCalls.h"
#include "ErrorBoxSpy.h"
#include "FormState.h"
#include "screen/FormPolygonQuorvel.h"
#include "screen/SpeedButton.h"
#include "screen/SpinEdit.h"

#include <QAccessibleActionInterface>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QTest>
#include <QTimer>

#include <memory>

namespace {

enum class TAssistiveCall {
    PressOctagon,
    PressCircle,
    SetFieldText,
    SetFieldValue,
    InsertFieldText,
    ReplaceFieldText,
    DeleteFirstCharacter,
    FocusField,
    MoveFieldCursorToStart,
    SelectFieldText
};

struct TNamedCall {
    const char* Name;
    TAssistiveCall Call;
    QString Text;
};

// The calls that post a click or typing, each with text that would redraw if it acted on "0".
const QList<TNamedCall> PostingCalls{{"Convex Octagon pressed", TAssistiveCall::PressOctagon, {}},
                                     {"Circle Approx pressed", TAssistiveCall::PressCircle, {}},
                                     {"field text set to 9", TAssistiveCall::SetFieldText, QStringLiteral("9")},
                                     {"field value set to 9", TAssistiveCall::SetFieldValue, QStringLiteral("9")},
                                     {"9 inserted", TAssistiveCall::InsertFieldText, QStringLiteral("9")},
                                     {"field text replaced by 9", TAssistiveCall::ReplaceFieldText, QStringLiteral("9")},
                                     {"first character deleted", TAssistiveCall::DeleteFirstCharacter, {}}};

// The calls that act at once on the field's focus, cursor or selection.
const QList<TNamedCall> EditingCalls{{"field focused by its action", TAssistiveCall::FocusField, {}},
                                     {"field cursor moved", TAssistiveCall::MoveFieldCursorToStart, {}},
                                     {"field text selected", TAssistiveCall::SelectFieldText, {}}};

void MakeCall(const TFormPolygonQuorvel& Form, TAssistiveCall Call, const QString& Text)
{
    QAccessibleInterface* Field = Accessible(Form.SpinEditN);
    const int Length = Field->textInterface()->characterCount();
    switch (Call) {
    case TAssistiveCall::PressOctagon:
        Accessible(Form.SpeedButtonOctagon)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        break;
    case TAssistiveCall::PressCircle:
        Accessible(Form.SpeedButtonCircle)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        break;
    case TAssistiveCall::SetFieldText:
        Field->setText(QAccessible::Value, Text);
        break;
    case TAssistiveCall::SetFieldValue:
        Field->valueInterface()->setCurrentValue(Text.toInt());
        break;
    case TAssistiveCall::InsertFieldText:
        Field->editableTextInterface()->insertText(Length, Text);
        break;
    case TAssistiveCall::ReplaceFieldText:
        Field->editableTextInterface()->replaceText(0, Length, Text);
        break;
    case TAssistiveCall::DeleteFirstCharacter:
        Field->editableTextInterface()->deleteText(0, 1);
        break;
    case TAssistiveCall::FocusField:
        Field->actionInterface()->doAction(QAccessibleActionInterface::setFocusAction());
        break;
    case TAssistiveCall::MoveFieldCursorToStart:
        Field->textInterface()->setCursorPosition(0);
        break;
    case TAssistiveCall::SelectFieldText:
        Field->textInterface()->setSelection(0, 0, Length);
        break;
    }
}

// What a call can change at once beside the display.
struct TFieldEditing {
    const QWidget* Focus;
    int Cursor;
    QString Selected;

    bool operator==(const TFieldEditing&) const = default;
};

TFieldEditing FieldEditing(const TFormPolygonQuorvel& Form)
{
    const auto* Edit = Form.SpinEditN->findChild<QLineEdit*>();
    return {Form.focusWidget(), Edit->cursorPosition(), Edit->selectedText()};
}

} // namespace

Q_DECLARE_METATYPE(TAssistiveCall)

class TAssistiveBoxTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<TFormPolygonQuorvel> Form;

    static void AddCallColumns()
    {
        QTest::addColumn<TAssistiveCall>("Call");
        QTest::addColumn<QString>("Text");
    }

private slots:
    void init()
    {
        Form = std::make_unique<TFormPolygonQuorvel>();
        Form->show();
        Form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Form.get()));
        QTest::mouseClick(Form->SpeedButtonCircle, Qt::LeftButton);
    }

    void cleanup() { Form.reset(); }

    // The user closes the box in the same turn of its event loop as the call, so whatever the
    // call might have posted runs only after the box is gone: nothing may have been posted.
    void callsWhileTheBoxIsUpDoNothing_data()
    {
        AddCallColumns();
        for (const QList<TNamedCall>* Calls : {&PostingCalls, &EditingCalls})
            for (const auto& [Name, Call, Text] : *Calls)
                QTest::newRow(Name) << Call << Text;
    }

    void callsWhileTheBoxIsUpDoNothing()
    {
        QFETCH(TAssistiveCall, Call);
        QFETCH(QString, Text);
        // Without the focus the field's focus action would show.
        Form->SpinEditN->clearFocus();
        TErrorBoxSpy Spy;
        TFormState BoxUpState;
        TFieldEditing BeforeCall{};
        TFieldEditing AfterCall{};
        bool Called = false;
        const QMetaObject::Connection Opening =
            connect(Application, &TApplication::ErrorBoxOpening, this, [&](QMessageBox* Box) {
                // Inside the box's own event loop, with the box shown.
                QTimer::singleShot(0, Box, [&, Box] {
                    Called = QApplication::activeModalWidget() == Box;
                    BoxUpState = CaptureFormState(*Form);
                    BeforeCall = FieldEditing(*Form);
                    MakeCall(*Form, Call, Text);
                    AfterCall = FieldEditing(*Form);
                    QTest::keyClick(Box, Qt::Key_Return);
                });
            });
        // N = 0 fails and opens the box; the field keeps its text and stays enabled.
        Form->SpinEditN->SetText(QStringLiteral("0"));
        disconnect(Opening);
        RunPostedCalls();
        QVERIFY(Called);
        QVERIFY(AfterCall == BeforeCall);
        QCOMPARE(CaptureFormState(*Form), BoxUpState);
        QCOMPARE(Spy.Boxes.size(), 1);
    }

    // Posted before the box, run while it is up: the click or typing does nothing.
    void postedCallsDoNothingOnceTheBoxIsUp_data()
    {
        AddCallColumns();
        for (const auto& [Name, Call, Text] : PostingCalls)
            QTest::newRow(Name) << Call << Text;
    }

    void postedCallsDoNothingOnceTheBoxIsUp()
    {
        QFETCH(TAssistiveCall, Call);
        QFETCH(QString, Text);
        TFormState Expected = CaptureFormState(*Form);
        Expected.SpinEditNText = QStringLiteral("0");
        TErrorBoxSpy Spy;
        // Its display fails and opens the box before the next posted call runs.
        Accessible(Form->SpinEditN)->setText(QAccessible::Value, QStringLiteral("0"));
        MakeCall(*Form, Call, Text);
        RunPostedCalls();
        QCOMPARE(Spy.Boxes.size(), 1);
        QCOMPARE(CaptureFormState(*Form), Expected);
    }

    // A screen reader waits for the call's answer; it comes before the failing display's box.
    void failingCallsAnswerBeforeTheBox_data()
    {
        AddCallColumns();
        QTest::addColumn<QString>("Start");
        using enum TAssistiveCall;
        QTest::newRow("Circle Approx pressed at N = 0") << PressCircle << QString() << "0";
        QTest::newRow("field text set to 2") << SetFieldText << "2" << "50";
        QTest::newRow("field value set to 1") << SetFieldValue << "1" << "50";
        QTest::newRow("0 inserted after 0") << InsertFieldText << "0" << "0";
        QTest::newRow("field text replaced by 2") << ReplaceFieldText << "2" << "50";
        QTest::newRow("2 deleted from 20") << DeleteFirstCharacter << QString() << "20";
    }

    void failingCallsAnswerBeforeTheBox()
    {
        QFETCH(TAssistiveCall, Call);
        QFETCH(QString, Text);
        QFETCH(QString, Start);
        {
            const QSignalBlocker NoDisplay(Form->SpinEditN);
            Form->SpinEditN->SetText(Start);
        }
        const TFormState Before = CaptureFormState(*Form);
        TErrorBoxSpy Spy;
        MakeCall(*Form, Call, Text);
        QCOMPARE(Spy.Boxes.size(), 0);
        QCOMPARE(CaptureFormState(*Form), Before);
        RunPostedCalls();
        QCOMPARE(Spy.Boxes.size(), 1);
        QVERIFY(Form->SpinEditN->isEnabled());
    }
};

QUORVEL_TEST_MAIN(TAssistiveBoxTest)
#include "AssistiveBoxTest.moc"
