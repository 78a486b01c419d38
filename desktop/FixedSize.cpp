#include "desktop/FixedSize.h"

#include <QEvent>
#include <QWidget>
#include <QWindow>

namespace {

constexpr Qt::WindowStates SizedByTheSystem = Qt::WindowMaximized | Qt::WindowFullScreen;

class TFixedSizeKeeper : public QObject {
public:
    TFixedSizeKeeper(QWidget* Window, QSize Size) : QObject(Window), FWindow(Window), FSize(Size)
    {
        Window->setFixedSize(Size);
        Window->installEventFilter(this);
        // The native window exists from here on, so its requests can be followed.
        Window->winId();
        // The signal comes before the compositor's size, whoever starts the new state: at once for
        // Qt's title bar, which asks for it on the native window itself (weston, mutter), and
        // ahead of the widget's own events for a state the compositor starts (sway's fullscreen).
        connect(Window->windowHandle(), &QWindow::windowStateChanged, this, [this](Qt::WindowState State) {
            if (State & SizedByTheSystem)
                FWindow->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        });
    }

    // The widget's own state and resize events carry what the window system has applied. The
    // window is fixed again only once back at its size: shrinking it while the compositor still
    // has it maximised would be the same fault.
    bool eventFilter(QObject* Watched, QEvent* Event) override
    {
        if (Watched == FWindow && (Event->type() == QEvent::WindowStateChange || Event->type() == QEvent::Resize) &&
            !(FWindow->windowState() & SizedByTheSystem) && FWindow->size() == FSize)
            FWindow->setMaximumSize(FSize);
        return false;
    }

private:
    QWidget* FWindow;
    QSize FSize;
};

} // namespace

void KeepFixedSize(QWidget* Window, QSize Size)
{
    new TFixedSizeKeeper(Window, Size);
}
