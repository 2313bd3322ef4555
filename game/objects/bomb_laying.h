// The hero's bomb laid on the floor, or dropped while he flies the chopper
// pack.
#pragma once

// Lays the bomb of BOMB[HERO.bombSlot], lit with its fuse sound (none when
// the chopper lands), at the hero's feet before him; nothing when he has no
// bomb slot reserved (-1 or 4).
void PlaceBomb();
