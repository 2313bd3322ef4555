// The help note overlay, as far as the game needs it for now: the note is
// kept as the one on show and announced with the alert sound; the overlay
// that draws it comes with the help screens. Nothing is shown during a game
// over or a replay's playback.
#pragma once

#include <cstdint>

#include "platform/types.h"

void HelpBox(const char* text, const char* idString, uint8_t buttons);

// The note on show and its ID string; empty when none was shown.
extern Str255 helpBoxTEXT;
extern Str255 helpBoxID;
