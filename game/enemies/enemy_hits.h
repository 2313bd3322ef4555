// Blows that reach the enemies: a hitter's rectangle tested against every
// enemy, boss and breakable thing. Not built yet: nothing is hit.
#pragma once

#include <cstdint>

#include "platform/types.h"

class SpriteBaseVT;

// Hit kinds: 0 rock, 1 fireball, 2 stoneball, 3 explosion, 4 thrown weapon,
// 5 the hero's weapon, 6 bolt, 7 sword. With hitAll 0 the first one found
// is the only one hit; true when something was hit.
bool HitEnemies(SpriteBaseVT* hitter, Rect* area, int8_t kind, uint8_t hitAll);
