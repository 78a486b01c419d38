// The N field and the shape buttons inside the main window, driven as users and assistive
// technology drive them: a held arrow and the Up and Down keys while every step redraws, the
// shape buttons' accessible actions, the N field's accessible text and value (Persian and
// Arabic-Indic digits too), and the accessible descriptions of the bound and report labels.
// Assistive calls post their click or typing, so each check first runs the posted calls.
#include "QuorvelTestMain.h"

#include "AssistiveCalls.h"
#include "ErrorBoxSpy.h"
#include "screen/FormPolygonQuorvel.h"
#include "screen/Label.h"
#include "screen/SpeedButton.h"
#include "screen/SpinEdit.h"

#include <QAccessibleActionInterface>
#include <QSignalSpy>
#include <QTest>

#include <functional>
#include <memory>

namespace {

// Each value stands for one call that assistive technology can make on the field: the value as
// text, the value as a number, or one of the three edits of the editable text interface.
enum class TFieldEdit { SetValueText, SetCurrentValue, ReplaceText, InsertText, DeleteText };

// Counts how often the watched widget switches between enabled and disabled. The final state alone
// would hide a quick off and on, which is what fieldChangesStateOnlyBetweenShapes looks for.
struct TEnabledChangeCounter : QObject {
    explicit TEnabledChangeCounter(QObject* Watched) { Watched->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* Event) override
    {
        // The comparison adds 1 for a change of the enabled state and 0 for other events.
        Changes += Event->type() == QEvent::EnabledChange;
        // False passes the event on, so that watching does not alter how the widget behaves.
        return false;
    }
    int Changes = 0;
};

} // namespace

// Makes the enum usable as the type of the Edit column; it has to stand outside the anonymous
// namespace.
Q_DECLARE_METATYPE(TFieldEdit)

class TWindowInputTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<TFormPolygonQuorvel> Form;

    void ShowAndActivate()
    {
        Form->show();
        Form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Form.get()));
    }

    // The click comes first because the field is enabled for the circle only, and a disabled field
    // would not take the focus. The mouse reason leaves the text unselected, so typed digits are
    // added to it.
    void ShowCircleWithFocus()
    {
        QTest::mouseClick(Form->SpeedButtonCircle, Qt::LeftButton);
        Form->SpinEditN->setFocus(Qt::MouseFocusReason);
        QVERIFY(Form->SpinEditN->hasFocus());
    }

    QPoint UpArrow() const { return QPoint(Form->SpinEditN->width() - 4, 4); }

