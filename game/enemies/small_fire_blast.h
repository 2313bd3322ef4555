// The little burst of flame and smoke where fire kills a creature: the flame
// sound at half volume, a faint dark smoke cloud that rises and a flame that
// plays its frames backward and lights its surroundings, both in the
// specials pool SPEC, whose passes run them afterwards.
//
// Fields of the two specials: stepDir -> animDir; frame delay -> timer;
// frame hold reload (countdown, effect::Timer2); glow -> level; glowColour
// -> color16; auxLong (effect::AuxLong); centreDeltaH, centreDeltaV ->
// anchorH, anchorV.
#pragma once

#include <cstdint>

// The blast centred on the level point (x, y); channel 0 takes a new sound
// channel. With one free SPEC slot only the smoke is made; with none, only
// the sound plays.
void DoSmallFireBlast(int16_t x, int16_t y, uint32_t channel);
