// What tells the player's hero from the second hero sprite (the ending's old
// prince), for the routines both of them run through.
#pragma once

#include "game/core/globals.h"

// True for the player's hero, false for the ending's old prince.
inline bool IsHero(const Hero& hero) { return &hero == &HERO; }
