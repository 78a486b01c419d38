// A panel of the window: the platform's standard raised border around a group of controls, with
// no caption. Assistive technology sees it as a pane inside the window, not as a window of its own.
#pragma once

#include <QFrame>

class TPanel : public QFrame {
    Q_OBJECT

public:
    TPanel(QWidget* Parent, int Left, int Top, int Width, int Height);
};
