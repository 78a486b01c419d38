// Window tests that drive controls as assistive technology does: the controls' accessible
// interfaces, and the clicks and typing those calls post to the event queue.
#pragma once

#include <QAccessible>

// Fails the whole test program when Object has no accessible interface.
QAccessibleInterface* Accessible(QObject* Object);

// Runs every call posted so far, and the calls those post in turn.
void RunPostedCalls();
