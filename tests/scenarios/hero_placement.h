// Putting the hero where a scenario wants him: standing with his centre in a
// column of 32-pixel cells and his feet on the top of a row, facing right.
#pragma once

#include "game/core/globals.h"
#include "game/hero/hero_standing.h"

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
