// Rules that hold in rooms named by the game.
#pragma once

// True when the level in play is the built-in level of exactly that name
// (same length, every byte equal, so case counts).
bool IsLevel(const char* name);
