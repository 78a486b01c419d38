// What assistive technology sees of the window's own controls. A shape button's every action
// is a click (Qt's "Toggle" would put the button down without running its handler), and the N
// field's text and value interfaces edit it as typing does: the character rule, 200 characters,
// one change per edit.
#pragma once

// Once per program, before the first window is shown.
void InstallAccessibleControls();
