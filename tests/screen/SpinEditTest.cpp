// The N field on its own, in a window with one more control to take the focus: reading the
// text as a whole number, typing (with any modifier, composed, through an input method) and
// pasting, the Persian and Arabic-Indic digits from each of them, editing commands, steps at and
// beyond the bounds and with modifiers, the correction when the focus moves on and not for the
// context menu, the disabled field, the focus kept across a disable, and what the field asks of
// an on-screen keyboard.
#include "QuorvelTestMain.h"

#include "screen/SpinEdit.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

namespace {

// What one row of fieldFollowsItsRules does to the focused field. Type, TypeOverSelection and
// Paste use the row's Input; the other actions leave it empty. A new action needs its case in that
// test's switch, or the row would compare the text with nothing done.
enum class TAction { Type, TypeOverSelection, Paste, ArrowUp, ArrowDown, KeyUp, KeyDown, PageUp,
                     FocusToOtherControl, FocusToOtherWindow, Disable };

// Where text reaches the field from.
enum class TSource { Keys, InputMethod, Paste };

// One key of the user's layout per character, with the character as its text, as Qt's X11
// platform delivers them (the key code is the character's upper case); QTest::keyClicks takes
// Latin-1 only.
void TypeOnLayout(QWidget* Widget, QStringView Text)
{
    for (const QChar Character : Text)
        QTest::sendKeyEvent(QTest::Click, Widget, Qt::Key(Character.toUpper().unicode()), QString(Character), {});
}

// The popup menu open now, once it is shown: the field's context menu runs its own event loop.
void WhenMenuOpens(const std::function<void(QMenu*)>& Act)
{
    // Must be started before the menu is asked for: the call that opens the menu returns only once
    // it is closed, so a timer firing inside the menu's loop is the way to reach it. What Act
    // holds by reference has to live until then.
    auto* Poll = new QTimer;
    Poll->setInterval(5);
    QObject::connect(Poll, &QTimer::timeout, [Poll, Act] {
        // The cast gives null both for no popup and for a popup that is no menu; either way the
        // next tick looks again.
        if (auto* Menu = qobject_cast<QMenu*>(QApplication::activePopupWidget()); Menu && Menu->isVisible()) {
            // Polling ends before Act runs, since Act may process events and a further tick would
            // act on the menu twice. The timer is deleted later, not here, because its own signal
            // is still being delivered.
            Poll->deleteLater();
            Poll->stop();
            Act(Menu);
        }
    });
    Poll->start();
}

// Compares the whole text, the mnemonic's ampersand included, so "Step up" does not find "&Step
// up". Looks at the menu's own entries, not into submenus, and gives null when none matches, which
// the caller has to check.
QAction* MenuAction(QMenu* Menu, const QString& Text)
{
    for (QAction* Action : Menu->actions())
        if (Action->text() == Text)
            return Action;
    return nullptr;
}

} // namespace

// Qt Test keeps a row's cells by meta type, so an enum used in addColumn and QFETCH has to be
// declared to it. The macro specialises a Qt template and therefore stands outside the unnamed
// namespace.
Q_DECLARE_METATYPE(TAction)
Q_DECLARE_METATYPE(TSource)

class TSpinEditTest : public QObject {
    Q_OBJECT

private:
    // Made anew by init and dropped by cleanup around every data row, so no text, focus or undo
    // history passes from one row to the next.
    std::unique_ptr<QWidget> Window;
    // Not deleted here: cleanup resets only Window, and init sets this pointer and OtherControl
    // again before they are next used.
    TSpinEdit* Field = nullptr;
    QLineEdit* OtherControl = nullptr;

    // The arrows sit at the field's right end, the up arrow above the down arrow.
    QPoint UpArrow() const { return QPoint(Field->width() - 4, 4); }
    // Worked out at each call from the field's present size, 4 pixels in from the edges: a field
    // of 80 by 24 would be clicked at (76, 20) here and at (76, 4) for the up arrow.
    QPoint DownArrow() const { return QPoint(Field->width() - 4, Field->height() - 4); }

    // Takes the focus as a mouse click does, which leaves the text unselected, so that what is
    // typed next is inserted. With a tab reason the whole text would be selected and the first key
    // would replace it.
    void FocusField()
    {
        Field->setFocus(Qt::MouseFocusReason);
        QVERIFY(Field->hasFocus());
    }

private slots:
    void init()
    {
        Window = std::make_unique<QWidget>();
        Window->resize(200, 100);
        // The tests that never call SetText count on this "50": the steps with modifiers, the
        // disabled field and the selection on focus.
        Field = new TSpinEdit(Window.get(), QStringLiteral("50"), 10, 10);
        OtherControl = new QLineEdit(Window.get());
        OtherControl->move(10, 50);
        Window->show();
        // A widget has the focus only while its window is active, so without this wait the
        // hasFocus checks would depend on timing.
        QVERIFY(QTest::qWaitForWindowActive(Window.get()));
    }

    void cleanup() { Window.reset(); }

