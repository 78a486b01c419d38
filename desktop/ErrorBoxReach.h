// The error box holds the program until it is closed, so it must not be left out of reach: a
// click on the window it blocks raises that window over the box on some compositors (sway) and
// takes the keyboard from it on others (mutter); Qt's own title bar on Wayland gives the box
// minimise and maximise buttons whatever its flags say, and a Wayland client cannot bring a
// minimised window back.
#pragma once

class QMessageBox;

// Shows Box modally until it is closed, as QDialog::exec does, at its fixed size, which it leaves
// only while the window system maximises it. Whenever another window of the program gets the
// keyboard focus, Box is shown afresh, so it comes back on top of the window it blocks with the
// focus.
void ExecWithinReach(QMessageBox& Box);
