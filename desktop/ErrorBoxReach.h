// The error box holds the program until it is closed, so it must not be left out of reach. Qt's
// own title bar on Wayland gives the box a minimise button whatever its flags say, and a Wayland
// client cannot bring a minimised window back; a window manager on X11 minimises and restores
// the box with its window, but not every one does.
#pragma once

class QMessageBox;

// Shows Box modally until it is closed, as QDialog::exec does. Whenever another window of the
// program becomes active while Box is minimised, Box is shown afresh, so it comes back with the
// window it blocks.
void ExecWithinReach(QMessageBox& Box);
