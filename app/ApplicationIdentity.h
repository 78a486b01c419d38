// Who the running program says it is to the desktop: its version, the desktop entry that
// Wayland's app id and the task bar match it with, and the window icon.
#pragma once

// Call after the application object exists and before the first window is created.
void SetApplicationIdentity();
