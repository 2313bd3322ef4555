#include "game/objects/poured_water.h"

#include "engine/math/geometry.h"
#include "game/bosses/boss.h"
#include "game/bosses/boss_roles.h"
#include "game/core/action_numbers.h"
#include "game/core/effect_spawning.h"
#include "game/core/game_time.h"
#include "game/core/globals.h"
#include "game/core/pools.h"
#include "game/core/sprite_moves.h"
#include "game/herofile/hero_file.h"
#include "game/levels/mask_pixels.h"
#include "game/objects/effect_roles.h"
#include "game/objects/splash.h"

namespace {

constexpr int16_t kGrowth = 16;
constexpr int16_t kDragonMargin = 16;

void StopAndSplash(SpriteVT& water) {
    effect::Growing(water) = 0;
    const Rect& r = water.base.rect;
    DoSplash2(CentreH(r), int16_t(r.bottom - 8), 3);
}

bool FloorAt(int16_t h, int16_t v) { return WallPixel(&mainLEVEL, h, v) >= kFloorMask; }

// Whether the growing column has reached a floor: first at its bottom - 1
// and bottom - 9; those two rows alone would let a floor thinner than their
// spacing slip through the column's 16-pixel growth, so the other rows its
// bottom crossed this step are looked at too, top down, and on a floor
// found there the column's bottom is drawn up to rest on that floor.
bool OnFloor(SpriteVT& water) {
    Rect& r = water.base.rect;
    const int16_t h = CentreH(r);
    if (FloorAt(h, int16_t(r.bottom - 1)) || FloorAt(h, int16_t(r.bottom - 9))) return true;
    for (auto v = int16_t(r.bottom - kGrowth); v < r.bottom - 1; v++)
        if (FloorAt(h, v)) {
            r.bottom = int16_t(v + 1);
            return true;
        }
    return false;
}

// Below the level's bottom edge there is nothing to land on: a column that
// has passed every floor stops there rather than grow without end (its
// bucket would never right itself).
bool AtLevelBottom(SpriteVT& water) {
    Rect& r = water.base.rect;
    if (r.bottom < mainLEVEL.levelRect.bottom) return false;
    r.bottom = mainLEVEL.levelRect.bottom;
    return true;
}

// The dragon lies down: its width refitted to the sleeping frame on the side
// it faces away from, its top kept.
void FallAsleep(Boss& dragon) {
    StartAction(dragon, action::dragsleep);
    FitKeepingBack(dragon);
}

void SetSleepTime(Boss& dragon) {
    switch (heroFILE.SkillLevel()) {
        case 0:
            boss::TimerD(dragon) = GameSecs(10.0f);
            break;
        case 1:
            boss::TimerD(dragon) = GameSecs(8.6f);
            break;
        case 2:
        case 3:
            boss::TimerD(dragon) = GameSecs(8.3f);
            break;
        default: break;
    }
}

void Douse(SpriteVT& water) {
    const Rect& w = water.base.rect;
    const int16_t h = CentreH(w), v = int16_t(w.bottom - 32);
    for (bossNum = int8_t(BOSS.Size() - 1); bossNum >= 0; bossNum--) {
        Boss& dragon = BOSS[uint32_t(bossNum)];
        const bool asleep = dragon.base.action == action::dragsleep;
        if (!dragon.base.on || (dragon.base.action != action::dragon && !asleep)) continue;
        const Rect& d = dragon.base.rect;
        if (h < d.left + kDragonMargin || h >= d.right - kDragonMargin || v < d.top || v >= d.bottom) continue;
        if (effect::Growing(water)) {
            StopAndSplash(water);
            if (!asleep) FallAsleep(dragon);
            SetSleepTime(dragon);
            dragon.animDir = -1;
            dragon.speedV = dragon.speedH = 0;
            boss::StateP(dragon) = 1;  // doused
            boss::Alive(dragon) = 0;   // ready
            boss::StateR(dragon) = 1;  // sleepMark
        } else if (!boss::StateP(dragon) && WallPixel(&mainLEVEL, CentreH(d), int16_t(d.bottom - 3)) == 0) {
            OffsetSprite(dragon, 0, 1);
        }
    }
}

// The bucket's falling water ends; the bucket rights itself only once it
// is gone.
void EndBucketWater() {
    if (WATER.base.on && WATER.base.action == action::bulkwater) WATER.base.on = 0;
}

// The column is done, and with it the bucket's falling water, which nothing
// else ever ends.
void EndColumn(SpriteVT& water) {
    water.base.on = 0;
    EndBucketWater();
}

void StepColumn(SpriteVT& water) {
    if (effect::Growing(water)) {
        water.base.rect.bottom = int16_t(water.base.rect.bottom + kGrowth);
    } else if (effect::LingerCount(water) != 0 && --effect::LingerCount(water) == 0) {
        EndColumn(water);
        return;
    }
    if (effect::Growing(water) && effect::Timer3(water) == 0 && (OnFloor(water) || AtLevelBottom(water))) StopAndSplash(water);
    Douse(water);
    if (effect::Timer3(water) != 0) effect::Timer3(water)--;
    if (effect::Doused(water)) EndBucketWater();
    if (water.base.rect.top > mainLEVEL.viewRect.bottom) EndColumn(water);
}

}  // namespace

void AnimatePouredWater() {
    for (specNum = int8_t(SPEC.Size() - 1); specNum >= 0; specNum--) {
        SpriteVT& water = SPEC[uint32_t(specNum)];
        if (water.base.on && water.base.action == action::pourwater) StepColumn(water);
    }
}
