// Stairs, ladders and the up action. Not built yet: each does nothing, but
// the roll down the stairs, which for now drops the hero in a plain fall.
#pragma once

#include <cstdint>

void CheckStairsDown();
void HeroActionUp();
void TurnOnStairs(int8_t newFacing, int16_t stairAction);
void HeroRollStairs();
