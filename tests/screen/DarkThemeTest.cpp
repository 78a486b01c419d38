// Under a dark desktop theme every text of the main window stays readable: each label, button
// and the N field keep a contrast of at least 4.5 : 1 against what is painted behind them.
#include "QuorvelTestMain.h"

#include "DarkPalette.h"
#include "screen/FormPolygonQuorvel.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QTest>

#include <algorithm>
#include <cmath>

namespace {

// WCAG 2's relative luminance of an sRGB colour.
double RelativeLuminance(const QColor& Colour)
{
    const auto Linear = [](double Channel) {
        return Channel <= 0.04045 ? Channel / 12.92 : std::pow((Channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * Linear(Colour.redF()) + 0.7152 * Linear(Colour.greenF()) + 0.0722 * Linear(Colour.blueF());
}

double ContrastRatio(const QColor& First, const QColor& Second)
{
    const double A = RelativeLuminance(First);
    const double B = RelativeLuminance(Second);
    return (std::max(A, B) + 0.05) / (std::min(A, B) + 0.05);
}

// A label paints no background of its own unless it fills it; what shows behind it is the
// nearest enclosing widget that does, the window at the latest.
QColor PaintedBackground(const QWidget* Widget)
{
    if (qobject_cast<const QLabel*>(Widget) != nullptr)
        while (!Widget->autoFillBackground() && !Widget->isWindow())
            Widget = Widget->parentWidget();
    return Widget->palette().color(QPalette::Active, Widget->backgroundRole());
}

} // namespace

class TDarkThemeTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { QApplication::setPalette(QApplication::style()->standardPalette()); }

    void everyTextKeepsItsContrast_data()
    {
        QTest::addColumn<QString>("Name");
        QTest::addColumn<bool>("ThemeChangesWhileRunning");
        QStringList Names;
        const TFormPolygonQuorvel Listed;
        for (const QLabel* Label : Listed.findChildren<QLabel*>())
            Names << Label->objectName();
        for (const QAbstractButton* Button : Listed.findChildren<QAbstractButton*>())
            Names << Button->objectName();
        Names << QStringLiteral("SpinEditN");
        for (const QString& Name : Names) {
            QTest::addRow("%s, dark theme at start", qPrintable(Name)) << Name << false;
            QTest::addRow("%s, dark theme while running", qPrintable(Name)) << Name << true;
        }
    }

    void everyTextKeepsItsContrast()
    {
        QFETCH(QString, Name);
        QFETCH(bool, ThemeChangesWhileRunning);
        if (!ThemeChangesWhileRunning)
            QApplication::setPalette(DarkPalette());
        const TFormPolygonQuorvel Form;
        if (ThemeChangesWhileRunning) {
            QApplication::setPalette(DarkPalette());
            QCoreApplication::processEvents();
        }

        QWidget* Control = Form.findChild<QWidget*>(Name);
        QVERIFY2(Control != nullptr, qPrintable(Name));
        // The N field's text is drawn by its line edit.
        if (auto* Editor = Control->findChild<QLineEdit*>())
            Control = Editor;
        const QColor Text = Control->palette().color(QPalette::Active, Control->foregroundRole());
        const QColor Background = PaintedBackground(Control);
        const double Ratio = ContrastRatio(Text, Background);
        QVERIFY2(Ratio >= 4.5, qPrintable(QStringLiteral("%1 on %2 is %3 : 1")
                                              .arg(Text.name(), Background.name())
                                              .arg(Ratio, 0, 'f', 2)));
    }
};

QUORVEL_TEST_MAIN(TDarkThemeTest)
#include "DarkThemeTest.moc"