    void valueReadsTheTextAsAWholeNumber_data()
    {
        QTest::addColumn<QString>("Text");
        QTest::addColumn<int>("Value");
        QTest::newRow("plain digits") << "5000" << 5000;
        // Value() reports what the text says and does not bring it into the range from 3 to 999;
        // that is left to stepping and to the focus moving on.
        QTest::newRow("below the arrows' range") << "2" << 2;
        QTest::newRow("plus sign") << "+5" << 5;
        QTest::newRow("minus zero") << "-0" << 0;
        QTest::newRow("leading zeros") << "007" << 7;
        QTest::newRow("negative") << "-134217730" << -134217730;
        QTest::newRow("largest 32-bit number") << "2147483647" << 2147483647;
        // Written as a subtraction because 2147483648 does not fit an int: -2147483648 would be a
        // wider type than the column's int, and Qt Test refuses a cell of another type.
        QTest::newRow("smallest 32-bit number") << "-2147483648" << -2147483647 - 1;
        // One past the largest int. Text that cannot be read as a 32-bit number gives 3, the same
        // number as the lower bound of the steps, so Value() alone does not tell "3" from
        // unreadable text.
        QTest::newRow("beyond 32 bits gives 3") << "2147483648" << 3;
        QTest::newRow("below 32 bits gives 3") << "-2147483649" << 3;
        QTest::newRow("empty gives 3") << "" << 3;
        QTest::newRow("lone minus gives 3") << "-" << 3;
        QTest::newRow("trailing sign gives 3") << "5-" << 3;
        QTest::newRow("decimal point gives 3") << "1.0" << 3;
        QTest::newRow("leading blank gives 3") << " 5" << 3;
        QTest::newRow("two signs give 3") << "+-5" << 3;
        QTest::newRow("Persian digits") << "\u06f8\u06f5" << 85;
        QTest::newRow("Arabic-Indic digits") << "\u0668\u0665" << 85;
        QTest::newRow("Persian then ASCII digit") << "\u06f85" << 85;
        QTest::newRow("ASCII, Arabic-Indic and Persian digits") << "1\u0662\u06f3" << 123;
        QTest::newRow("minus and Persian digits") << "-\u06f1\u06f2" << -12;
        // Each digit has a place of its own, so two digits mixed up would change the number, and
        // 1234567890 still fits 32 bits.
        QTest::newRow("every Persian digit in order") << "\u06f1\u06f2\u06f3\u06f4\u06f5\u06f6\u06f7\u06f8\u06f9\u06f0" << 1234567890;
        QTest::newRow("every Arabic-Indic digit in order") << "\u0661\u0662\u0663\u0664\u0665\u0666\u0667\u0668\u0669\u0660" << 1234567890;
        QTest::newRow("largest 32-bit number in Persian digits")
            << "\u06f2\u06f1\u06f4\u06f7\u06f4\u06f8\u06f3\u06f6\u06f4\u06f7" << 2147483647;
        QTest::newRow("beyond 32 bits in Arabic-Indic digits gives 3")
            << "\u0662\u0661\u0664\u0667\u0664\u0668\u0663\u0666\u0664\u0668" << 3;
        // The neighbours of each script's digits, and digits of other scripts.
        QTest::newRow("Arabic decimal separator gives 3") << "1\u066b0" << 3;
        // U+065F lies just before Arabic-Indic zero, U+0660, and U+06FA in the next row just after
        // Persian nine, U+06F9. A range test off by one would take U+065F as the digit -1 and read
        // this text as 10 - 1 = 9.
        QTest::newRow("Arabic-Indic digit before zero gives 3") << "1\u065f" << 3;
        QTest::newRow("Persian digit after nine gives 3") << "1\u06fa" << 3;
        QTest::newRow("Devanagari digit gives 3") << "\u096e" << 3;
        QTest::newRow("full-width digit gives 3") << "\uff15" << 3;
    }

    void valueReadsTheTextAsAWholeNumber()
    {
        QFETCH(QString, Text);
        QFETCH(int, Value);
        // SetText puts in any text, including letters and blanks that typing refuses, so rows can
        // start from texts the keyboard could not produce.
        Field->SetText(Text);
        QCOMPARE(Field->Value(), Value);
    }

