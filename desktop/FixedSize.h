// The main window's fixed size, kept where the window system still maximises it: Qt's own title
// bar on Wayland offers maximise whatever the window's flags say, and a compositor ends a client
// whose surface does not take the maximised size it was configured with.
#pragma once

#include <QSize>

class QWidget;

// Fixes Window at Size. While maximised or full screen it takes the size it is given, its
// controls staying where the layout puts them in the top-left corner; back in the normal state
// at Size, it is fixed again.
void KeepFixedSize(QWidget* Window, QSize Size);
