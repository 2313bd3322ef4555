// Putting the hero where a scenario wants him: standing with his centre in a
// column of 32-pixel cells and his feet on the top of a row, facing right;
// and a weapon put into his hand.
#pragma once

#include "game/core/globals.h"
#include "game/core/pools.h"
#include "game/hero/hero_standing.h"
#include "game/hero/hero_weapons.h"

inline void PlaceHeroStanding(int column, int feetRow) {
    constexpr int kCell = 32;
    Rect& r = HERO.base.rect;
    const int16_t width = int16_t(r.right - r.left), height = int16_t(r.bottom - r.top);
    r.left = int16_t(column * kCell + kCell / 2 - width / 2);
    r.right = int16_t(r.left + width);
    r.bottom = int16_t(feetRow * kCell);
    r.top = int16_t(r.bottom - height);
    HERO.oldRect = r;
    HERO.facing = 1;
    HERO.base.flipH = 0;
    HeroStand();
}

// A weapon of the kind taken into the hero's hand from the highest free
// weapon slot, as picking one up takes it, and the hero standing with it;
// false when every slot is taken.
inline bool ArmHero(int16_t weapon) {
    if (!FindFreeSlot(WEAP, weapNum)) return false;
    HeroHoldWeapon(weapon);
    HeroStand();
    return true;
}
