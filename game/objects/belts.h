// Conveyor belts, read from layer 6 of the level: pieces 2424 to 2435 run
// left, 2680 to 2691 run right.
#pragma once

#include <cstdint>

class SpriteBaseVT;

// -1 on a belt running left, 1 on one running right, 0 elsewhere. A point
// outside the level reads the nearest edge cell.
int8_t CheckBelts(int16_t h, int16_t v);
// The belt under the pixel row just below the sprite, at its horizontal
// centre; with `move` the sprite is carried 3 pixels its way (walls in the
// way are the caller's business).
int8_t CheckBeltRoll(SpriteBaseVT* sprite, uint8_t move);
