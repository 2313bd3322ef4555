#include "game/hero/stairs.h"

void CheckStairsDown() {}
void HeroActionUp() {}
void TurnOnStairs(int8_t, int16_t) {}
