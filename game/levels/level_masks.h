// What the level's masks say at a pixel, as the game's moving objects read
// them: the wall value (the largest mask value of the solid layers) and
// trees.
//
// Wall values: above 139 a floor, above 251 a wall; 138 is a wall for
// sprites but not for the hero, 6 is water and 40 swamp water, 11 trees.
#pragma once

#include <cstdint>

class Level;

constexpr uint8_t kTreesMask = 11;

// The largest mask value of layers 2, 3, 4, 6 and 7 at the level pixel
// (h, v), without following piece animations.
uint8_t WallPixel(const Level* level, int16_t h, int16_t v);
// The wall value or the layer-0 mask value of the level in play is trees.
bool TreesPixel(int16_t h, int16_t v);
// Stairs at the pixel of the level in play: 2 when any of layers 3, 4, 6
// and 7 holds the mask value 2 there, else 1 when any holds 1, else 0.
uint8_t StairPixel(int16_t h, int16_t v);
// The rope layer's (layer 4) mask value at the pixel of the level in play:
// 41 on a rope, 139 on a rope stopper, 0 for none.
uint8_t RopePixel(int16_t h, int16_t v);
