// A shape button: a member of one exclusive group (exactly one down; a click on the button
// that is down keeps it down and fires again) that never takes the keyboard focus, so the N
// field keeps it while the user switches shapes.
#pragma once

#include <QToolButton>

class TSpeedButton : public QToolButton {
    Q_OBJECT

public:
    TSpeedButton(QWidget* Parent, const QString& Caption, int Left, int Top);
};
