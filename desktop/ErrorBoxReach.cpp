#include "desktop/ErrorBoxReach.h"

#include "desktop/FixedSize.h"

#include <QAbstractNativeEventFilter>
#include <QEventLoop>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QWindow>

#include <xcb/xcb.h>

#include <functional>
#include <utility>

namespace {

// Qt's X11 platform hands the focus that a blocked window receives on to the modal window itself,
// with no signal and no raise, so on X11 the blocked window's focus shows only in the X event.
class TBlockedFocusWatch : public QAbstractNativeEventFilter {
public:
    explicit TBlockedFocusWatch(std::function<void(xcb_window_t)> Focused) : FFocused(std::move(Focused))
    {
        if (QGuiApplication::platformName() == u"xcb")
            qGuiApp->installNativeEventFilter(this);
    }
    ~TBlockedFocusWatch() override { qGuiApp->removeNativeEventFilter(this); }

    TBlockedFocusWatch(const TBlockedFocusWatch&) = delete;
    TBlockedFocusWatch& operator=(const TBlockedFocusWatch&) = delete;

    bool nativeEventFilter(const QByteArray& EventType, void* Message, qintptr* /*Result*/) override
    {
        if (EventType != "xcb_generic_event_t")
            return false;
        const auto* Event = static_cast<const xcb_generic_event_t*>(Message);
        if ((Event->response_type & 0x7f) != XCB_FOCUS_IN)
            return false;
        const auto* Focus = reinterpret_cast<const xcb_focus_in_event_t*>(Event);
        // A window manager's keyboard grab moves the focus for a moment and gives it back.
        if (Focus->mode == XCB_NOTIFY_MODE_GRAB || Focus->mode == XCB_NOTIFY_MODE_UNGRAB)
            return false;
        FFocused(Focus->event);
        return false;
    }

private:
    std::function<void(xcb_window_t)> FFocused;
};

} // namespace

void ExecWithinReach(QMessageBox& Box)
{
    QEventLoop Loop;
    QObject::connect(&Box, &QDialog::finished, &Loop, &QEventLoop::quit);
    Box.show();
    KeepFixedSize(&Box, Box.size());

    // A window shown afresh comes up on top with the keyboard focus on every compositor and window
    // manager; a mere activation request is refused by some (sway by default only marks the window
    // urgent) and cannot bring back a window minimised on Wayland.
    const auto BringBack = [&Box](const QWindow* Focus) {
        if (Focus == nullptr || Focus == Box.windowHandle() || !Box.isVisible())
            return;
        Box.hide();
        Box.setWindowState(Qt::WindowNoState);
        Box.show();
        Box.raise();
        Box.activateWindow();
    };
    QObject::connect(qGuiApp, &QGuiApplication::focusWindowChanged, &Loop, BringBack);
    const TBlockedFocusWatch Watch([&Loop, BringBack](xcb_window_t Focused) {
        for (const QWindow* Window : QGuiApplication::topLevelWindows()) {
            if (Window->handle() != nullptr && Window->winId() == Focused)
                // Not from within the X event's delivery: hiding the box there would unmap it
                // while Qt still handles the focus it has just passed on.
                QTimer::singleShot(0, &Loop, [BringBack, Window = QPointer<const QWindow>(Window)] {
                    BringBack(Window);
                });
        }
    });
    Loop.exec(QEventLoop::DialogExec);
}