    void fieldFollowsItsRules_data()
    {
        QTest::addColumn<QString>("Initial");
        QTest::addColumn<TAction>("Action");
        QTest::addColumn<QString>("Input");
        QTest::addColumn<QString>("Text");
        // How many times Change fires because of the action alone; setting the initial text is not
        // counted.
        QTest::addColumn<int>("Changes");
        const QString Digits200(200, u'7');
        using enum TAction;
        // Passes through 5, 50, 500 and 5000, and the last one stays although it is above 999:
        // nothing is corrected while the user is still typing.
        QTest::newRow("typing digits, one change per key") << "" << Type << "5000" << "5000" << 4;
        QTest::newRow("typing a small number is not corrected") << "" << Type << "2" << "2" << 1;
        QTest::newRow("typed letter is refused") << "12" << Type << "a" << "12" << 0;
        QTest::newRow("typed blank is refused") << "12" << Type << " " << "12" << 0;
        // The rule for typing looks at each character by itself, not at whether the whole text is
        // a number, so signs are taken in any order.
        QTest::newRow("typed signs and decimal point are taken") << "" << Type << "+-." << "+-." << 3;
        QTest::newRow("typed Devanagari and full-width digits are refused") << "12" << Type << "\u096e\uff15" << "12" << 0;
        QTest::newRow("typing replaces the selection") << "50" << TypeOverSelection << "7" << "7" << 1;
        QTest::newRow("typing stops at 200 characters") << Digits200 << Type << "1" << Digits200 << 0;
        // Unlike typing and input methods, pasting does not leave characters out; only the limit
        // of 200 characters holds for it.
        QTest::newRow("pasted text is taken as it is") << "" << Paste << "x 5!" << "x 5!" << 1;
        QTest::newRow("pasted text is cut at 200 characters") << "" << Paste << QString(250, u'7') << Digits200 << 1;
        QTest::newRow("up arrow steps") << "50" << ArrowUp << "" << "51" << 1;
        QTest::newRow("down arrow steps") << "50" << ArrowDown << "" << "49" << 1;
        QTest::newRow("up arrow at 999 changes nothing") << "999" << ArrowUp << "" << "999" << 0;
        QTest::newRow("down arrow at 3 changes nothing") << "3" << ArrowDown << "" << "3" << 0;
        // 2147483647 + 1 overflows an int, so this row guards against a step that adds first and
        // applies the bounds afterwards.
        QTest::newRow("up arrow at the largest number gives 999") << "2147483647" << ArrowUp << "" << "999" << 1;
        // The result of the step is brought into the range: 5000 - 1 = 4999 becomes 999. In the
        // same way -5 + 1 = -4 becomes 3 in the row for the up key.
        QTest::newRow("down arrow above the range gives 999") << "5000" << ArrowDown << "" << "999" << 1;
        // The text reads as 3, and the step goes from there: 3 + 1 = 4.
        QTest::newRow("up arrow on a non-number steps from 3") << "abc" << ArrowUp << "" << "4" << 1;
        QTest::newRow("up key below the range gives 3") << "-5" << KeyUp << "" << "3" << 1;
        QTest::newRow("down key steps") << "10" << KeyDown << "" << "9" << 1;
        QTest::newRow("up key at 999 changes nothing") << "999" << KeyUp << "" << "999" << 0;
        QTest::newRow("page up does not step") << "50" << PageUp << "" << "50" << 0;
        QTest::newRow("leaving with 5000 corrects to 999") << "5000" << FocusToOtherControl << "" << "999" << 1;
        QTest::newRow("leaving with 2 corrects to 3") << "2" << FocusToOtherControl << "" << "3" << 1;
        QTest::newRow("leaving with -0 corrects to 3") << "-0" << FocusToOtherControl << "" << "3" << 1;
        QTest::newRow("leaving with 500 keeps it") << "500" << FocusToOtherControl << "" << "500" << 0;
        // Value() gives 3 here too, but leaving the field must not write that 3 over the text:
        // only a text that does read as a number is corrected.
        QTest::newRow("leaving with a non-number keeps it") << "abc" << FocusToOtherControl << "" << "abc" << 0;
        QTest::newRow("leaving with a number beyond 32 bits keeps it")
            << "99999999999" << FocusToOtherControl << "" << "99999999999" << 0;
        // 7 is within the range, so the text stays as typed, zeros included; the correction does
        // not tidy up the spelling of a good number.
        QTest::newRow("leaving with 007 keeps it") << "007" << FocusToOtherControl << "" << "007" << 0;
        QTest::newRow("leaving with Persian 500 keeps its digits")
            << "\u06f5\u06f0\u06f0" << FocusToOtherControl << "" << "\u06f5\u06f0\u06f0" << 0;
        QTest::newRow("leaving with Persian 5000 corrects to ASCII 999")
            << "\u06f5\u06f0\u06f0\u06f0" << FocusToOtherControl << "" << "999" << 1;
        QTest::newRow("leaving with Arabic-Indic 2 corrects to ASCII 3") << "\u0662" << FocusToOtherControl << "" << "3" << 1;
        QTest::newRow("up arrow on Persian and ASCII digits writes ASCII") << "\u06f85" << ArrowUp << "" << "86" << 1;
        QTest::newRow("down key on Arabic-Indic digits writes ASCII") << "\u0665\u0660" << KeyDown << "" << "49" << 1;
        // The number stays 999 but the text goes from Persian to ASCII digits, so Change fires
        // once; with ASCII 999 the same click changes no text and fires nothing.
        QTest::newRow("up arrow at Persian 999 writes 999 in ASCII")
            << "\u06f9\u06f9\u06f9" << ArrowUp << "" << "999" << 1;
        QTest::newRow("another window becoming active keeps 5000") << "5000" << FocusToOtherWindow << "" << "5000" << 0;
        // Disabling takes the focus away as well, yet this must not count as the user moving on:
        // 5000 is neither corrected nor reported.
        QTest::newRow("disabling the focused field keeps 5000") << "5000" << Disable << "" << "5000" << 0;
    }

