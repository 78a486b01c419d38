// Every label of the main window has the rectangle and the pixels a plain QLabel of the same
// text, font, palette and alignment has: after each shape's display, under a dark theme, a
// changed palette, disabled, after a font change and under another style; and for captions
// that Qt's text drawing treats apart (line breaks, tabs, right-to-left text, markup, spaces).
#include "QuorvelTestMain.h"

#include "DarkPalette.h"
#include "desktop/WindowFont.h"
#include "screen/FormPolygonQuorvel.h"
#include "screen/Label.h"
#include "screen/SpeedButton.h"

#include <QApplication>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>

#include <memory>

namespace {

enum class TChange { None, DarkTheme, Palette, Disabled, Font, WindowsStyleDisabled };

// The first pixel where two images differ, or an empty text where they are the same.
QString FirstDifference(const QImage& Drawn, const QImage& Expected)
{
    if (Drawn.size() != Expected.size())
        return QStringLiteral("image %1 x %2 against %3 x %4")
            .arg(Drawn.width()).arg(Drawn.height()).arg(Expected.width()).arg(Expected.height());
    for (int y = 0; y < Drawn.height(); ++y)
        for (int x = 0; x < Drawn.width(); ++x)
            if (Drawn.pixel(x, y) != Expected.pixel(x, y))
                return QStringLiteral("pixel (%1, %2) is #%3, QLabel's #%4")
                    .arg(x)
                    .arg(y)
                    .arg(Drawn.pixel(x, y), 8, 16, QChar(u'0'))
                    .arg(Expected.pixel(x, y), 8, 16, QChar(u'0'));
    return {};
}

// A QLabel beside Label, hidden as the form is, configured as Label is. Like Label it has held a
// text before, which decides an empty text's size hint.
std::unique_ptr<QLabel> PlainQLabelLike(const TLabel& Label)
{
    auto Plain = std::make_unique<QLabel>(QStringLiteral("x"), Label.parentWidget());
    Plain->setText(Label.text());
    Plain->setFont(Label.font());
    Plain->setPalette(Label.palette());
    Plain->setAlignment(Label.alignment());
    Plain->setBackgroundRole(Label.backgroundRole());
    Plain->setForegroundRole(Label.foregroundRole());
    Plain->setAutoFillBackground(Label.autoFillBackground());
    Plain->setEnabled(Label.isEnabled());
    Plain->setStyle(Label.style());
    return Plain;
}

// Whether an image holds more than one colour: a text drawn outside the label would leave none.
bool HasInk(const QImage& Image)
{
    for (int y = 0; y < Image.height(); ++y)
        for (int x = 0; x < Image.width(); ++x)
            if (Image.pixel(x, y) != Image.pixel(0, 0))
                return true;
    return false;
}

// Label's size is QLabel's size hint for its text and font, and it paints QLabel's pixels, with
// ink where its text shows anything but spaces.
QString DifferenceFromQLabel(const TLabel& Label)
{
    const std::unique_ptr<QLabel> Plain = PlainQLabelLike(Label);
    if (Label.size() != Plain->sizeHint())
        return QStringLiteral("%1 x %2, QLabel's size hint %3 x %4")
            .arg(Label.width()).arg(Label.height()).arg(Plain->sizeHint().width()).arg(Plain->sizeHint().height());
    Plain->setGeometry(Label.geometry());
    const QImage Drawn = const_cast<TLabel&>(Label).grab().toImage();
    if (!Label.text().trimmed().isEmpty() && !HasInk(Drawn))
        return QStringLiteral("no text drawn");
    return FirstDifference(Drawn, Plain->grab().toImage());
}

// The edge a label keeps: the right one for a right-aligned label, else the left one.
int KeptEdge(const TLabel& Label)
{
    return Label.alignment() & Qt::AlignRight ? Label.geometry().right() : Label.x();
}

} // namespace

class TLabelPaintTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QStyle> WindowsStyle{QStyleFactory::create(QStringLiteral("Windows"))};

