#include "screen/WindowPlacement.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace {

void MoveCentred(QWidget* Window)
{
    const QScreen* Screen = Window->screen() != nullptr ? Window->screen() : QGuiApplication::primaryScreen();
    Window->move(CentredFramePosition(Screen->availableGeometry(), Window->frameGeometry().size()));
}

// Waits for the first move or paint that shows a frame around the client area, centres the
// window once more and leaves. Without a window manager there is no frame and it never acts.
class TFramePlacer : public QObject {
public:
    explicit TFramePlacer(QWidget* Window) : QObject(Window), FWindow(Window) { Window->installEventFilter(this); }

    bool eventFilter(QObject* Watched, QEvent* Event) override
    {
        // A window manager reparents the window into its frame before mapping it, so by the
        // first paint the frame is known.
        const bool Placed = Event->type() == QEvent::Move || Event->type() == QEvent::Paint;
        if (Watched == FWindow && Placed && FWindow->frameGeometry().size() != FWindow->size()) {
            FWindow->removeEventFilter(this);
            MoveCentred(FWindow);
            deleteLater();
        }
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
    MoveCentred(Window);
    new TFramePlacer(Window);
}
