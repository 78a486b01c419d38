// What assistive technology sees of the window's own controls: one window named by its title,
// its panels as panes, the report and the bounds as named groupings (AccessibleGroup.h), and the
// announcement of each new report (ReportAnnouncement.h). A shape button's every action is a
// click (Qt's "Toggle" would put the button down without running its handler), and the N field's
// text and value interfaces edit it as typing does: the character rule, 200 characters, one
// change per edit. Clicks and typing are posted, and none acts while a modal box is up
// (AssistiveAct.h).
#pragma once

// Once per program, before the first window is shown.
void InstallAccessibleControls();
