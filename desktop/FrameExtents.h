// The frame an X11 window manager has put around a window, as it announces it in the window's
// _NET_FRAME_EXTENTS. A manager that draws no frame announces zero margins, which count as known;
// until the announcement nothing is known of the frame, whatever Qt guesses.
#pragma once

#include <QAbstractNativeEventFilter>
#include <QMargins>

#include <cstdint>
#include <functional>

class QWidget;
struct xcb_connection_t;

class TFrameExtentsWatch : public QAbstractNativeEventFilter {
public:
    // Calls Known once, with the frame's margins, when the window manager first announces them
    // for Window's native window. On a platform other than X11 it never calls.
    TFrameExtentsWatch(const QWidget* Window, std::function<void(const QMargins&)> Known);
    ~TFrameExtentsWatch() override;

    TFrameExtentsWatch(const TFrameExtentsWatch&) = delete;
    TFrameExtentsWatch& operator=(const TFrameExtentsWatch&) = delete;

    bool nativeEventFilter(const QByteArray& EventType, void* Message, qintptr* Result) override;

private:
    void Stop();

    xcb_connection_t* FConnection = nullptr; // null once the frame is known, or off X11
    std::uint32_t FWindow = 0;
    std::uint32_t FFrameExtents = 0;
    std::function<void(const QMargins&)> FKnown;
};
