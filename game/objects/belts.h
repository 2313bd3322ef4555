// Conveyor belts, read from layer 6 of the level.
#pragma once

#include <cstdint>

// -1 on a belt moving left (pieces 2424 to 2435), 1 on one moving right
// (2680 to 2691), 0 elsewhere, also outside the level.
int8_t CheckBelts(int16_t h, int16_t v);
