#include "screen/WindowPlacement.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace {

QRect AvailableArea(const QWidget* Window)
{
    const QScreen* Screen = Window->screen() != nullptr ? Window->screen() : QGuiApplication::primaryScreen();
    return Screen->availableGeometry();
}

// Waits for the first move or paint after a window manager has framed the window, centres the
// frame and leaves. Without a window manager there is no frame and it never acts.
class TFramePlacer : public QObject {
public:
    explicit TFramePlacer(QWidget* Window) : QObject(Window), FWindow(Window) { Window->installEventFilter(this); }

    bool eventFilter(QObject* Watched, QEvent* Event) override
    {
        // A window manager reparents the window into its frame before mapping it, so by the
        // first paint the frame is known.
        const bool Placed = Event->type() == QEvent::Move || Event->type() == QEvent::Paint;
        if (Watched != FWindow || !Placed || FWindow->windowHandle() == nullptr)
            return false;
        const QMargins Frame = FWindow->windowHandle()->frameMargins();
        if (Frame.isNull())
            return false;
        FWindow->removeEventFilter(this);
        // The client area's position from the frame's: while the window manager's configure
        // events are still arriving, Qt's own idea of where the frame stands can lag behind.
        const QPoint FrameTopLeft = CentredFramePosition(AvailableArea(FWindow), FWindow->size().grownBy(Frame));
        FWindow->windowHandle()->setPosition(FrameTopLeft + QPoint(Frame.left(), Frame.top()));
        deleteLater();
        return false;
    }

private:
    QWidget* FWindow;
};

} // namespace

QPoint CentredFramePosition(const QRect& Screen, QSize FrameSize)
{
    QRect Frame(QPoint(0, 0), FrameSize);
    Frame.moveCenter(Screen.center());
    return QPoint(qMax(Frame.left(), Screen.left()), qMax(Frame.top(), Screen.top()));
}

void PlaceCentredOnScreen(QWidget* Window)
{
    // The native window is created first, so a frame the platform knows already is counted.
    Window->winId();
    Window->move(CentredFramePosition(AvailableArea(Window), Window->frameGeometry().size()));
    new TFramePlacer(Window);
}
