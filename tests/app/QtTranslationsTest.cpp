// Qt's own texts follow the user's language: the N field's context menu, with Qt's translations
// installed as the program installs them, reads in the language of the locale the environment
// names. ctest runs it under de_DE and under C, where the texts stay English.
#include "app/QtTranslations.h"
#include "screen/SpinEdit.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QLocale>
#include <QMenu>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <map>

class TQtTranslationsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { InstallQtTranslations(*QCoreApplication::instance()); }

    void contextMenuIsInTheLocalesLanguage()
    {
        const std::map<QLocale::Language, QStringList> Expected = {
            {QLocale::C, {"&Undo", "&Redo", "Cu&t", "&Copy", "&Paste", "Delete", "&Select All", "&Step up", "Step &down"}},
            {QLocale::German,
             {"&Rückgängig", "Wieder&herstellen", "&Ausschneiden", "&Kopieren", "Einf&ügen", "Löschen", "&Alles auswählen",
              "&Inkrementieren", "&Dekrementieren"}},
        };
        const auto Language = Expected.find(QLocale::system().language());
        QVERIFY2(Language != Expected.end(), qPrintable("no texts for the locale " + QLocale::system().name()));

        QWidget Window;
        auto* Field = new TSpinEdit(&Window, QStringLiteral("50"), 10, 10);
        Window.show();
        QStringList Entries;
        // The menu runs its own event loop; the timer fires inside it, with the menu shown.
        QTimer::singleShot(0, [&Entries] {
            auto* Menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (Menu == nullptr)
                return;
            for (const QAction* Action : Menu->actions())
                if (!Action->isSeparator())
                    Entries << Action->text().section(QLatin1Char('\t'), 0, 0);
            Menu->close();
        });
        QContextMenuEvent Event(QContextMenuEvent::Mouse, QPoint(5, 5), Field->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(Field, &Event);
        QCOMPARE(Entries, Language->second);
    }
};

QTEST_MAIN(TQtTranslationsTest)
#include "QtTranslationsTest.moc"
