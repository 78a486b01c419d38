/*
 * Gives the frame its border style and its place in Parent.
 */
#include "screen/Panel.h"

TPanel::TPanel(QWidget* Parent, int Left, int Top, int Width, int Height) : QFrame(Parent)
{
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setGeometry(Left, Top, Width, Height);
}
