// The black knight's mugs: the pool MUG of four, thrown from the middle of
// the throne room toward the hero, bounced by walls, the level's edge, the
// hero and his weapons, and then falling out of the room, spinning.
//
// A mug's fields by role: bounced (falling);  timerB (steps until it loses a
// pixel of speed);  rotation (its quarter turns);  real -> realRect.
#pragma once

#include <cstdint>

// A mug in the highest free slot, flying by the octant toward the hero (0
// right, then clockwise to 7 up-right); the knight waits 2 steps.
void ThrowMug(int8_t octant);
// One game step of every mug, mugNum counting down.
void MoveMugs();
// The mug under mugNum bounces back: softly (a quarter of its speed, from a
// wall or the hero) or hard (three quarters, from the hero's weapons).
void BounceMug(uint8_t hard);
