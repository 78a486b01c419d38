// Where no session bus runs (a bare X session, ssh -X), libdbus would start one through
// dbus-launch, a daemon that outlives the program and writes ~/.dbus; the program starts none and
// writes nothing.
#pragma once

// Sets the environment before Qt starts, which reads it when it first asks for a bus.
void StartNoSessionBus();
