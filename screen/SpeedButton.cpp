/*
 * Makes a checkable 100 by 25 button that clicks cannot focus.
 */
#include "screen/SpeedButton.h"

TSpeedButton::TSpeedButton(QWidget* Parent, const QString& Caption, int Left, int Top) : QToolButton(Parent)
{
    setText(Caption);
    setCheckable(true);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(Left, Top, 100, 25);
}
