// The single particles of the hazards that burn or poison the hero: a flame
// of dragon fire and a puff of poison gas, put into the boss projectile pool
// BOSSPOW. Their callers (the dragon, the fire jets, a bursting plant pod)
// make many in a row; the boss passes move, shrink and fade them and the
// hero's hit test burns or poisons him when he touches them.
//
// Fields of a particle: scale is its size in percent of its frame (also its
// remaining life); base.turns 1 for a particle thrown vertically (drawn a
// quarter turned); posH, posV its 24.8 position; speedH, speedV 24.8 speeds.
#pragma once

#include <cstdint>

// The particle's motion: mode 0 horizontal (direction +1 right, -1 left),
// mode 1 vertical (direction +1 down, -1 up), any other mode still.
// With BOSSPOW full nothing is made and no random draw is taken, so the rest
// of the step's draws are unchanged.
void DoDragonFire(int16_t x, int16_t y, int8_t direction, uint8_t mode);
void DoPoisonGas(int16_t x, int16_t y, int8_t direction, uint8_t mode);
