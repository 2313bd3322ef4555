// Entering a level: the one road into every room. The level is found by its
// exact name in the built-in package or a custom set, the running room is
// torn down, the new one loaded with its piece sets and sky, its stamp
// structures built, its music chosen, the view set up over it, the hero
// placed, and the room restarted and faded in.
#pragma once

#include <cstdint>

// Enters the level by name (custom 1: the caller takes the level for one of
// the custom set in use; the key follows where the level is found all the
// same). setName restricts the custom search to one set, empty: any. 1 when
// it was entered. 0, with the old room still set up, when it was found
// nowhere: during a replay the replay stops after its alert; otherwise
// "Failed to load the level." and gameOVER set. 0 with gameOVER set when it
// was found but did not load.
uint8_t GoToLevel(const char* name, uint8_t custom, const char* setName);

// The level's tile cache: layers up to 4 cached over the sky, the game's
// shadow table for translucent pieces, every reached tile composed.
void PrepareLevelCache();

// Sets mountainsLOC to 344.
void CheckScrolling();
