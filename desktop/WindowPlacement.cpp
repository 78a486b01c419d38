#include "desktop/WindowPlacement.h"

#include "desktop/FrameExtents.h"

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

// Puts the client area's top-left corner at ClientTopLeft. Qt's own frame position can lag
// behind the window manager's configure events, so the client area is placed, not the frame.
void PlaceClient(QWidget* Window, QPoint ClientTopLeft)
{
    Window->windowHandle()->setPosition(ClientTopLeft);
}

// Centres the whole frame once the window manager has announced it, and leaves. Without a
// window manager nothing is announced: the client area already is the whole window.
class TFramePlacer : public QObject {
public:
    explicit TFramePlacer(QWidget* Window)
        : QObject(Window), FWatch(Window, [this, Window](const QMargins& Frame) {
              const QPoint FrameTopLeft = CentredFramePosition(AvailableArea(Window), Window->size().grownBy(Frame));
              PlaceClient(Window, FrameTopLeft + QPoint(Frame.left(), Frame.top()));
              deleteLater();
          })
    {
    }

private:
    TFrameExtentsWatch FWatch;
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
    // Before the window manager has framed the window nothing is known of the frame, so the
    // client area alone is centred; a frame size guessed here could be zero and put the window's
    // corner at the screen's centre.
    Window->winId();
    PlaceClient(Window, CentredFramePosition(AvailableArea(Window), Window->size()));
    new TFramePlacer(Window);
}
