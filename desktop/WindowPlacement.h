// Where the main window opens: its whole frame centred on the screen's available area, but
// never with its top-left corner off the screen, so that the title bar and the N field stay
// within reach on a small screen or at a large scale.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

// The frame's top-left corner for a frame of FrameSize on the available area Screen.
QPoint CentredFramePosition(const QRect& Screen, QSize FrameSize);

// Centres Window's client area now, and the whole frame once more when a window manager has
// announced the frame it put around it: only then is the frame's size known.
void PlaceCentredOnScreen(QWidget* Window);
