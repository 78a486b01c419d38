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
        // Qt's title bar asks for the new state on the native window itself and the signal comes
        // at once, before the compositor answers: the limit is lifted before that size arrives.
        connect(Window->windowHandle(), &QWindow::windowStateChanged, this, [this](Qt::WindowState Requested) {
            if (Requested & SizedByTheSystem) {
                FAnswerAwaited = true;
                FWindow->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
            }
        });
    }

    // The widget's own state and resize events carry what the window system has applied.
    bool eventFilter(QObject* Watched, QEvent* Event) override
    {
        if (Watched != FWindow || (Event->type() != QEvent::WindowStateChange && Event->type() != QEvent::Resize))
            return false;
        if (FWindow->windowState() & SizedByTheSystem) {
            FAnswerAwaited = false;
            FWindow->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        // A normal state configured before the request is no answer to it; and the window is fixed
        // again only once back at its size, since shrinking it while the compositor still has it
        // maximised would be the same fault.
        } else if (!FAnswerAwaited && FWindow->size() == FSize) {
            FWindow->setMaximumSize(FSize);
        }
        return false;
    }

private:
    QWidget* FWindow;
    QSize FSize;
    bool FAnswerAwaited = false;
};

} // namespace

void KeepFixedSize(QWidget* Window, QSize Size)
{
    new TFixedSizeKeeper(Window, Size);
}
