// The hero against walls after each sideways stretch of his motion: pushed
// back out of a wall and stopped, dropped off a rope stopper in a jump.
#pragma once

#include <cstdint>

// side -1 tests the left edge, 1 the right edge, 0 both; true when a wall
// stopped him (or a rope caught him, or a stopper dropped him).
bool HeroCheckWalls(int8_t side);
// A mask value of 252 or more, or equal to `code`, in any solid layer at
// (h, v); or a pounder trap there while the hero is in play.
bool WallPixel2(int16_t h, int16_t v, uint8_t code);
// The first pounder trap that is on and holds (h, v), 4 pixels narrower on
// each side; trapNum is left on it, or -1.
bool PounderPixel(int16_t h, int16_t v);
