// Watches Qt while its application object connects to the display. Qt ends a failed start with a
// fatal message, a long hint on reinstalling and an abort; the program ends it with one plain line
// and status 1 instead, and so always agrees with what Qt itself could open.
#pragma once

// Lives across the construction of the application object. Until Started, the standard error is
// held aside, so that what libraries print on a failed start (libwayland writes to it directly)
// does not join the one line; on success everything held is passed on in its order.
class TPlatformStart {
public:
    TPlatformStart();
    ~TPlatformStart();
    TPlatformStart(const TPlatformStart&) = delete;
    TPlatformStart& operator=(const TPlatformStart&) = delete;

    // The application object exists: Qt's messages and the standard error go where they did.
    void Started();
};
