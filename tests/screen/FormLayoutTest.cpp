// The main window as built: its frame, every control's place, size, font and colour, which
// controls take the focus, the right-aligned labels' edges, and the window as first shown.
#include "QuorvelTestMain.h"

#include "screen/FormPolygonQuorvel.h"
#include "screen/Image.h"
#include "screen/Label.h"
#include "screen/SpeedButton.h"
#include "screen/SpinEdit.h"
#include "desktop/WindowPlacement.h"

#include <QAccessible>
#include <QButtonGroup>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include <memory>

// Each test works on a newly built form that is not yet shown; tests that depend on exposure,
// visibility or the screen show it themselves. Where a data row is named after a control, the tag
// is also the lookup key, read back through QTest::currentDataTag(), so renaming a control means
// renaming its rows here.
class TFormLayoutTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<TFormPolygonQuorvel> Form;

    // Searches the whole child tree by object name and type. A missing control ends the run
    // through qFatal, so callers may dereference the result unchecked; QVERIFY would not do here,
    // since on failure it returns without a value.
    template <typename T>
    T* Control(const QString& Name)
    {
        T* Found = Form->findChild<T*>(Name);
        if (Found == nullptr)
            qFatal("no control %s", qPrintable(Name));
        return Found;
    }

private slots:
    // Qt Test calls this before each test function and again before each data row, so a click or a
    // window state from one row cannot reach the next.
    void init() { Form = std::make_unique<TFormPolygonQuorvel>(); }
    void cleanup() { Form.reset(); }

    // Equal minimum and maximum sizes are what keep the user from resizing the window; the absent
    // maximise button goes with them.
    void windowHasFixedClientAreaTitleAndButtons()
    {
        QCOMPARE(Form->windowTitle(), QStringLiteral("Polygon Quorvel"));
        QCOMPARE(Form->size(), QSize(792, 477));
        QCOMPARE(Form->minimumSize(), QSize(792, 477));
        QCOMPARE(Form->maximumSize(), QSize(792, 477));
        const Qt::WindowFlags Flags = Form->windowFlags();
        QVERIFY(Flags.testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(Flags.testFlag(Qt::WindowCloseButtonHint));
        QVERIFY(Flags.testFlag(Qt::WindowSystemMenuHint));
        QVERIFY(!Flags.testFlag(Qt::WindowMaximizeButtonHint));
    }

    void windowOpensCentredOnTheScreen()
    {
        Form->show();
        QVERIFY(QTest::qWaitForWindowExposed(Form.get()));
        // The available area leaves out panels and docks where the platform reports them, so the
        // gaps below are measured from its edges and not from the full screen's.
        const QRect Screen = Form->screen()->availableGeometry();
        const QRect Frame = Form->frameGeometry();
        // An odd difference of sizes leaves one pixel more on one side.
        QVERIFY(qAbs((Frame.left() - Screen.left()) - (Screen.right() - Frame.right())) <= 1);
        // QRect::bottom() is the last pixel inside, so both differences count free pixels. An area
        // 768 high and a frame 477 high leave 291: 145 above and 146 below, which differ by one
        // and pass.
        QVERIFY(qAbs((Frame.top() - Screen.top()) - (Screen.bottom() - Frame.bottom())) <= 1);
    }

    // The whole frame centred on the available area, its top-left corner kept on the screen.
    // Qt's own title bar on Wayland asks the native window for the state directly, as here. Qt's
    // Wayland platform holds every size the compositor configures to the native window's limits,
    // and a compositor ends a client whose maximised surface is not the size it configured.
    void windowTakesTheSystemsSizeAndComesBackFixed_data()
    {
        QTest::addColumn<Qt::WindowState>("State");
        QTest::newRow("maximised") << Qt::WindowMaximized;
        QTest::newRow("full screen") << Qt::WindowFullScreen;
    }

    // Follows one round trip: the native window takes a larger state, the controls stay put
    // meanwhile, and the return to the normal state brings back the fixed size with both limits.
    void windowTakesTheSystemsSizeAndComesBackFixed()
    {
        QFETCH(Qt::WindowState, State);
        Form->show();
        QVERIFY(QTest::qWaitForWindowExposed(Form.get()));
        auto* Field = Control<TSpinEdit>(QStringLiteral("SpinEditN"));
        // Both places are noted before the state changes, since they are the reference for the
        // comparison in the enlarged window.
        const QRect FieldPlace = Field->geometry();
        const QRect PicturePlace = Control<TImage>(QStringLiteral("ImageArea"))->geometry();

        Form->windowHandle()->setWindowStates(State);
        // The new size arrives through events, hence the retrying check. Both sides must grow, so
        // the test needs a screen larger than 792 x 477.
        QTRY_VERIFY(Form->width() > 792 && Form->height() > 477);
        const QSize Screen = Form->screen()->size();
        // While the state lasts, the native window's own limit must admit the whole screen; with
        // the limit still at 792 x 477 the platform would cut down the size it is given.
        QVERIFY(Form->windowHandle()->maximumSize().width() >= Screen.width());
        QVERIFY(Form->windowHandle()->maximumSize().height() >= Screen.height());
        QCOMPARE(Field->geometry(), FieldPlace);
        QCOMPARE(Control<TImage>(QStringLiteral("ImageArea"))->geometry(), PicturePlace);

        Form->windowHandle()->setWindowStates(Qt::WindowNoState);
        QTRY_COMPARE(Form->size(), QSize(792, 477));
        // The limit is waited for as well as the size, because a window back at 792 x 477 could
        // still carry the wide limit and be resizable.
        QTRY_COMPARE(Form->maximumSize(), QSize(792, 477));
        QCOMPARE(Form->minimumSize(), QSize(792, 477));
    }

    // The expected corner is the area's corner plus half the free space, rounded down, and never
    // left of or above the area's own corner. The first row gives (1024 - 792) / 2 = 116 and (768
    // - 477) / 2 = 145.5, so 145.
    void frameIsCentredWithItsCornerOnTheScreen_data()
    {
        QTest::addColumn<QRect>("Screen");
        QTest::addColumn<QSize>("Frame");
        QTest::addColumn<QPoint>("TopLeft");
        QTest::newRow("no window manager frame") << QRect(0, 0, 1024, 768) << QSize(792, 477) << QPoint(116, 145);
        QTest::newRow("openbox frame") << QRect(0, 0, 1024, 768) << QSize(794, 498) << QPoint(115, 135);
        // The area's offset is added after halving: 30 + (738 - 498) / 2 = 150.
        QTest::newRow("panel above the area") << QRect(0, 30, 1024, 738) << QSize(794, 498) << QPoint(115, 150);
        // Half the free space is negative here, -77 across and -9 down, so both coordinates are
        // held at the corner and the title bar stays within reach.
        QTest::newRow("640 x 480 screen") << QRect(0, 0, 640, 480) << QSize(794, 498) << QPoint(0, 0);
        QTest::newRow("twice the scale, wider than the screen")
            << QRect(0, 0, 1024, 1200) << QSize(1588, 975) << QPoint(0, 112);
        // The limit is the area's own left edge, not zero: 1024 - 77 = 947 would put the frame
        // partly on the neighbouring screen, so 1024 is expected.
        QTest::newRow("second screen on the right") << QRect(1024, 0, 640, 480) << QSize(794, 498) << QPoint(1024, 0);
    }

    void frameIsCentredWithItsCornerOnTheScreen()
    {
        QFETCH(QRect, Screen);
        QFETCH(QSize, Frame);
        QFETCH(QPoint, TopLeft);
        QCOMPARE(CentredFramePosition(Screen, Frame), TopLeft);
    }

    // Rectangles are relative to the parent widget, so moving a panel leaves the rows of its
    // children unchanged.
    void controlsStandAtTheirPlaces_data()
    {
        QTest::addColumn<QString>("Parent");
        QTest::addColumn<QRect>("Geometry");
        const QString Window = QStringLiteral("");
        const QString Buttons = QStringLiteral("PanelButton");
        const QString DisplayPanel = QStringLiteral("PanelDisplay");
        QTest::newRow("PanelButton") << Window << QRect(5, 6, 120, 219);
        QTest::newRow("PanelDisplay") << Window << QRect(135, 4, 655, 469);
        QTest::newRow("SpeedButtonTriangle") << Buttons << QRect(10, 4, 100, 25);
        QTest::newRow("SpeedButtonOctagon") << Buttons << QRect(10, 39, 100, 25);
        QTest::newRow("SpeedButtonCircle") << Buttons << QRect(10, 101, 100, 25);
        QTest::newRow("SpeedButtonNonConvexPolygon1") << Buttons << QRect(10, 154, 100, 25);
        QTest::newRow("SpeedButtonNonConvexPolygon2") << Buttons << QRect(10, 182, 100, 25);
        // The field ends at 22 + 42 = 64, three pixels before Label4, which starts at 67 in the
        // same panel; widening one means moving the other.
        QTest::newRow("SpinEditN") << Buttons << QRect(22, 74, 42, 22);
        // The picture covers x 47 to 646 and y 35 to 434 of the panel. The bound and axis labels
        // are placed around these edges, so their rows have to follow if the picture moves or
        // changes size.
        QTest::newRow("ImageArea") << DisplayPanel << QRect(47, 35, 600, 400);
    }

    void controlsStandAtTheirPlaces()
    {
        QFETCH(QString, Parent);
        QFETCH(QRect, Geometry);
        const QWidget* Widget = Control<QWidget>(QString::fromLatin1(QTest::currentDataTag()));
        QCOMPARE(Widget->parentWidget()->objectName(), Parent);
        QCOMPARE(Widget->geometry(), Geometry);
    }

    // Left edge for left-aligned labels, right edge (one past the last pixel) for right-aligned
    // ones; every label is exactly as large as its text in its font.
    void labelsStandAtTheirPlacesSizedToTheirText_data()
    {
        QTest::addColumn<QString>("Parent");
        QTest::addColumn<QString>("Caption");
        QTest::addColumn<int>("EdgeX");
        QTest::addColumn<bool>("RightAligned");
        QTest::addColumn<int>("Top");
        QTest::addColumn<int>("PixelSize");
        QTest::addColumn<bool>("Bold");
        QTest::addColumn<QColor>("Colour");
        const QString Window = QStringLiteral("");
        const QColor Black(0, 0, 0);
        const QColor Blue(0, 0, 255);
        // Plain literals streamed into a row are stored as QString, which matches the column types
        // declared above.
        QTest::newRow("LabelCentroid") << Window << "+" << 2 << false << 342 << 16 << true << Blue;
        QTest::newRow("Label3") << Window << " = centroid" << 15 << false << 343 << 13 << false << Black;
        QTest::newRow("LabelMethod1") << Window << "Method 1" << 3 << false << 288 << 13 << true << Black;
        QTest::newRow("LabelMethod2") << Window << "Method 2" << 3 << false << 378 << 13 << true << Black;
        QTest::newRow("LabelMethod3") << Window << "Heron's Formula" << 3 << false << 428 << 13 << true << Black;
        QTest::newRow("Label5") << Window << "Area Calculations" << 3 << false << 259 << 13 << true << Blue;
        QTest::newRow("Label4") << "PanelButton" << "-agon" << 67 << false << 77 << 13 << false << Black;
        QTest::newRow("Label2") << "PanelDisplay" << "Y" << 19 << false << 213 << 19 << false << Black;
        QTest::newRow("Label1") << "PanelDisplay" << "X" << 345 << false << 438 << 19 << false << Black;
        // The report labels hold the first display's texts; their places are what the layout gives.
        QTest::newRow("LabelMethod1Area") << Window << "Area = -60868 units\u00b2" << 3 << false << 303 << 13 << false << Black;
        QTest::newRow("LabelOrder") << Window << "Clockwise" << 3 << false << 323 << 13 << false << Black;
        QTest::newRow("LabelMethod2Area") << Window << "" << 3 << false << 393 << 13 << false << Black;
        QTest::newRow("LabelMethod3Area") << Window << "Area = 60868 units\u00b2" << 3 << false << 443 << 13 << false << Black;
        QTest::newRow("LabelyMax") << "PanelDisplay" << "300" << 46 << true << 31 << 11 << false << Black;
        QTest::newRow("LabelyMin") << "PanelDisplay" << "0" << 43 << true << 423 << 11 << false << Black;
        QTest::newRow("LabelxMin") << "PanelDisplay" << "0" << 49 << false << 444 << 11 << false << Black;
        // The right edge is fixed and the left one follows from the text: at a width of 20 pixels
        // the label would start at 631.
        QTest::newRow("LabelxMax") << "PanelDisplay" << "450" << 651 << true << 444 << 11 << false << Black;
    }

    void labelsStandAtTheirPlacesSizedToTheirText()
    {
        QFETCH(QString, Parent);
        QFETCH(QString, Caption);
        QFETCH(int, EdgeX);
        QFETCH(bool, RightAligned);
        QFETCH(int, Top);
        QFETCH(int, PixelSize);
        QFETCH(bool, Bold);
        QFETCH(QColor, Colour);
        const TLabel* Label = Control<TLabel>(QString::fromLatin1(QTest::currentDataTag()));
        QCOMPARE(Label->parentWidget()->objectName(), Parent);
        // An empty caption skips the text comparison alone; place, size, font and colour are still
        // checked for that row.
        if (!Caption.isEmpty())
            QCOMPARE(Label->text(), Caption);
        // x() + width() is one past the last pixel, the convention of the EdgeX column;
        // QRect::right() would give one less.
        QCOMPARE(RightAligned ? Label->x() + Label->width() : Label->x(), EdgeX);
        QCOMPARE(Label->y(), Top);
        QCOMPARE(Label->size(), Label->sizeHint());
        // Matching the size hint is not enough if the hint itself is too small, so the width is
        // also held against the font's measure of the text.
        QVERIFY(Label->width() >= Label->fontMetrics().horizontalAdvance(Label->text()));
        QCOMPARE(Label->font().pixelSize(), PixelSize);
        QCOMPARE(Label->font().bold(), Bold);
        QCOMPARE(Label->palette().color(Label->foregroundRole()), Colour);
    }

    void centroidLegendHasTheButtonFaceBackground()
    {
        const TLabel* Label = Control<TLabel>(QStringLiteral("LabelCentroid"));
        // Without the automatic fill the label would not paint its background colour, and the
        // palette entry compared next would have no visible effect.
        QVERIFY(Label->autoFillBackground());
        QCOMPARE(Label->palette().color(Label->backgroundRole()), Form->palette().color(QPalette::Button));
    }

    void buttonsUseTheWindowFont()
    {
        QCOMPARE(Form->font().pixelSize(), 11);
        for (const TSpeedButton* Button : Form->findChildren<TSpeedButton*>())
            QCOMPARE(Button->font().pixelSize(), 11);
    }

    // Each text is laid out a glyph after another, unkerned, as the original platform draws: Liberation
    // Sans kerns "11" in "Area = 119.24 units²" and "Tr" in "Scalene Triangle" when Qt shapes them.
    void textsAreSetGlyphByGlyph()
    {
        // This shape's area text contains the "11" pair that kerning would pull together, so it
        // has to be on display before the widgets are gathered.
        QTest::mouseClick(Form->SpeedButtonNonConvexPolygon2, Qt::LeftButton);
        QStringList Checked;
        for (const QWidget* Widget : Form->findChildren<QWidget*>()) {
            QString Text;
            if (const auto* Label = qobject_cast<const TLabel*>(Widget))
                Text = Label->text();
            else if (const auto* Button = qobject_cast<const TSpeedButton*>(Widget))
                Text = Button->text();
            // Widgets that are neither label nor speed button leave the text empty and drop out
            // here, as do labels without a text.
            if (Text.isEmpty())
                continue;
            // Fractional metrics are needed because kerning may move a pair by less than a pixel,
            // which whole-pixel widths could hide.
            const QFontMetricsF Metrics(Widget->font());
            qreal GlyphByGlyph = 0;
            for (const QChar Character : Text)
                GlyphByGlyph += Metrics.horizontalAdvance(Character);
            // Kerning would make the whole text narrower than the sum of its single characters, so
            // equality shows that none is applied.
            QCOMPARE(Metrics.horizontalAdvance(Text), GlyphByGlyph);
            Checked.append(Text);
        }
        // Proves that the loop did meet both texts prone to kerning; otherwise it could pass
        // without having measured either.
        QVERIFY(Checked.contains(QStringLiteral("Scalene Triangle")));
        QVERIFY(Checked.contains(QStringLiteral("Area = 119.24 units²")));
    }

    void onlyTheNFieldTakesTheFocus()
    {
        // The search also returns widgets nested inside other controls. One with a focus proxy
        // hands the focus on to another widget, so its own policy says nothing about where the
        // focus ends up.
        for (const QWidget* Widget : Form->findChildren<QWidget*>()) {
            if (Widget->focusProxy() != nullptr)
                continue;
            // Comparing two truth values fails in both directions: when another widget accepts the
            // focus and when the N field refuses it.
            QCOMPARE(Widget->focusPolicy() != Qt::NoFocus, Widget == Form->SpinEditN);
        }
    }

    void shapeButtonsFormOneExclusiveGroupStartingWithTheTriangle()
    {
        const QList<TSpeedButton*> Buttons = Form->findChildren<TSpeedButton*>();
        QCOMPARE(Buttons.size(), 5);
        for (TSpeedButton* Button : Buttons) {
            QVERIFY(Button->isCheckable());
            QCOMPARE(Button->isChecked(), Button == Form->SpeedButtonTriangle);
            // Checked before the groups are compared, because two buttons without a group would
            // compare equal and the call to exclusive() would then go through a null pointer.
            QVERIFY(Button->group() != nullptr);
            QCOMPARE(Button->group(), Form->SpeedButtonTriangle->group());
            QVERIFY(Button->group()->exclusive());
        }
    }

    // The bound labels end at the picture's edges whatever the length of their texts.
    void rightAlignedLabelsKeepTheirRightEdges()
    {
        // The triangle is down at the start, so beginning with the circle and ending with the
        // triangle makes each click change the shape, and the last one returns to the first
        // display.
        for (TSpeedButton* Button : {Form->SpeedButtonCircle, Form->SpeedButtonOctagon, Form->SpeedButtonTriangle}) {
            QTest::mouseClick(Button, Qt::LeftButton);
            QCOMPARE(Form->LabelyMax->x() + Form->LabelyMax->width(), 46);
            QCOMPARE(Form->LabelyMin->x() + Form->LabelyMin->width(), 43);
            QCOMPARE(Form->LabelxMax->x() + Form->LabelxMax->width(), 651);
            QCOMPARE(Form->LabelxMin->x(), 49);
            // A right edge could stay in place while the text is cut off, so each label must also
            // have grown to the width of its new text.
            for (const TLabel* Label : {Form->LabelyMax, Form->LabelyMin, Form->LabelxMin, Form->LabelxMax,
                                        Form->LabelOrder, Form->LabelMethod1Area, Form->LabelMethod2Area})
                QVERIFY2(Label->width() >= Label->fontMetrics().horizontalAdvance(Label->text()),
                         qPrintable(Label->objectName()));
        }
        QCOMPARE(Form->LabelyMin->text(), QStringLiteral("0"));
    }

    // No click comes before the checks: the constructor alone must have drawn the picture and
    // filled in the labels.
    void firstShowIsTheFinishedTriangleDisplay()
    {
        Form->show();
        QVERIFY(QTest::qWaitForWindowExposed(Form.get()));
        QVERIFY(Form->SpeedButtonTriangle->isChecked());
        // isVisible() is true only once the window itself is shown, so these checks depend on the
        // show() above.
        QVERIFY(Form->LabelMethod3->isVisible());
        QVERIFY(Form->LabelMethod3Area->isVisible());
        QVERIFY(!Form->SpinEditN->isEnabled());
        // Text and value are checked separately, since the string on display and the number it
        // stands for are read through different calls.
        QCOMPARE(Form->SpinEditN->text(), QStringLiteral("50"));
        QCOMPARE(Form->SpinEditN->Value(), 50);
        QCOMPARE(Form->ImageArea->Picture().size(), QSize(600, 400));
        for (const TLabel* Label : Form->findChildren<TLabel*>()) {
            QVERIFY2(!Label->text().contains(QStringLiteral("xxxxx")), qPrintable(Label->objectName()));
            // The list is searched for the label's whole text, so a longer caption that merely
            // includes one of these words is accepted, whereas the check above rejects its pattern
            // anywhere in a text.
            QVERIFY2(!QStringList({"Order", "xMin", "xMax", "yMin", "yMax"}).contains(Label->text()),
                     qPrintable(Label->objectName()));
        }
    }

    void pictureAndNFieldCarryAccessibleTexts()
    {
        QVERIFY(!Form->ImageArea->accessibleName().isEmpty());
        QCOMPARE(Form->ImageArea->accessibleDescription(),
                 QStringLiteral("Polygon with 3 corners, clockwise, centroid marked by a blue cross"));
        QVERIFY(!Form->SpinEditN->accessibleName().isEmpty());
        // The second shape shows that the description is renewed with each display: the corner
        // count goes from 3 to 24 and the direction turns round.
        QTest::mouseClick(Form->SpeedButtonNonConvexPolygon2, Qt::LeftButton);
        QCOMPARE(Form->ImageArea->accessibleDescription(),
                 QStringLiteral("Polygon with 24 corners, counterclockwise, centroid marked by a blue cross"));
    }

    // A screen reader takes the nearest ancestor of the frame role for the window a control lives
    // in, and speaks a control's events only while that window is active: above every control
    // stand at most a named grouping and an unnamed pane, and then the one window, named by its
    // title.
    void assistiveTechnologySeesOneWindow_data()
    {
        // Roles are listed from the nearest ancestor outwards, ending with the application object.
        QTest::addColumn<QList<QAccessible::Role>>("Ancestors");
        using enum QAccessible::Role;
        QTest::newRow("SpinEditN") << QList{Pane, Window, Application};
        QTest::newRow("SpeedButtonCircle") << QList{Pane, Window, Application};
        QTest::newRow("ImageArea") << QList{Pane, Window, Application};
        QTest::newRow("LabelMethod1Area") << QList{Grouping, Window, Application};
        // The accessible tree differs from the widget tree here: this label and ImageArea share
        // PanelDisplay as parent widget, yet only the label has a grouping between itself and the
        // pane.
        QTest::newRow("LabelxMin") << QList{Grouping, Pane, Window, Application};
        QTest::newRow("Label4") << QList{Pane, Window, Application};
    }

    void assistiveTechnologySeesOneWindow()
    {
        QFETCH(QList<QAccessible::Role>, Ancestors);
        Form->show();
        QVERIFY(QTest::qWaitForWindowExposed(Form.get()));
        QList<QAccessible::Role> Roles;
        QAccessibleInterface* Interface =
            QAccessible::queryAccessibleInterface(Control<QWidget>(QString::fromLatin1(QTest::currentDataTag())));
        QVERIFY(Interface != nullptr);
        // Climbs until an interface has no parent, collecting each role on the way, so an
        // additional layer anywhere in the chain lengthens the list and fails the final
        // comparison.
        for (QAccessibleInterface* Ancestor = Interface->parent(); Ancestor != nullptr; Ancestor = Ancestor->parent()) {
            Roles.append(Ancestor->role());
            if (Ancestor->role() == QAccessible::Window) {
                // The role alone could belong to some other object; this ties it to the form under
                // test.
                QCOMPARE(Ancestor->object(), Form.get());
                QCOMPARE(Ancestor->text(QAccessible::Name), QStringLiteral("Polygon Quorvel"));
            } else if (Ancestor->role() == QAccessible::Pane) {
                QCOMPARE(Ancestor->text(QAccessible::Name), QString());
            }
        }
        QCOMPARE(Roles, Ancestors);
    }
};

// A Q_OBJECT class defined in a source file needs its generated moc code included after the class;
// without that include the meta-object would be missing at link time.
QUORVEL_TEST_MAIN(TFormLayoutTest)
#include "FormLayoutTest.moc"
