// Turning the player's devices into input records each step. The keyboard
// map and the joysticks come with the input subsystem; until then the
// records are left as they are, and AnyInput reads the live key state.
#pragma once

// Reads the configured keys and the mouse into the keyboard record.
void ProcessKeyboard();
// Merges the keyboard and joystick records into the hero's record.
void ProcessInputs();
// True when any key or the mouse button is down (or was pressed since the
// last poll), as the event pump last saw them.
bool AnyInput();