private slots:
    void cleanup() { QApplication::setPalette(QApplication::style()->standardPalette()); }

    void everyLabelIsDrawnAsQLabelDrawsIt_data()
    {
        QTest::addColumn<QString>("Shape");
        QTest::addColumn<TChange>("Change");
        for (const char* Shape : {"", "SpeedButtonTriangle", "SpeedButtonOctagon", "SpeedButtonNonConvexPolygon1",
                                  "SpeedButtonNonConvexPolygon2", "SpeedButtonCircle"})
            QTest::addRow("%s", *Shape ? Shape : "as opened") << QString::fromLatin1(Shape) << TChange::None;
        QTest::newRow("dark theme") << QStringLiteral("SpeedButtonTriangle") << TChange::DarkTheme;
        QTest::newRow("palette changed") << QStringLiteral("SpeedButtonTriangle") << TChange::Palette;
        QTest::newRow("disabled") << QStringLiteral("SpeedButtonTriangle") << TChange::Disabled;
        QTest::newRow("font changed after the display") << QStringLiteral("SpeedButtonTriangle") << TChange::Font;
        QTest::newRow("Windows style, disabled") << QStringLiteral("SpeedButtonTriangle")
                                                 << TChange::WindowsStyleDisabled;
    }

    void everyLabelIsDrawnAsQLabelDrawsIt()
    {
        QFETCH(QString, Shape);
        QFETCH(TChange, Change);
        if (Change == TChange::DarkTheme)
            QApplication::setPalette(DarkPalette());
        TFormPolygonQuorvel Form;
        if (!Shape.isEmpty())
            QTest::mouseClick(Form.findChild<TSpeedButton*>(Shape), Qt::LeftButton);
        const QList<TLabel*> Labels = Form.findChildren<TLabel*>();
        QVERIFY(!Labels.isEmpty());
        for (TLabel* Label : Labels) {
            const int Edge = KeptEdge(*Label);
            switch (Change) {
            case TChange::Palette: {
                QPalette Palette = Label->palette();
                Palette.setColor(QPalette::WindowText, QColor(160, 32, 96));
                Label->setPalette(Palette);
                break;
            }
            case TChange::Disabled: Label->setEnabled(false); break;
            case TChange::Font: Label->setFont(WindowFont(23, true)); break;
            case TChange::WindowsStyleDisabled:
                Label->setStyle(WindowsStyle.get());
                Label->setEnabled(false);
                break;
            default: break;
            }
            QCOMPARE(KeptEdge(*Label), Edge);
            const QString Difference = DifferenceFromQLabel(*Label);
            QVERIFY2(Difference.isEmpty(),
                     qPrintable(QStringLiteral("%1: %2: %3").arg(Label->objectName(), Label->text(), Difference)));
        }
    }

    void captionsQtDrawsApart_data()
    {
        QTest::addColumn<QString>("Name");
        QTest::addColumn<QString>("Caption");
        const QList<std::pair<const char*, QString>> Captions{
            {"Latin", QStringLiteral("Area = -60868.25 units\u00b2")},
            {"spaces around", QStringLiteral("  Clockwise  ")},
            {"Persian digits", QStringLiteral("\u06f1\u06f2\u06f3\u066b\u06f4")},
            {"Arabic", QStringLiteral("\u0627\u0644\u0645\u0633\u0627\u062d\u0629 = 12 ")},
            {"line separator", QStringLiteral("Area\u2028= 12")},
            {"ampersand", QStringLiteral("x & y")},
            {"line break", QStringLiteral("Area\n= 12")},
            {"tab", QStringLiteral("Area\t= 12")},
            {"markup", QStringLiteral("<b>Area</b> = 12")},
            {"empty", QString()},
        };
        for (const char* Label : {"LabelMethod1Area", "LabelxMax"})
            for (const auto& [Name, Caption] : Captions)
                QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(QLatin1StringView(Label),
                                                                       QLatin1StringView(Name))))
                    << QString::fromLatin1(Label) << Caption;
    }

    void captionsQtDrawsApart()
    {
        QFETCH(QString, Name);
        QFETCH(QString, Caption);
        TFormPolygonQuorvel Form;
        TLabel* Label = Form.findChild<TLabel*>(Name);
        const int Edge = KeptEdge(*Label);
        Label->SetCaption(Caption);
        QCOMPARE(Label->text(), Caption);
        QCOMPARE(KeptEdge(*Label), Edge);
        const QString Difference = DifferenceFromQLabel(*Label);
        QVERIFY2(Difference.isEmpty(), qPrintable(Difference));
    }
};

QUORVEL_TEST_MAIN(TLabelPaintTest)
#include "LabelPaintTest.moc"
