/*
 * Waits for the window manager's announcement of a window's frame and passes the margins to a
 * callback, once. The constructor installs an application-wide native event filter, the filter
 * picks out the change of the one property on the one window, and Stop takes the filter off again.
 * A non-null FConnection means that the filter is installed, which both Stop and the filter go by.
 */
#include "desktop/FrameExtents.h"

#include <QGuiApplication>
#include <QWidget>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstdint>
#include <memory>

namespace {

struct TFreeReply {
    void operator()(void* Reply) const { std::free(Reply); }
};

template <typename TReply>
using TReplyPtr = std::unique_ptr<TReply, TFreeReply>;

xcb_atom_t FrameExtentsAtom(xcb_connection_t* Connection)
{
    static constexpr char Name[] = "_NET_FRAME_EXTENTS";
    const TReplyPtr<xcb_intern_atom_reply_t> Reply(xcb_intern_atom_reply(
        Connection, xcb_intern_atom(Connection, 0, sizeof Name - 1, Name), nullptr));
    return Reply != nullptr ? Reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

} // namespace

TFrameExtentsWatch::TFrameExtentsWatch(const QWidget* Window, std::function<void(const QMargins&)> Known)
    : FKnown(std::move(Known))
{
    // The offscreen platform answers for X11 too, without a connection of its own.
    const auto* X11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (QGuiApplication::platformName() != u"xcb" || X11 == nullptr || X11->connection() == nullptr)
        return;
    FFrameExtents = FrameExtentsAtom(X11->connection());
    // Returning here leaves FConnection null, so Stop has no filter to remove.
    if (FFrameExtents == XCB_ATOM_NONE)
        return;
    FConnection = X11->connection();
    FWindow = static_cast<xcb_window_t>(Window->winId());
    qGuiApp->installNativeEventFilter(this);
}

TFrameExtentsWatch::~TFrameExtentsWatch()
{
    Stop();
}

void TFrameExtentsWatch::Stop()
{
    // qGuiApp is null once the application object is gone.
    if (FConnection != nullptr && qGuiApp != nullptr)
        qGuiApp->removeNativeEventFilter(this);
    FConnection = nullptr;
}

bool TFrameExtentsWatch::nativeEventFilter(const QByteArray& EventType, void* Message, qintptr* /*Result*/)
{
    if (FConnection == nullptr || EventType != "xcb_generic_event_t")
        return false;
    const auto* Event = static_cast<const xcb_generic_event_t*>(Message);
    // The top bit marks an event sent by another client; masking it leaves the event's type.
    if ((Event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY)
        return false;
    const auto* Notify = reinterpret_cast<const xcb_property_notify_event_t*>(Event);
    if (Notify->window != FWindow || Notify->atom != FFrameExtents ||
        Notify->state != XCB_PROPERTY_NEW_VALUE)
        return false;
    const TReplyPtr<xcb_get_property_reply_t> Reply(xcb_get_property_reply(
        FConnection,
        xcb_get_property(FConnection, 0, FWindow, FFrameExtents, XCB_ATOM_CARDINAL, 0, 4), nullptr));
    // A value that is not four 32-bit items, 16 bytes, leaves the filter installed for the next
    // change.
    if (Reply == nullptr || Reply->format != 32 || xcb_get_property_value_length(Reply.get()) != 4 * 4)
        return false;
    // Left, right, top, bottom.
    const auto* Extents = static_cast<const std::uint32_t*>(xcb_get_property_value(Reply.get()));
    // QMargins takes left, top, right, bottom: 1, 2, 30, 4 in the property becomes (1, 30, 2, 4).
    const QMargins Frame(static_cast<int>(Extents[0]), static_cast<int>(Extents[2]), static_cast<int>(Extents[1]),
                         static_cast<int>(Extents[3]));
    // Stopping first keeps events handled inside the callback from calling it again.
    Stop();
    FKnown(Frame);
    return false;
}