    void fieldFollowsItsRules()
    {
        QFETCH(QString, Initial);
        QFETCH(TAction, Action);
        QFETCH(QString, Input);
        QFETCH(QString, Text);
        QFETCH(int, Changes);
        // The order matters: the text first, then the focus, then the spy, so that the spy counts
        // only what the action itself causes.
        Field->SetText(Initial);
        FocusField();
        QSignalSpy ChangeSpy(Field, &TSpinEdit::Change);
        // Declared outside the switch so that it is still open and active when the text is
        // compared; it stays hidden for the other actions.
        QWidget OtherWindow;

        switch (Action) {
        case TAction::Type:
            // Goes to whichever widget holds the focus, as real keys would, so a field that passed
            // its focus elsewhere would show up here.
            TypeOnLayout(QApplication::focusWidget(), Input);
            break;
        case TAction::TypeOverSelection:
            // Selected only now, since the focus came by mouse and left nothing selected.
            Field->selectAll();
            TypeOnLayout(QApplication::focusWidget(), Input);
            break;
        case TAction::Paste:
            QGuiApplication::clipboard()->setText(Input);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
            break;
        case TAction::ArrowUp:
            QTest::mouseClick(Field, Qt::LeftButton, {}, UpArrow());
            break;
        case TAction::ArrowDown:
            QTest::mouseClick(Field, Qt::LeftButton, {}, DownArrow());
            break;
        case TAction::KeyUp:
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
            break;
        case TAction::KeyDown:
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
            break;
        case TAction::PageUp:
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageUp);
            break;
        case TAction::FocusToOtherControl:
            // The field gets its focus-out before setFocus returns, as both controls are in one
            // window, so the corrected text can be compared without waiting. Another window's
            // activation, below, has to be waited for.
            OtherControl->setFocus(Qt::TabFocusReason);
            QVERIFY(OtherControl->hasFocus());
            break;
        case TAction::FocusToOtherWindow:
            OtherWindow.show();
            OtherWindow.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&OtherWindow));
            break;
        case TAction::Disable:
            Field->setEnabled(false);
            QVERIFY(!Field->hasFocus());
            break;
        }
        QCOMPARE(Field->text(), Text);
        QCOMPARE(ChangeSpy.count(), Changes);
    }

    // The digits of a Persian or Arabic keyboard, mixed with ASCII ones, from each way text comes
    // in: the keys of the layout, an input method's commit and the clipboard. Typing takes them as
    // it takes ASCII digits; pasting takes any text, and the field reads what it holds.
    void persianAndArabicDigitsAreReadFromEverySource_data()
    {
        QTest::addColumn<TSource>("Source");
        QTest::addColumn<QString>("Initial");
        QTest::addColumn<QString>("Input");
        QTest::addColumn<QString>("Text");
        QTest::addColumn<int>("Value");
        QTest::addColumn<int>("Changes");
        using enum TSource;
        QTest::newRow("Persian 8 typed") << Keys << "" << "\u06f8" << "\u06f8" << 8 << 1;
        QTest::newRow("Persian 8 and ASCII 5 typed") << Keys << "" << "\u06f85" << "\u06f85" << 85 << 2;
        // The new digit goes after the 5, giving 50; at the start of the text the field would read
        // 05, that is 5.
        QTest::newRow("Persian 0 typed after ASCII 5") << Keys << "5" << "\u06f0" << "5\u06f0" << 50 << 1;
        QTest::newRow("Arabic-Indic 999 typed") << Keys << "" << "\u0669\u0669\u0669" << "\u0669\u0669\u0669" << 999 << 3;
        QTest::newRow("minus and Persian digits typed") << Keys << "" << "-\u06f1\u06f2" << "-\u06f1\u06f2" << -12 << 3;
        QTest::newRow("Arabic-Indic and Persian digits typed together")
            << Keys << "" << "\u0667\u06f7" << "\u0667\u06f7" << 77 << 2;
        QTest::newRow("Persian digits from an input method") << InputMethod << "" << "\u06f1\u06f2\u06f3" << "\u06f1\u06f2\u06f3" << 123 << 1;
        // The letter is dropped and the digits around it are kept, so one unwanted character does
        // not lose the whole commit. The commit counts as one change however many digits it
        // brings, where typing gives one per key.
        QTest::newRow("Arabic-Indic digits among letters from an input method")
            << InputMethod << "" << "\u0667x\u0668" << "\u0667\u0668" << 78 << 1;
        QTest::newRow("Persian digits after ASCII from an input method") << InputMethod << "1" << "\u06f0\u06f0" << "1\u06f0\u06f0" << 100 << 1;
        QTest::newRow("Devanagari digits from an input method are refused") << InputMethod << "12" << "\u096e" << "12" << 12 << 0;
        QTest::newRow("Persian 5000 pasted") << Paste << "" << "\u06f5\u06f0\u06f0\u06f0" << "\u06f5\u06f0\u06f0\u06f0" << 5000 << 1;
        QTest::newRow("Persian and ASCII digits pasted") << Paste << "" << "\u06f85" << "\u06f85" << 85 << 1;
        // The same kind of text as the commit with an x above, but pasting keeps the letter, and
        // the field then reads as 3.
        QTest::newRow("Arabic-Indic digits with a letter pasted are no number")
            << Paste << "" << "\u0665x" << "\u0665x" << 3 << 1;
    }

    void persianAndArabicDigitsAreReadFromEverySource()
    {
        QFETCH(TSource, Source);
        QFETCH(QString, Initial);
        QFETCH(QString, Input);
        QFETCH(QString, Text);
        QFETCH(int, Value);
        QFETCH(int, Changes);
        Field->SetText(Initial);
        FocusField();
        // Puts the cursor behind the initial text with nothing selected, so the input is appended.
        Field->findChild<QLineEdit*>()->end(false);
        QSignalSpy ChangeSpy(Field, &TSpinEdit::Change);
        switch (Source) {
        case TSource::Keys:
            TypeOnLayout(QApplication::focusWidget(), Input);
            break;
        case TSource::InputMethod: {
            QInputMethodEvent Event;
            Event.setCommitString(Input);
            QApplication::sendEvent(Field, &Event);
            break;
        }
        case TSource::Paste:
            QGuiApplication::clipboard()->setText(Input);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
            break;
        }
        // Text and number are both checked: a field that turned the digits into ASCII on the way
        // in would still give the right Value().
        QCOMPARE(Field->text(), Text);
        QCOMPARE(Field->Value(), Value);
        QCOMPARE(ChangeSpy.count(), Changes);
    }

    // Whatever the modifiers, a key inserts only what the character rule takes; the key and its
    // modifiers still choose the editing command. The key acts at Cursor, between the two digits
    // unless the row says otherwise, so a deletion or an insertion shows where it took place;
    // Then is typed after the key.
    void keysWithModifiersFollowTheCharacterRule_data()
    {
        QTest::addColumn<QString>("Initial");
        QTest::addColumn<int>("Cursor");
        QTest::addColumn<int>("Key");
        // Kept apart from Key because the two play different parts: the key with its modifiers
        // picks a command, the text is what would be inserted.
        QTest::addColumn<QString>("KeyText");
        QTest::addColumn<Qt::KeyboardModifiers>("Modifiers");
        QTest::addColumn<QString>("Then");
        QTest::addColumn<QString>("Text");
        QTest::addColumn<int>("Changes");
        const Qt::KeyboardModifiers None;
        // The constants have the flags type, not that of the single enum value, because a cell
        // must have exactly its column's type.
        const Qt::KeyboardModifiers Alt(Qt::AltModifier);
        const Qt::KeyboardModifiers Ctrl(Qt::ControlModifier);
        QTest::newRow("Alt+x is refused") << "12" << 1 << int(Qt::Key_X) << "x" << Alt << "" << "12" << 0;
        QTest::newRow("Super+y is refused")
            << "12" << 1 << int(Qt::Key_Y) << "y" << Qt::KeyboardModifiers(Qt::MetaModifier) << "" << "12" << 0;
        QTest::newRow("Ctrl+Alt+z is refused") << "12" << 1 << int(Qt::Key_Z) << "z" << (Ctrl | Alt) << "" << "12" << 0;
        // The key is a plain E but its text is the euro sign; it is the text that the character
        // rule has to refuse.
        QTest::newRow("AltGr+e gives no euro sign")
            << "12" << 1 << int(Qt::Key_E) << "\u20ac" << Qt::KeyboardModifiers(Qt::GroupSwitchModifier) << ""
            << "12" << 0;
        QTest::newRow("Alt+5 types the digit at the cursor")
            << "12" << 1 << int(Qt::Key_5) << "5" << Alt << "" << "152" << 1;
        // 0x06f8 is the key code TypeOnLayout would send for this digit. The expected text is 1,
        // Persian 8, 2: the last 2 is not part of the escape.
        QTest::newRow("Alt+Persian 8 types the digit at the cursor")
            << "12" << 1 << 0x06f8 << "\u06f8" << Alt << "" << "1\u06f82" << 1;
        // Backspace and Delete carry control characters as their text, which must not end up in
        // the field. With the cursor between the digits the two keys leave different results, "2"
        // here and "1" for Delete.
        QTest::newRow("Backspace deletes before the cursor")
            << "12" << 1 << int(Qt::Key_Backspace) << "\b" << None << "" << "2" << 1;
        QTest::newRow("Delete deletes after the cursor")
            << "12" << 1 << int(Qt::Key_Delete) << "\x7f" << None << "" << "1" << 1;
        QTest::newRow("Ctrl+Backspace deletes the word before the cursor")
            << "12" << 2 << int(Qt::Key_Backspace) << "\b" << Ctrl << "" << "" << 1;
        // Selecting everything changes no text, so the one change counted is the 7 replacing "12".
        QTest::newRow("Ctrl+A then typing replaces all")
            << "12" << 1 << int(Qt::Key_A) << "\x01" << Ctrl << "7" << "7" << 1;
    }

    void keysWithModifiersFollowTheCharacterRule()
    {
        QFETCH(QString, Initial);
        QFETCH(int, Cursor);
        QFETCH(int, Key);
        QFETCH(QString, KeyText);
        QFETCH(Qt::KeyboardModifiers, Modifiers);
        QFETCH(QString, Then);
        QFETCH(QString, Text);
        QFETCH(int, Changes);
        Field->SetText(Initial);
        FocusField();
        Field->findChild<QLineEdit*>()->setCursorPosition(Cursor);
        QSignalSpy ChangeSpy(Field, &TSpinEdit::Change);
        // Built by hand so that key, text and modifiers each come from the row. The press alone is
        // sent, as that is where a line edit acts on a key.
        QKeyEvent Press(QEvent::KeyPress, Key, Modifiers, KeyText);
        QApplication::sendEvent(Field, &Press);
        // Does nothing in the rows with an empty Then.
        QTest::keyClicks(Field, Then);
        QCOMPARE(Field->text(), Text);
        QCOMPARE(ChangeSpy.count(), Changes);
    }

    // Undo, cut and paste work as in any line edit and fire the change. (Ctrl+U clears the field
    // on X11 only; check-window tries it there.)
    void editingCommandsKeepWorking()
    {
        Field->SetText(QStringLiteral("12"));
        FocusField();
        Field->findChild<QLineEdit*>()->end(false);
        // Gives the undo below something to take back, "123" to "12". It comes before the spy and
        // so is not counted.
        QTest::keyClicks(Field, QStringLiteral("3"));
        QSignalSpy ChangeSpy(Field, &TSpinEdit::Change);
        QTest::keyClick(Field, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(Field->text(), QStringLiteral("12"));
        Field->selectAll();
        QTest::keyClick(Field, Qt::Key_X, Qt::ControlModifier);
        QCOMPARE(Field->text(), QString());
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("12"));
        // Pastes what the cut has just put on the clipboard, so these steps cannot be reordered.
        QTest::keyClick(Field, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(Field->text(), QStringLiteral("12"));
        // One change each for the undo, the cut and the paste; selecting all adds none.
        QCOMPARE(ChangeSpy.count(), 3);
    }

    // Dead keys, Compose and input methods commit text: taken character by character under
    // the same rule, up to 200 characters.
    void inputMethodCommitsFollowTheCharacterRule_data()
    {
        QTest::addColumn<QString>("Initial");
        QTest::addColumn<QString>("Commit");
        QTest::addColumn<QString>("Text");
        QTest::addColumn<int>("Changes");
        // One short of the limit: of the committed "123" only the 1 still fits, and with the 7
        // added below there is no room at all.
        const QString Digits199(199, u'7');
        QTest::newRow("dead key then e gives no e acute") << "12" << "\u00e9" << "12" << 0;
        QTest::newRow("composed digits are taken") << "12" << "34" << "1234" << 1;
        QTest::newRow("letters among digits are left out") << "" << "5x6" << "56" << 1;
        QTest::newRow("full-width digits are refused") << "" << "\uff15" << "" << 0;
        QTest::newRow("signs and the decimal point are taken") << "" << "-1.5" << "-1.5" << 1;
        QTest::newRow("commit stops at 200 characters") << Digits199 << "123" << Digits199 + "1" << 1;
        QTest::newRow("commit into a full field changes nothing") << Digits199 + "7" << "1" << Digits199 + "7" << 0;
    }

    void inputMethodCommitsFollowTheCharacterRule()
    {
        QFETCH(QString, Initial);
        QFETCH(QString, Commit);
        QFETCH(QString, Text);
        QFETCH(int, Changes);
        Field->SetText(Initial);
        FocusField();
        Field->findChild<QLineEdit*>()->end(false);
        QSignalSpy ChangeSpy(Field, &TSpinEdit::Change);
        QInputMethodEvent Event;
        Event.setCommitString(Commit);
        QApplication::sendEvent(Field, &Event);
        QCOMPARE(Field->text(), Text);
        QCOMPARE(ChangeSpy.count(), Changes);
    }

    // Qt steps by 10 with Ctrl (keys and arrows) and Shift; the field always by 1.
    void modifiersDoNotEnlargeTheStep_data()
    {
        QTest::addColumn<bool>("OnArrow");
        QTest::addColumn<int>("Key");
        QTest::addColumn<Qt::KeyboardModifiers>("Modifiers");
        QTest::addColumn<QString>("Text");
        QTest::newRow("Ctrl+Up") << false << int(Qt::Key_Up) << Qt::KeyboardModifiers(Qt::ControlModifier) << "51";
        QTest::newRow("Ctrl+Down") << false << int(Qt::Key_Down) << Qt::KeyboardModifiers(Qt::ControlModifier) << "49";
        QTest::newRow("Shift+Up") << false << int(Qt::Key_Up) << Qt::KeyboardModifiers(Qt::ShiftModifier) << "51";
        // Two modifiers joined with | already have the flags type; the single ones in the other
        // rows have to be wrapped to match the column.
        QTest::newRow("Ctrl+Shift+PageUp does not step")
            << false << int(Qt::Key_PageUp) << (Qt::ControlModifier | Qt::ShiftModifier) << "50";
        // In the rows for arrows Key only says which arrow is clicked; no key is pressed.
        QTest::newRow("Ctrl+click on the up arrow") << true << int(Qt::Key_Up) << Qt::KeyboardModifiers(Qt::ControlModifier) << "51";
        QTest::newRow("Shift+click on the down arrow") << true << int(Qt::Key_Down) << Qt::KeyboardModifiers(Qt::ShiftModifier) << "49";
    }

    void modifiersDoNotEnlargeTheStep()
    {
        QFETCH(bool, OnArrow);
        QFETCH(int, Key);
        QFETCH(Qt::KeyboardModifiers, Modifiers);
        QFETCH(QString, Text);
        // Starts from the "50" set in init, so a step enlarged to 10 would show as 60 or 40.
        FocusField();
        QSignalSpy ChangeSpy(Field, &TSpinEdit::Change);
        if (OnArrow)
            QTest::mouseClick(Field, Qt::LeftButton, Modifiers, Key == Qt::Key_Up ? UpArrow() : DownArrow());
        else
            QTest::keyClick(Field, Qt::Key(Key), Modifiers);
        QCOMPARE(Field->text(), Text);
        // A text still at "50" means no step was made and no change may be fired; otherwise there
        // must be exactly one, which also rules out ten single steps.
        QCOMPARE(ChangeSpy.count(), Text == QStringLiteral("50") ? 0 : 1);
    }

    // Opening the field's own context menu, by mouse or by the Menu key, is no move of the
    // focus: 5000 stays, nothing changes, and the field keeps the focus.
    void contextMenuDoesNotCorrect_data()
    {
        QTest::addColumn<QContextMenuEvent::Reason>("Reason");
        QTest::newRow("right click") << QContextMenuEvent::Mouse;
        QTest::newRow("menu key") << QContextMenuEvent::Keyboard;
    }

    void contextMenuDoesNotCorrect()
    {
        QFETCH(QContextMenuEvent::Reason, Reason);
        Field->SetText(QStringLiteral("5000"));
        FocusField();
        QSignalSpy ChangeSpy(Field, &TSpinEdit::Change);
        // Shows that a menu really came up; without it a field that ignored the event would pass
        // all the checks on the text.
        bool Opened = false;
        // Closing the menu ends its event loop, and only then does sendEvent below return. The
        // lambda can hold Opened by reference because that happens within this test.
        WhenMenuOpens([&](QMenu* Menu) {
            Opened = true;
            Menu->close();
        });
        QContextMenuEvent Event(Reason, QPoint(5, 5), Field->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(Field, &Event);
        QVERIFY(Opened);
        QCOMPARE(Field->text(), QStringLiteral("5000"));
        QCOMPARE(ChangeSpy.count(), 0);
        // The offscreen platform hands the activation back from the closed menu through its event
        // queue, which under load can leave the window inactive; active again, the field has the
        // focus.
        Window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Window.get()));
        QTRY_VERIFY(Field->hasFocus());
        // The focus leaving for another control still corrects.
        OtherControl->setFocus(Qt::TabFocusReason);
        // Shows too that the exception for the menu is over once it has closed: the same 5000 that
        // stayed before now becomes 999.
        QCOMPARE(Field->text(), QStringLiteral("999"));
    }

    void contextMenuStepsByOne_data()
    {
        QTest::addColumn<QString>("Initial");
        QTest::addColumn<QString>("Item");
        QTest::addColumn<QString>("Text");
        QTest::addColumn<int>("Changes");
        QTest::newRow("step up") << "50" << "&Step up" << "51" << 1;
        QTest::newRow("step down") << "50" << "Step &down" << "49" << 1;
        // The entry must stay enabled at the bound, as the test insists on choosing it; choosing
        // it then has no effect.
        QTest::newRow("step up at 999 changes nothing") << "999" << "&Step up" << "999" << 0;
        QTest::newRow("step down above the range gives 999") << "5000" << "Step &down" << "999" << 1;
    }

    void contextMenuStepsByOne()
    {
        QFETCH(QString, Initial);
        QFETCH(QString, Item);
        QFETCH(QString, Text);
        QFETCH(int, Changes);
        Field->SetText(Initial);
        FocusField();
        QSignalSpy ChangeSpy(Field, &TSpinEdit::Change);
        bool Chosen = false;
        WhenMenuOpens([&](QMenu* Menu) {
            QAction* Action = MenuAction(Menu, Item);
            // A missing or disabled entry is only noted here and fails the test after the menu is
            // gone.
            Chosen = Action != nullptr && Action->isEnabled();
            if (Chosen) {
                // Chosen with the Return key from inside the menu's own loop, as a user would, so
                // the field handles it by its usual way rather than through a direct trigger.
                Menu->setActiveAction(Action);
                QTest::keyClick(Menu, Qt::Key_Return);
            } else {
                // Without this the menu would stay open and sendEvent would not return.
                Menu->close();
            }
        });
        QContextMenuEvent Event(QContextMenuEvent::Mouse, QPoint(5, 5), Field->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(Field, &Event);
        QVERIFY(Chosen);
        QCOMPARE(Field->text(), Text);
        QCOMPARE(ChangeSpy.count(), Changes);
    }

    void holdingAnArrowRepeatsTheStep()
    {
        Field->SetText(QStringLiteral("10"));
        // Pressed and not released, so the arrow stays down while the wait below runs the event
        // loop and lets the repeat timer fire.
        QTest::mousePress(Field, Qt::LeftButton, {}, UpArrow());
        // Long enough for the repeat to begin after the platform's threshold and step again.
        QTRY_VERIFY_WITH_TIMEOUT(Field->Value() >= 13, 5000);
        QTest::mouseRelease(Field, Qt::LeftButton, {}, UpArrow());
        const int Released = Field->Value();
        // Time enough for a repeat that was not stopped by the release to show in the value.
        QTest::qWait(300);
        QCOMPARE(Field->Value(), Released);
    }

    void disabledFieldTakesNoFocusTypingOrClicks()
    {
        // The keys and clicks below go straight to the field, since it cannot have the focus; each
        // of them would change the "50" of an enabled one.
        Field->setEnabled(false);
        QSignalSpy ChangeSpy(Field, &TSpinEdit::Change);
        Field->setFocus(Qt::TabFocusReason);
        QVERIFY(!Field->hasFocus());
        QTest::keyClicks(Field, QStringLiteral("7"));
        QTest::mouseClick(Field, Qt::LeftButton, {}, UpArrow());
        QTest::keyClick(Field, Qt::Key_Up);
        QCOMPARE(Field->text(), QStringLiteral("50"));
        QCOMPARE(ChangeSpy.count(), 0);
        QCOMPARE(Field->Value(), 50);
    }

    void focusFromTheKeyboardSelectsAllText_data()
    {
        QTest::addColumn<Qt::FocusReason>("Reason");
        QTest::addColumn<bool>("Selected");
        QTest::newRow("tab") << Qt::TabFocusReason << true;
        QTest::newRow("back tab") << Qt::BacktabFocusReason << true;
        QTest::newRow("mnemonic") << Qt::ShortcutFocusReason << true;
        QTest::newRow("mouse") << Qt::MouseFocusReason << false;
    }

    void focusFromTheKeyboardSelectsAllText()
    {
        QFETCH(Qt::FocusReason, Reason);
        QFETCH(bool, Selected);
        // The field may already hold the focus after init, and setFocus on a focused widget does
        // nothing. Moving the focus away first makes sure the field gets a focus event with the
        // row's reason.
        OtherControl->setFocus(Qt::TabFocusReason);
        Field->setFocus(Reason);
        QVERIFY(Field->hasFocus());
        QCOMPARE(Field->findChild<QLineEdit*>()->selectedText(), Selected ? QStringLiteral("50") : QString());
    }

    // An on-screen keyboard asks the focused object what to offer: digits, signs and separator.
    void onScreenKeyboardIsAskedForNumbers()
    {
        FocusField();
        QInputMethodQueryEvent Query(Qt::ImHints);
        // Asks the focused object, not Field by name, because that is the one a platform's input
        // method talks to.
        QApplication::sendEvent(QGuiApplication::focusObject(), &Query);
        const auto Hints = Qt::InputMethodHints(Query.value(Qt::ImHints).toInt());
        QVERIFY2(Hints.testFlag(Qt::ImhFormattedNumbersOnly), qPrintable(QString::number(int(Hints), 16)));
    }

    // A display disables the focused field and the circle enables it again: typing goes on
    // where it was. As in the main window, no other control takes the focus meanwhile.
    void focusComesBackWhenTheFieldIsEnabledAgain()
    {
        // Disabling a focused widget makes Qt pass the focus to the next control that accepts it.
        // With this one out of the way the focus is left with nobody.
        OtherControl->setFocusPolicy(Qt::NoFocus);
        Field->SetText(QStringLiteral("7"));
        FocusField();
        Field->setEnabled(false);
        QVERIFY(!Field->hasFocus());
        Field->setEnabled(true);
        QVERIFY(Field->hasFocus());
        // "75" shows that the cursor is still behind the 7 and that nothing was selected on the
        // way back; a selected text would have become "5".
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("5"));
        QCOMPARE(Field->text(), QStringLiteral("75"));
    }

    void focusStaysWhereTheUserPutItWhenTheFieldIsEnabled()
    {
        FocusField();
        Field->setEnabled(false);
        // A choice made by the user while the field is disabled outweighs the field's claim to get
        // its focus back.
        OtherControl->setFocus(Qt::MouseFocusReason);
        Field->setEnabled(true);
        QVERIFY(OtherControl->hasFocus());
    }
};

// The include below brings in the meta-object code for the test class. It is needed because a
// Q_OBJECT class is declared in this .cpp and not in a header.
QUORVEL_TEST_MAIN(TSpinEditTest)
#include "SpinEditTest.moc"
