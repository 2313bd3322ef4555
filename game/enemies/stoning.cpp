#include "game/enemies/stoning.h"

#include <algorithm>

#include "game/core/globals.h"
#include "game/core/lookup_tables.h"
#include "game/core/sprite_moves.h"
#include "game/hero/floor_tests.h"
#include "game/hero/hero_harm.h"

namespace {
constexpr int32_t kStoneGravity = 4;
constexpr int32_t kStoneFallLimit = 48;
constexpr int16_t kStretch = 8;
}  // namespace

bool HitEnemy_Stone(SpriteVT& sprite, SpriteVT*) {
    if (sprite.lookup != nullptr && sprite.lookup == stoneTABLE) return false;
    sprite.lookup = stoneTABLE;
    sprite.speedH = sprite.speedV = 0;
    return true;
}

void MoveEnemy_Stoned(SpriteVT& sprite, int32_t) {
    if (CheckFloors(&sprite, 0, 0, 0)) return;
    sprite.speedV = std::min(sprite.speedV + kStoneGravity, kStoneFallLimit);
    for (auto left = int16_t(sprite.speedV); left > 0;) {
        const int16_t s = std::min(left, kStretch);
        OffsetSprite_VT(sprite, 0, s);
        left = int16_t(left - s);
        if (CheckFloors(&sprite, 0, 0, 0)) {
            sprite.speedV = 0;
            if (&sprite == &HERO) HeroDeath();
            return;
        }
        if (sprite.base.rect.top >= mainLEVEL.levelRect.bottom) return;
    }
}
