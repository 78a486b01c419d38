// What a screen reader hears of the report: one notification, with the whole report in the
// window's order, after each display a shape button starts and after no other; the report and the
// bounds as named groupings in an accessible tree whose every link goes both ways, their described
// lines as objects that carry their descriptions; and the focus taken by the window when a display
// disables the focused N field, given back to the field with the next circle.
#include "QuorvelTestMain.h"

#include "AssistiveCalls.h"
#include "ErrorBoxSpy.h"
#include "screen/FormPolygonQuorvel.h"
#include "screen/Label.h"
#include "screen/ReportAnnouncement.h"
#include "screen/SpeedButton.h"
#include "screen/SpinEdit.h"

#include <QAccessible>
#include <QApplication>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

// What a row does to the form. Act carries each value out, so a new value needs a case there as
// well as a row.
enum class TAction { ClickTriangle, ClickOctagon, ClickCircle, PressNonConvex2, TypeIntoField };

// The lines of the report joined into one string, each closed by a full stop. Method 1's area is
// signed, negative for the clockwise triangle, while Method 2 and Heron's formula give positive
// areas.
const QString TriangleReport = QStringLiteral("Method 1, Area = -60868 units\u00b2, Clockwise. Method 2, Area = 60903 "
                                              "units\u00b2. Heron's Formula, Area = 60868 units\u00b2.");

} // namespace

// QTest::addColumn and QFETCH carry TAction in a QVariant, which needs this declaration. It stands
// outside the unnamed namespace because the macro specializes a Qt template, and before the class
// that uses it.
Q_DECLARE_METATYPE(TAction)

class TAccessibleReportTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<TFormPolygonQuorvel> Form;
    // Listens to an object found inside Form, so it is made after the form and released before it.
    std::unique_ptr<QSignalSpy> Announced;

    // The reports announced since the last call.
    QStringList TakeAnnouncements()
    {
        QStringList Reports;
        // Each entry holds the arguments of one emission; the first is the announced text.
        for (const QList<QVariant>& Arguments : *Announced)
            Reports.append(Arguments.front().toString());
        // Emptying the spy lets a test call this once to discard what its preparation announced
        // and again to see only what followed.
        Announced->clear();
        return Reports;
    }

    void ShowAndActivate()
    {
        Form->show();
        Form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Form.get()));
    }

    void Act(TAction Action)
    {
        switch (Action) {
        case TAction::ClickTriangle:
            QTest::mouseClick(Form->SpeedButtonTriangle, Qt::LeftButton);
            break;
        case TAction::ClickOctagon:
            QTest::mouseClick(Form->SpeedButtonOctagon, Qt::LeftButton);
            break;
        case TAction::ClickCircle:
            QTest::mouseClick(Form->SpeedButtonCircle, Qt::LeftButton);
            break;
        // Pressed as assistive technology would, without a mouse event. The action only posts its
        // click, so the posted calls must run before the announcements are read, or the list would
        // still be empty.
        case TAction::PressNonConvex2:
            Accessible(Form->SpeedButtonNonConvexPolygon2)
                ->actionInterface()
                ->doAction(QAccessibleActionInterface::pressAction());
            RunPostedCalls();
            break;
        case TAction::TypeIntoField:
            // The circle comes first so that the field is enabled for typing. Its own announcement
            // is then discarded, which leaves only what the typing itself might announce.
            QTest::mouseClick(Form->SpeedButtonCircle, Qt::LeftButton);
            TakeAnnouncements();
            Form->SpinEditN->ReplaceTyped(0, Form->SpinEditN->text().size(), u"7");
            break;
        }
    }

    // Every child names its parent and is found at its own index, from the window down.
    static void CheckTreeLinks(QAccessibleInterface* Node, QSet<QObject*>& Reached)
    {
        // Walks depth first and collects the object of each node below the starting one; the
        // starting node itself is not added. A broken link ends the walk of that branch with a
        // failure.
        for (int Index = 0; Index < Node->childCount(); ++Index) {
            QAccessibleInterface* Child = Node->child(Index);
            QVERIFY(Child != nullptr);
            QCOMPARE(Child->parent(), Node);
            QCOMPARE(Node->indexOfChild(Child), Index);
            // An object met twice fails, whether it hangs under two parents or is listed twice
            // under one. As no object is entered a second time, the recursion also ends on a tree
            // that loops.
            QVERIFY2(!Reached.contains(Child->object()), qPrintable(Child->text(QAccessible::Name)));
            Reached.insert(Child->object());
            CheckTreeLinks(Child, Reached);
        }
    }

