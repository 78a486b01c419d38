// Qt 6.4's AT-SPI bridge connects to the bus that AT_SPI_BUS_ADDRESS names, but announces the
// connection from within its own construction, before it listens for the announcement: the
// window would never register with the screen reader. Once the application exists, the bridge is
// told again.
#include <QCoreApplication>
#include <QMetaObject>
#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/qpa/qplatformaccessibility.h>
#include <QtGui/qpa/qplatformintegration.h>

namespace {

void AnnounceAccessibilityBus()
{
    if (qEnvironmentVariableIsEmpty("AT_SPI_BUS_ADDRESS"))
        return;
    QPlatformIntegration* Integration = QGuiApplicationPrivate::platformIntegration();
    auto* Bridge = Integration != nullptr ? dynamic_cast<QObject*>(Integration->accessibility()) : nullptr;
    if (Bridge != nullptr)
        QMetaObject::invokeMethod(Bridge, "enabledChanged", Q_ARG(bool, true));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(AnnounceAccessibilityBus)
