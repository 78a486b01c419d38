// A display reuses the memory the one before it freed: the second typed 65536 after a smaller N
// takes (nearly) no page fault for its vertices, their pixels and its picture.
#include "QuorvelTestMain.h"

#include "screen/FormPolygonQuorvel.h"
#include "screen/SpeedButton.h"
#include "screen/SpinEdit.h"
#include "tests/support/AddressSanitizer.h"

#include <QTest>

#include <sys/resource.h>

#include <memory>

namespace {

long MinorFaults()
{
    rusage Usage{};
    getrusage(RUSAGE_SELF, &Usage);
    return Usage.ru_minflt;
}

} // namespace

class TDisplayMemoryTest : public QObject {
    Q_OBJECT

private slots:
    void typedNReusesTheMemoryOfTheDisplaysBefore()
    {
#if defined(QUORVEL_ADDRESS_SANITIZER)
        QSKIP("the sanitizer's allocator holds freed blocks back in quarantine");
#endif
        const auto Form = std::make_unique<TFormPolygonQuorvel>();
        QTest::mouseClick(Form->SpeedButtonCircle, Qt::LeftButton);
        // One round to bring the heap to the size the largest display needs.
        for (const char* N : {"65536", "6553", "65536", "6553"})
            Form->SpinEditN->SetText(QString::fromLatin1(N));

        const long Before = MinorFaults();
        Form->SpinEditN->SetText(QStringLiteral("65536"));
        const long Faults = MinorFaults() - Before;
        QCOMPARE(Form->SpinEditN->Value(), 65536);
        // The 1 MiB of vertices alone is 256 pages.
        QVERIFY2(Faults < 64, qPrintable(QStringLiteral("%1 page faults").arg(Faults)));
    }
};

QUORVEL_TEST_MAIN(TDisplayMemoryTest)
#include "DisplayMemoryTest.moc"
