// What the hero takes and carries: items picked up, the most keys he can
// hold, his reach into the pocket for a key, and what tells the player's
// hero from the second hero sprite (the ending's old prince), for the
// routines both of them run through.
#pragma once

#include <cstdint>

#include "game/core/globals.h"

// True for the player's hero, false for the ending's old prince.
inline bool IsHero(const Hero& hero) { return &hero == &HERO; }

// The hero takes an item: the level's item piece at his target cell, or the
// item pool's slot when the target is -1. A full count (or an unknown kind)
// refuses it with a groan and leaves it where it is; a taken one is counted,
// cheered (the yuck sound for poison) and removed.
void GetItem(int8_t slot);
// The most keys the hero can carry.
int8_t KeysLimit();
// He turns his back and reaches into his pocket.
void HeroUseKey();
