// What the hits call in the areas that are built later, each under its own
// name and doing the least the hits need of it, until its area replaces it:
// the black knight's fight and his mugs (bosses), the boulders (traps), the
// generators' kill and the parachutists' generator (enemy framework) and the
// rock training (they draw and count nothing yet).
#pragma once

#include <cstdint>

#include "platform/types.h"

class SpriteClass;
class SpriteVT;

// The black knight's health changes by delta (0 to 100); at 0 with a mode
// other than 1 the fight is won.
void BK_Health(int8_t delta, int8_t mode);
// The hero is within the knight's vertical reach; he turns to face him.
bool BK_CheckRangeV();
void BK_FaceHero();
// The walking knight raises his guard against a throw.
void BK_Defend();
// The mug under mugNum: knocked back the way it came, marked bounced.
void BounceMug(uint8_t byWeapon);
void CheckTraining_Rocks();
