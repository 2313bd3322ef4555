#include "game/hero/stairs.h"

#include "game/hero/hero_jumping.h"

void CheckStairsDown() {}
void HeroActionUp() {}
void TurnOnStairs(int8_t, int16_t) {}
void HeroRollStairs() { HeroFall(0, 0); }
