/*
 * Prepares the hero's reserved bomb slot as a lit bomb at his feet, or as a falling one while he
 * flies. The bomb takes over his facing and speeds, which MoveBomb then works on.
 */
#include "game/objects/bomb_laying.h"

#include "engine/math/geometry.h"
#include "game/core/action_numbers.h"
#include "game/core/effect_spawning.h"
#include "game/core/globals.h"
#include "game/core/pools.h"
#include "game/core/sound_channels.h"
#include "game/core/sound_layer.h"
#include "game/core/sound_objects.h"
#include "game/core/sprite_moves.h"

namespace {
constexpr int8_t kFuseHold = 3;
constexpr int16_t kReach = 15;

bool FlyingChopper(int16_t a) {
    return a == action::chopland || a == action::chopfly || a == action::chopturn || a == action::choplean;
}
}  // namespace

void PlaceBomb() {
    Hero& hero = HERO;
    // The sign is tested first, so the unsigned comparison only sees real slot numbers.
    if (hero.bombSlot < 0 || uint32_t(hero.bombSlot) >= BOMB.Size()) return;
    SpriteVT& bomb = BOMB[uint32_t(hero.bombSlot)];
    const int16_t heroAction = hero.base.action;
    bomb.Reset();
    StartAction(bomb, FlyingChopper(heroAction) ? action::bombfall : action::bomb);
    CentreWithParts(bomb, CentreH(hero.base.rect), int16_t(hero.base.rect.bottom - 8));
    // In flight the bomb starts 15 pixels ahead and 16 up, but when landing only 4 up and not
    // ahead.
    if (bomb.base.action == action::bombfall) {
        if (heroAction == action::chopland)
            OffsetSprite(bomb, 0, -4);
        else
            OffsetSprite(bomb, int16_t(kReach * hero.facing), -16);
    } else {
        OffsetSprite(bomb, int16_t(kReach * hero.facing), 0);
    }
    bomb.Activate();
    bomb.base.flipH = hero.base.flipH;
    bomb.facing = hero.facing;
    bomb.timer = kFuseHold;
    // Reserved even when no fuse sounds, because ExplodeBomb and the splash tests play on this
    // channel later.
    bomb.count0 = int32_t(NextChanRU3());  // soundChannel
    if (heroAction != action::chopland) {
        // The sound is placed by the draw rectangle, so that must be set first.
        bomb.SetDrawRect();
        PlaySound_RU3(heroAction == action::choplean ? &whistleSND : &fuzeSND, uint32_t(bomb.count0),
                      &bomb.base.drawRect, 255, 60, 0);
    }
    bomb.speedH = hero.speedH;
    bomb.speedV = hero.speedV;
    bomb.lift = hero.lift;
}
