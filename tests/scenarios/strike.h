// Striking a creature in the middle, as a thrown object of the kind would.
#pragma once

#include "engine/math/geometry.h"
#include "game/core/sprite_classes.h"
#include "game/enemies/enemy_hits.h"

inline bool Strike(const SpriteVT& s, int8_t kind) {
    const int16_t h = CentreH(s.base.rect), v = CentreV(s.base.rect);
    Rect r{int16_t(v - 4), int16_t(h - 4), int16_t(v + 4), int16_t(h + 4)};
    return HitEnemies(nullptr, &r, kind, 0);
}