private slots:
    // Runs before every test function and every data row, so no row sees the shape, the N or the
    // focus left by another.
    void init()
    {
        Form = std::make_unique<TFormPolygonQuorvel>();
        // The spy exists only once the form is built and misses anything announced during
        // construction; creationAnnouncesNothing therefore reads the stored report instead.
        Announced = std::make_unique<QSignalSpy>(Form->findChild<TReportAnnouncement*>(),
                                                 &TReportAnnouncement::Announced);
    }

    void cleanup()
    {
        Announced.reset();
        Form.reset();
    }

    void shapeButtonsAnnounceTheWholeReportOnce_data()
    {
        QTest::addColumn<TAction>("Action");
        QTest::addColumn<QStringList>("Announcements");
        QTest::newRow("triangle clicked, with Heron's line")
            << TAction::ClickTriangle << QStringList{TriangleReport};
        QTest::newRow("octagon clicked")
            << TAction::ClickOctagon
            << QStringList{QStringLiteral(
                   "Method 1, Area = -2800.0 units\u00b2, Clockwise. Method 2, Area = 2798.6 units\u00b2.")};
        // Method 1's figure can be checked by hand: a regular 50-gon in a circle of radius 1 has
        // the area 25 × sin(7.2°), about 3.1333.
        QTest::newRow("circle clicked at N = 50")
            << TAction::ClickCircle
            << QStringList{QStringLiteral(
                   "Method 1, Area = 3.1333 units\u00b2, Counterclockwise. Method 2, Area = 3.1346 units\u00b2.")};
        QTest::newRow("non-convex 2 pressed through its action")
            << TAction::PressNonConvex2
            << QStringList{QStringLiteral("Method 1, Area = 119.24 units\u00b2, Counterclockwise. Method 2, Area = "
                                          "119.20 units\u00b2.")};
        // An empty list expects no announcement at all, not an empty one.
        QTest::newRow("N typed: the field speaks, not the report") << TAction::TypeIntoField << QStringList{};
    }

    void shapeButtonsAnnounceTheWholeReportOnce()
    {
        QFETCH(TAction, Action);
        QFETCH(QStringList, Announcements);
        ShowAndActivate();
        // Drops whatever showing the window may have announced, so that the comparison covers the
        // action alone.
        TakeAnnouncements();
        Act(Action);
        QCOMPARE(TakeAnnouncements(), Announcements);
    }

    void aFailedDisplayAnnouncesNothing()
    {
        ShowAndActivate();
        QTest::mouseClick(Form->SpeedButtonCircle, Qt::LeftButton);
        TErrorBoxSpy Spy;
        // N = 2 fails as soon as it is typed and opens the first box. The click below tries the
        // same N again and opens the second, hence two boxes; the announcements are emptied in
        // between, so the check covers the click.
        Form->SpinEditN->ReplaceTyped(0, Form->SpinEditN->text().size(), u"2");
        TakeAnnouncements();
        QTest::mouseClick(Form->SpeedButtonCircle, Qt::LeftButton);
        QCOMPARE(Spy.Boxes.size(), 2);
        QCOMPARE(TakeAnnouncements(), QStringList{});
    }

    void creationAnnouncesNothing()
    {
        QCOMPARE(Form->findChild<TReportAnnouncement*>()->Report(), QString());
    }

    void everyLinkOfTheAccessibleTreeGoesBothWays()
    {
        ShowAndActivate();
        QSet<QObject*> Reached;
        CheckTreeLinks(Accessible(Form.get()), Reached);
        // The walk proves only the links it meets. This finds labels that it never reached, such
        // as one left out of its grouping's children.
        for (const TLabel* Label : Form->findChildren<TLabel*>())
            QVERIFY2(Reached.contains(const_cast<TLabel*>(Label)), qPrintable(Label->objectName()));
    }

    void reportAndBoundsStandInNamedGroupings_data()
    {
        QTest::addColumn<QString>("Group");
        QTest::addColumn<QStringList>("Members");
        QTest::newRow("report") << "Area Calculations"
                                << QStringList{"Label5",           "LabelMethod1",  "LabelMethod1Area", "LabelOrder",
                                               "LabelCentroid",    "Label3",        "LabelMethod2",     "LabelMethod2Area",
                                               "LabelMethod3",     "LabelMethod3Area"};
        QTest::newRow("bounds") << "View window bounds"
                                << QStringList{"LabelyMax", "LabelyMin", "LabelxMin", "LabelxMax"};
    }

    void reportAndBoundsStandInNamedGroupings()
    {
        QFETCH(QString, Group);
        QFETCH(QStringList, Members);
        ShowAndActivate();
        // The grouping is reached through its first member, so the first name in each row must be
        // a direct child of it.
        QAccessibleInterface* Grouping = Accessible(Form->findChild<QWidget*>(Members.front()))->parent();
        QCOMPARE(Grouping->role(), QAccessible::Grouping);
        QCOMPARE(Grouping->text(QAccessible::Name), Group);
        QStringList Children;
        for (int Index = 0; Index < Grouping->childCount(); ++Index) {
            // The report's grouping also holds the announcement object, which is no line of the
            // report and has its own test below.
            if (Grouping->child(Index)->role() != QAccessible::Notification)
                Children.append(Grouping->child(Index)->object()->objectName());
        }
        // Compares order as well as content: the order of the children is the order in which they
        // are read.
        QCOMPARE(Children, Members);
        // A screen reader reviews what lies within the grouping's place on the screen.
        for (const QString& Member : Members) {
            const QWidget* Widget = Form->findChild<QWidget*>(Member);
            // Hidden members still count as children above, but have no place on the screen to
            // compare. The widget's corner is mapped to global coordinates because accessible
            // rectangles are given in those.
            if (Widget->isVisible())
                QVERIFY(Grouping->rect().contains(QRect(Widget->mapToGlobal(QPoint(0, 0)), Widget->size())));
        }
    }

    // A screen reader speaks the description of any object but a label: a described line is
    // another kind of object, named by its text, and the headings stay labels.
    void describedLinesCarryTextAndDescription_data()
    {
        QTest::addColumn<QString>("Control");
        QTest::addColumn<QAccessible::Role>("Role");
        QTest::addColumn<QString>("Name");
        QTest::addColumn<QString>("Description");
        // The form is neither shown nor clicked in this test, so these texts are the ones it holds
        // from its creation, with the triangle's areas.
        QTest::newRow("LabelMethod1Area") << "LabelMethod1Area" << QAccessible::Client << "Area = -60868 units\u00b2"
                                          << "Method 1 area";
        QTest::newRow("LabelOrder") << "LabelOrder" << QAccessible::Client << "Clockwise" << "orientation";
        QTest::newRow("LabelMethod3Area") << "LabelMethod3Area" << QAccessible::Client << "Area = 60868 units\u00b2"
                                          << "Heron's area";
        QTest::newRow("LabelxMax") << "LabelxMax" << QAccessible::Client << "450" << "x maximum";
        QTest::newRow("LabelMethod1") << "LabelMethod1" << QAccessible::StaticText << "Method 1" << "";
        QTest::newRow("Label4") << "Label4" << QAccessible::StaticText << "-agon" << "";
    }

    void describedLinesCarryTextAndDescription()
    {
        QFETCH(QString, Control);
        QFETCH(QAccessible::Role, Role);
        QFETCH(QString, Name);
        QFETCH(QString, Description);
        QAccessibleInterface* Interface = Accessible(Form->findChild<TLabel*>(Control));
        QCOMPARE(Interface->role(), Role);
        QCOMPARE(Interface->text(QAccessible::Name), Name);
        QCOMPARE(Interface->text(QAccessible::Description), Description);
    }

    void theAnnouncementIsNeverOnTheScreen()
    {
        ShowAndActivate();
        QAccessibleInterface* Report = Accessible(Form->LabelMethod1Area)->parent();
        // Relies on the announcement being the last child of the report's grouping, after all its
        // lines.
        QAccessibleInterface* Announcement = Report->child(Report->childCount() - 1);
        QCOMPARE(Announcement->role(), QAccessible::Notification);
        QVERIFY(Announcement->state().invisible);
        QVERIFY(Announcement->rect().isEmpty());
        QCOMPARE(Announcement->childCount(), 0);
    }

    void aDisabledFieldLeavesTheFocusToTheWindowUntilTheCircle()
    {
        ShowAndActivate();
        QTest::mouseClick(Form->SpeedButtonCircle, Qt::LeftButton);
        // Sent to the window rather than to a widget, so the key takes the usual route to whatever
        // has the focus.
        QTest::keyClick(Form->windowHandle(), Qt::Key_Tab);
        QVERIFY(Form->SpinEditN->hasFocus());
        QTest::mouseClick(Form->SpeedButtonOctagon, Qt::LeftButton);
        QVERIFY(!Form->SpinEditN->isEnabled());
        // The focus must rest on the window itself: disabling a focused widget could otherwise
        // pass it to another control or leave it nowhere.
        QCOMPARE(QApplication::focusWidget(), Form.get());
        QTest::mouseClick(Form->SpeedButtonCircle, Qt::LeftButton);
        QVERIFY(Form->SpinEditN->hasFocus());
        // Typing proves that the field really receives keys again. End puts the cursor behind the
        // kept "50", so the 6 gives "506" and replaces nothing.
        QTest::keyClick(Form->windowHandle(), Qt::Key_End);
        QTest::keyClick(Form->windowHandle(), Qt::Key_6);
        QCOMPARE(Form->SpinEditN->text(), QStringLiteral("506"));
    }

    // With no focus in the field, the shape buttons leave the focus where it was.
    void aFieldWithoutFocusMovesNoFocus()
    {
        ShowAndActivate();
        QTest::mouseClick(Form->SpeedButtonCircle, Qt::LeftButton);
        QVERIFY(!Form->SpinEditN->hasFocus());
        QTest::mouseClick(Form->SpeedButtonOctagon, Qt::LeftButton);
        // No widget had the focus before the octagon, and none may have it afterwards; the window
        // takes it only from a focused field.
        QCOMPARE(QApplication::focusWidget(), nullptr);
    }
};

QUORVEL_TEST_MAIN(TAccessibleReportTest)
#include "AccessibleReportTest.moc"
