// Stairs, ladders and the up action. Not built yet: each does nothing.
#pragma once

#include <cstdint>

void CheckStairsDown();
void HeroActionUp();
void TurnOnStairs(int8_t newFacing, int16_t stairAction);
