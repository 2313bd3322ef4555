// Blows that reach the enemies: a hitter's rectangle tested against every
// enemy family in a fixed order, each member that it meets reacting.
#pragma once

#include <cstdint>

#include "platform/types.h"

class SpriteBaseVT;
class SpriteVT;

// The hit kinds: what does the hitting.
enum HitKind : int8_t {
    kRockHit = 0,
    kFireballHit = 1,
    kStoneballHit = 2,
    kBlastHit = 3,          // an explosion or a bomb
    kThrownWeaponHit = 4,   // a loose or thrown weapon
    kWeaponHit = 5,         // the hero's held weapon but the sword; a stomp
    kBoltHit = 6,           // a crossbow bolt
    kSwordHit = 7,          // the hero's sword
};

// The families from the black knight down to the wall eyes, each from its
// highest slot. With hitAll 0 the first counted hit ends the call (a
// projectile strikes one enemy); otherwise every family is struck. True
// when a hit counted. The hitter is only handed on to the guards.
bool HitEnemies(SpriteBaseVT* hitter, Rect* area, int8_t kind, uint8_t hitAll);
// The hero's held weapon struck the black knight.
void HitBlackKnight_Weapon();
// The hopping bucket breaks into boards and a splash and is gone.
void SmashBucket(SpriteVT* bucket);
