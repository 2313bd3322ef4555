// Turning the player's devices into input records each step, as far as the
// game screen needs it for now: the keyboard record from a fixed set of keys
// and the merge into the record the hero reads. The configured key map and
// the joysticks come with the input subsystem; AnyInput reads the live key
// state.
//
// The records belong to the game, which hands them over once at start-up
// (SetInputRecords); until then the routines do nothing.
#pragma once

#include <cstdint>

#include "engine/input/input_data.h"

// The keyboard record, the joystick record, the merged record and the flag
// that locks the inputs during scripted scenes.
void SetInputRecords(InputData* keyboard, InputData* joystick, InputData* merged, const uint8_t* locked);

// Opens the input devices; there are none to open yet.
void InitInputDevices();

// Fills the keyboard record from the polled key state, unless the inputs are
// locked: the hero's default keys A, D, W, S (left, right, up, down), Q
// (action, not while Command is held), E (duck), Space (jump), Return
// (teleport) and Tab (weapon), the arrows besides them (Down Arrow also
// ducks), the mouse button (shoot) and the vertical mouse motion since the
// last step (the aim delta). Escape is no input of the record: it reaches the
// screens as a key event. While a script is set, the record is a copy of the
// script instead.
void ProcessKeyboard();
// A record that ProcessKeyboard copies into the keyboard record in place of
// the key state (nil: the keys again). Scripted runs steer the hero through
// it, so their input takes the path a player's does.
void SetKeyboardScript(const InputData* script);

// Merges the keyboard and joystick records into the merged record: a flag is
// set when either source sets it; the aim deltas add up.
void ProcessInputs();
// True when any key or the mouse button is down (or was pressed since the
// last poll), as the event pump last saw them.
bool AnyInput();
