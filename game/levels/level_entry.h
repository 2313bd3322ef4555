// Entering a level, as far as the game screen needs it for now: the level is
// found in the built-in package or a custom set, loaded with its piece sets
// and sky, its stamp structures are built, the view is set up over it, the
// hero stands on its start stamp and its lifts are placed. The other
// objects, music and the exits come with the level flow, which replaces
// these routines.
#pragma once

#include <cstdint>

// Enters the level by name (custom 1: the level belongs to the custom set in
// use; setName restricts the custom search to one set, empty: any). 1 when it
// was entered; 0 when it was found nowhere, after the alert "Failed to load
// the level." and with gameOVER set, or when it did not load.
uint8_t GoToLevel(const char* name, uint8_t custom, const char* setName);

// Restarts the current level: the hero back at the start, the view prepared.
void ResetLevel(uint8_t flag1, uint8_t flag2);

// The level's tile cache: layers up to 4 cached over the sky, the game's
// shadow table for translucent pieces, every reached tile composed.
void PrepareLevelCache();

// Sets mountainsLOC to 344.
void CheckScrolling();

// Not built yet: each does nothing.
void AnimateLevelPieces();
void AutoSwitchActions();
