// Watches Qt while its application object connects to the display. Qt ends a failed start with a
// fatal message, a long hint on reinstalling and an abort; the program ends it with one plain line
// and status 1 instead, and so always agrees with what Qt itself could open.
#pragma once

// Lives across the construction of the application object. Until Started, the standard error is
// held aside. On a failed start what Qt and the libraries said (libxcb's and libwayland's reasons
// are written to it directly) is passed on before the one line, but for Qt's reports of each
// platform it gave up on, which the line says again; on success everything held is passed on,
// in its order.
class TPlatformStart {
public:
    TPlatformStart();
    ~TPlatformStart();
    TPlatformStart(const TPlatformStart&) = delete;
    TPlatformStart& operator=(const TPlatformStart&) = delete;

    // The application object exists: Qt's messages and the standard error go where they did.
    void Started();
};
