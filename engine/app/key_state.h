// Polled key state: every key and mouse-button transition that the event
// pump sees is counted in three tables, so that game code can ask once per
// frame whether a key is down and never miss a tap shorter than a frame.
//
// Key numbers: 0-127 the key codes of platform/key_codes.h; 128 + n the
// modifier bit n of the event modifiers (136 Command, 137 Shift, 138 Caps
// Lock, 139 Option, 140 Control); 161 the mouse button.
#pragma once

#include <cstdint>

#include "platform/types.h"

enum : uint8_t {
    kModifierKeyBase = 128,
    kCommandKey = 136,
    kShiftKey = 137,
    kCapsLockKey = 138,
    kOptionKey = 139,
    kControlKey = 140,
    kMouseButtonKey = 161,
    kAllKeys = 255,  // FlushKeyState: every key
};

// Presses and releases counted (saturating at 255), and whether the last
// KeyState answer for a key was a true that has not been consumed.
extern uint8_t keyDowns[256];
extern uint8_t keyUps[256];
extern uint8_t keyTrigs[256];

// One transition into the tables: a press counts only while the key is not
// held, a release only while it is.
void UpdateKeyState(uint8_t key, uint8_t down);

// The polled state: a held key is always true; a tap between two polls
// reads true once, then false; two taps read true, false, true, false.
uint8_t KeyState(uint8_t key);

// Clears the counters of one key, or of every key for kAllKeys.
void FlushKeyState(uint8_t key);
void FlushMouseState();
uint8_t GetMouseState();

// Mouse movement accumulated by the event pump since it was last taken.
extern Point mouseDelta;
// Drop the next reported movement (set after the mouse was warped).
extern uint8_t skipMouse;
// A mouse position driven only by the deltas, kept inside the main screen.
extern Point virtualMouse;

// Adds the delta to the virtual mouse, then returns it and zeroes it.
Point GetMouseDelta();
// GetMouseDelta, then the virtual mouse.
Point GetVirtualMouse();
// Drops the queued movements and the accumulated delta, and skips the next
// reported movement.
void ClearMouseDelta();
