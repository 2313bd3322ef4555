// The questions and the notice around a change of display mode.
#pragma once

#include <cstdint>

#include "engine/display/displays.h"

// Whether a switch to width x height may be made, by the preference
// "Monitor Mode": 0 yes, 1 when the user agrees, anything else no.
uint8_t DisplayAskDialog(int16_t width, int16_t height);
// After a switch: keep the new mode? A mode the display reports as safe is
// kept; otherwise the user confirms within 10 seconds (the gamma set
// readable meanwhile). False for a mode not in the list.
uint8_t DisplayConfirmDialog(Display& display);
// Tells the user that the screen is too small for the game, then ends the
// program (the call does not return).
void DisplayErrorDialog(int16_t width, int16_t height, int16_t depth);
