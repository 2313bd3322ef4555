// The "Game Prefs" sheet of the engine preferences window's Game button:
// nine of the game's flags as check boxes. OK copies them back into PREFS
// (nothing is written to disk here), Cancel leaves PREFS as it was.
#pragma once

#include <cstdint>

#include "platform/types.h"

// Runs the sheet on the window (alone when nil): 32 after OK, 33 otherwise.
int8_t PrefsDialog(WindowRef window);