private slots:
    void init()
    {
        // A new form for each data row, so the field starts again at "50" and no shape chosen by
        // an earlier row is left over.
        Form = std::make_unique<TFormPolygonQuorvel>();
        ShowAndActivate();
    }

    void cleanup() { Form.reset(); }

    // Every step runs a display; the repeat goes on.
    void heldArrowRepeatsWhileEachStepRedraws()
    {
        ShowCircleWithFocus();
        Form->SpinEditN->SetText(QStringLiteral("10"));
        QTest::mousePress(Form->SpinEditN, Qt::LeftButton, {}, UpArrow());
        // Starting from 10, this takes steps beyond the first one at the press, each with its
        // redraw in between. A redraw that disturbed the pressed arrow would stop the value short
        // of 13.
        QTRY_VERIFY_WITH_TIMEOUT(Form->SpinEditN->Value() >= 13, 5000);
        QTest::mouseRelease(Form->SpinEditN, Qt::LeftButton, {}, UpArrow());
        const int Released = Form->SpinEditN->Value();
        // Time for a late repeat to show up; the value must still be the one noted right after the
        // release.
        QTest::qWait(300);
        QCOMPARE(Form->SpinEditN->Value(), Released);
        // The redraws of the whole run must leave the field ready for the next key: neither
        // disabled nor without the focus.
        QVERIFY(Form->SpinEditN->isEnabled());
        QVERIFY(Form->SpinEditN->hasFocus());
    }

    // After arrow clicks (each one a display) the keys still step, one at a time.
    void keysStepAfterArrowClicks()
    {
        ShowCircleWithFocus();
        QSignalSpy Changes(Form->SpinEditN, &TSpinEdit::Change);
        QTest::mouseClick(Form->SpinEditN, Qt::LeftButton, {}, UpArrow());
        QTest::mouseClick(Form->SpinEditN, Qt::LeftButton, {}, UpArrow());
        QCOMPARE(Form->SpinEditN->text(), QStringLiteral("52"));
        // Sent to the window and not to the field, so Qt passes the key to whatever has the focus.
        // That makes the step a proof that the arrow clicks left the focus in the field.
        QTest::keyClick(Form->windowHandle(), Qt::Key_Up);
        QCOMPARE(Form->SpinEditN->text(), QStringLiteral("53"));
        QTest::keyClick(Form->windowHandle(), Qt::Key_Down);
        // Ctrl does not enlarge the step: the two Down keys go from 53 to 52 to 51.
        QTest::keyClick(Form->windowHandle(), Qt::Key_Down, Qt::ControlModifier);
        QCOMPARE(Form->SpinEditN->text(), QStringLiteral("51"));
        // Two arrow clicks and three keys, one change each.
        QCOMPARE(Changes.count(), 5);
        // (51 / 2) sin(2π / 51) = 3.133651...
        QCOMPARE(Form->LabelMethod1Area->text(), QStringLiteral("Area = 3.1337 units\u00b2"));
    }

    // The field's state is decided once per event: no step, key, typed digit or circle click
    // disables and enables it in passing, which would reset a spin box's arrow state. Only the
    // display of another shape disables it, once, and a circle click enables it, once.
    void fieldChangesStateOnlyBetweenShapes()
    {
        ShowCircleWithFocus();
        // Installed after the circle is shown, so that the field being enabled for it is not
        // counted.
        TEnabledChangeCounter Counter(Form->SpinEditN);
        QTest::mouseClick(Form->SpinEditN, Qt::LeftButton, {}, UpArrow());
        QTest::keyClick(Form->windowHandle(), Qt::Key_Up);
        QTest::keyClick(Form->windowHandle(), Qt::Key_7);
        QTest::mouseClick(Form->SpeedButtonCircle, Qt::LeftButton);
        // 50 is stepped to 51 by the arrow and to 52 by the key; then the digit 7 is added at the
        // end, giving 527.
        QCOMPARE(Form->SpinEditN->text(), QStringLiteral("527"));
        QCOMPARE(Counter.Changes, 0);
        QTest::mouseClick(Form->SpeedButtonOctagon, Qt::LeftButton);
        QTest::mouseClick(Form->SpeedButtonTriangle, Qt::LeftButton);
        // The octagon disables the field; the triangle finds it disabled already and adds no
        // second change.
        QCOMPARE(Counter.Changes, 1);
        QVERIFY(!Form->SpinEditN->isEnabled());
        QTest::mouseClick(Form->SpeedButtonCircle, Qt::LeftButton);
        QCOMPARE(Counter.Changes, 2);
        QVERIFY(Form->SpinEditN->isEnabled());
    }

    // A screen reader's or switch user's action on a shape button is a click: the button goes
    // down, its handler runs, and the button already down redraws its shape.
    void shapeButtonActionsClick_data()
    {
        QTest::addColumn<QString>("ButtonName");
        QTest::addColumn<QString>("Method1Area");
        const QStringList Actions{QAccessibleActionInterface::pressAction(), QAccessibleActionInterface::toggleAction()};
        // Object name of each button with the area its shape must show. The circle's figure is
        // that of the starting N, 50: (50 / 2) sin(2π / 50) = 3.1333.
        const QList<std::pair<QString, QString>> Buttons{
            {"SpeedButtonTriangle", "Area = -60868 units\u00b2"},
            {"SpeedButtonOctagon", "Area = -2800.0 units\u00b2"},
            {"SpeedButtonCircle", "Area = 3.1333 units\u00b2"},
            {"SpeedButtonNonConvexPolygon1", "Area = 0.3050 units\u00b2"},
            {"SpeedButtonNonConvexPolygon2", "Area = 119.24 units\u00b2"}};
        for (const auto& [Name, Area] : Buttons)
            QTest::newRow(qPrintable(Name)) << Name << Area;
    }

    void shapeButtonActionsClick()
    {
        QFETCH(QString, ButtonName);
        QFETCH(QString, Method1Area);
        auto* Button = Form->findChild<TSpeedButton*>(ButtonName);
        QAccessibleActionInterface* Actions = Accessible(Button)->actionInterface();
        QVERIFY(Actions != nullptr);
        QCOMPARE(Actions->actionNames(),
                 (QStringList{QAccessibleActionInterface::pressAction(), QAccessibleActionInterface::toggleAction()}));
        for (const QString& Action : Actions->actionNames()) {
            // From the octagon, and then from the button itself already down: both redraw.
            QTest::mouseClick(Form->SpeedButtonOctagon, Qt::LeftButton);
            for (int Time = 0; Time < 2; ++Time) {
                Form->LabelMethod1Area->SetCaption(QStringLiteral("stale"));
                Actions->doAction(Action);
                RunPostedCalls();
                QVERIFY2(Button->isChecked(), qPrintable(Action));
                QCOMPARE(Form->LabelMethod1Area->text(), Method1Area);
                QCOMPARE(Form->SpinEditN->isEnabled(), Button == Form->SpeedButtonCircle);
                QCOMPARE(Form->LabelMethod3Area->isVisible(), Button == Form->SpeedButtonTriangle);
            }
        }
        QAccessibleInterface* Interface = Accessible(Button);
        QCOMPARE(Interface->text(QAccessible::Name), Button->text());
        QVERIFY(Interface->state().checkable);
        QVERIFY(Interface->state().checked);
    }

    // Assistive technology edits the N field as typing does: the character rule, 200
    // characters, one change per edit, and nothing while the field is disabled, also when it is
    // disabled between the call and its posted typing.
    void fieldAccessibleTextAndValueActAsTyping_data()
    {
        QTest::addColumn<QString>("Initial");
        QTest::addColumn<TFieldEdit>("Edit");
        QTest::addColumn<QVariant>("Argument");
        QTest::addColumn<QString>("Text");
        QTest::addColumn<QString>("Method1Area");
        QTest::addColumn<int>("ChangeCount");
        using enum TFieldEdit;
        const QString Area7 = QStringLiteral("Area = 2.7364 units\u00b2");
        QTest::newRow("value text 7") << "50" << SetValueText << QVariant("7") << "7" << Area7 << 1;
        QTest::newRow("value text with letters keeps the digits") << "50" << SetValueText << QVariant("7 gon") << "7" << Area7 << 1;
        QTest::newRow("value text is cut at 200 characters")
            << "50" << SetValueText << QVariant(QString(250, u'9')) << QString(200, u'9') << "Area = 1.2990 units\u00b2" << 1;
        QTest::newRow("current value 12") << "50" << SetCurrentValue << QVariant(12) << "12" << "Area = 3.0000 units\u00b2" << 1;
        QTest::newRow("current value 7.0 as a double") << "50" << SetCurrentValue << QVariant(7.0) << "7" << Area7 << 1;
        QTest::newRow("current value 5000 is not clamped")
            << "50" << SetCurrentValue << QVariant(5000) << "5000" << "Area = 3.1416 units\u00b2" << 1;
        QTest::newRow("replace text") << "50" << ReplaceText << QVariant("7x") << "7" << Area7 << 1;
        QTest::newRow("insert text") << "5" << InsertText << QVariant("a7") << "57" << "Area = 3.1352 units\u00b2" << 1;
        QTest::newRow("value text of letters only changes nothing")
            << "50" << SetValueText << QVariant("abc") << "50" << "Area = 3.1333 units\u00b2" << 0;
        QTest::newRow("delete text") << "75" << DeleteText << QVariant() << "7" << Area7 << 1;
        // A screen reader or on-screen keyboard writes the user's digits as they are; the field reads them.
        QTest::newRow("value text in Persian digits") << "50" << SetValueText << QVariant("\u06f7") << "\u06f7" << Area7 << 1;
        QTest::newRow("replace text by Arabic-Indic digits and a letter")
            << "50" << ReplaceText << QVariant("\u0661\u0662x") << "\u0661\u0662" << "Area = 3.0000 units\u00b2" << 1;
        QTest::newRow("insert an ASCII digit after a Persian one")
            << "\u06f5" << InsertText << QVariant("7") << "\u06f57" << "Area = 3.1352 units\u00b2" << 1;
    }

    void fieldAccessibleTextAndValueActAsTyping()
    {
        QFETCH(QString, Initial);
        QFETCH(TFieldEdit, Edit);
        QFETCH(QVariant, Argument);
        QFETCH(QString, Text);
        QFETCH(QString, Method1Area);
        QFETCH(int, ChangeCount);
        QTest::mouseClick(Form->SpeedButtonCircle, Qt::LeftButton);
        Form->SpinEditN->SetText(Initial);
        QAccessibleInterface* Field = Accessible(Form->SpinEditN);
        QVERIFY(Field->valueInterface() != nullptr);
        QVERIFY(Field->editableTextInterface() != nullptr);
        QSignalSpy Changes(Form->SpinEditN, &TSpinEdit::Change);

        const auto Run = [&] {
            switch (Edit) {
            case TFieldEdit::SetValueText:
                Field->setText(QAccessible::Value, Argument.toString());
                break;
            case TFieldEdit::SetCurrentValue:
                Field->valueInterface()->setCurrentValue(Argument);
                break;
            case TFieldEdit::ReplaceText:
                Field->editableTextInterface()->replaceText(0, int(Initial.size()), Argument.toString());
                break;
            case TFieldEdit::InsertText:
                Field->editableTextInterface()->insertText(int(Initial.size()), Argument.toString());
                break;
            case TFieldEdit::DeleteText:
                Field->editableTextInterface()->deleteText(1, 2);
                break;
            }
        };
        Run();
        RunPostedCalls();
        QCOMPARE(Form->SpinEditN->text(), Text);
        QCOMPARE(Changes.count(), ChangeCount);
        QCOMPARE(Form->LabelMethod1Area->text(), Method1Area);
        QCOMPARE(Field->text(QAccessible::Value), Text);
        QCOMPARE(Field->textInterface()->text(0, int(Text.size())), Text);

        // Disabled by another shape, the field takes nothing.
        QTest::mouseClick(Form->SpeedButtonOctagon, Qt::LeftButton);
        const QString Settled = Form->SpinEditN->text();
        Form->SpinEditN->SetText(Initial == Settled ? Initial : Settled);
        Changes.clear();
        Run();
        RunPostedCalls();
        QCOMPARE(Form->SpinEditN->text(), Settled);
        QCOMPARE(Changes.count(), 0);

        // Posted while the field is enabled, run once another shape has disabled it: nothing.
        QTest::mouseClick(Form->SpeedButtonCircle, Qt::LeftButton);
        Form->SpinEditN->SetText(Initial);
        Run();
        QTest::mouseClick(Form->SpeedButtonOctagon, Qt::LeftButton);
        const QString OctagonArea = Form->LabelMethod1Area->text();
        Changes.clear();
        RunPostedCalls();
        QCOMPARE(Form->SpinEditN->text(), Initial);
        QCOMPARE(Changes.count(), 0);
        QCOMPARE(Form->LabelMethod1Area->text(), OctagonArea);
    }

    // The bounds reported are those of the arrows, although the text may hold a number outside
    // them, as the row with 5000 shows.
    void fieldValueInterfaceReportsTheArrowsRange()
    {
        QAccessibleValueInterface* Value = Accessible(Form->SpinEditN)->valueInterface();
        QCOMPARE(Value->currentValue().toInt(), 50);
        QCOMPARE(Value->minimumValue().toInt(), 3);
        QCOMPARE(Value->maximumValue().toInt(), 999);
        QCOMPARE(Value->minimumStepSize().toInt(), 1);
        Form->SpinEditN->SetText(QStringLiteral("abc"));
        // Text that is not a number is reported as 3, the same fallback that the field's Value
        // uses.
        QCOMPARE(Value->currentValue().toInt(), 3);
    }

    void labelsSayWhatTheyAre_data()
    {
        QTest::addColumn<QString>("LabelName");
        QTest::addColumn<QString>("Description");
        QTest::newRow("LabelxMin") << "LabelxMin" << "x minimum";
        QTest::newRow("LabelxMax") << "LabelxMax" << "x maximum";
        QTest::newRow("LabelyMin") << "LabelyMin" << "y minimum";
        QTest::newRow("LabelyMax") << "LabelyMax" << "y maximum";
        QTest::newRow("LabelMethod1Area") << "LabelMethod1Area" << "Method 1 area";
        QTest::newRow("LabelOrder") << "LabelOrder" << "orientation";
        QTest::newRow("LabelMethod2Area") << "LabelMethod2Area" << "Method 2 area";
        QTest::newRow("LabelMethod3Area") << "LabelMethod3Area" << "Heron's area";
        QTest::newRow("heading LabelMethod1") << "LabelMethod1" << "";
        QTest::newRow("heading LabelMethod3") << "LabelMethod3" << "";
    }

    void labelsSayWhatTheyAre()
    {
        QFETCH(QString, LabelName);
        QFETCH(QString, Description);
        auto* Label = Form->findChild<TLabel*>(LabelName);
        QAccessibleInterface* Interface = Accessible(Label);
        QCOMPARE(Interface->text(QAccessible::Description), Description);
        QCOMPARE(Interface->text(QAccessible::Name), Label->text());
        QTest::mouseClick(Form->SpeedButtonOctagon, Qt::LeftButton);
        QCOMPARE(Interface->text(QAccessible::Name), Label->text());
        QCOMPARE(Interface->text(QAccessible::Description), Description);
    }
};

QUORVEL_TEST_MAIN(TWindowInputTest)
#include "WindowInputTest.moc"
