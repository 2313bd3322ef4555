// The stack of saved drawing ports: every drawing routine saves the current
// port and device, draws, and restores them, leaving the port as it found it.
#pragma once

#include <cstdint>

#include "platform/toolkit/drawing.h"

// Saves the current port and device (128 at most: more is fatal).
void PushPort();
// Restores the last saved port and device (none saved is fatal).
void PopPort();
int16_t PortStackSize();
// The last saved port (and device, when asked) without removing it; false
// when nothing is saved, the outs then untouched.
uint8_t GetOldPort(CGrafPtr* port, GDHandle* device = nullptr);

// Makes an off-screen port current, with no device of its own.
void SetPort_(GWorldPtr port, GDHandle device);
