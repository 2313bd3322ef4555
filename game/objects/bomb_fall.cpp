/*
 * Moves a bomb one step: belts carry it, and without floor beneath it falls until it lands and
 * explodes. MoveBomb sets the speeds and Fall covers the distance in short slices, checking for
 * floor after each. Water, trees and the enemies are tested last, at the bomb's new place.
 */
#include "game/objects/bomb_fall.h"

#include "engine/levels/level.h"
#include "engine/sprites/level_view.h"
#include "game/core/action_numbers.h"
#include "game/core/effect_spawning.h"
#include "game/core/frame_registry.h"
#include "game/core/globals.h"
#include "game/core/sprite_moves.h"
#include "game/core/sprite_splashes.h"
#include "game/enemies/enemy_hits.h"
#include "game/hero/floor_tests.h"
#include "game/objects/bomb_blast.h"
#include "game/objects/belts.h"

namespace {

constexpr int32_t kFastestFall = 24;
constexpr int16_t kSlice = 8;
constexpr int32_t kSplashScale = 0xC000;

void StartFalling(SpriteVT& bomb) {
    bomb.base.prevAction = bomb.base.action;
    bomb.base.SetFrame(frameLIST[action::bombfall]);
    bomb.base.action = action::bombfall;
    bomb.base.step = 0;
    bomb.timer = 0;
    bomb.DisableParts();
    RefitStanding(bomb);
}

// Falls speedV pixels in slices of at most 8; a bomb that leaves the area
// around the view goes out but finishes its slices; one that lands is raised
// out of the floor and goes off.
void Fall(SpriteVT& bomb) {
    // Slices keep a fast bomb from passing through a thin floor: a speed of 24 is tested at 8, 16
    // and 24 pixels. A speed of zero or less moves nothing.
    for (int32_t left = bomb.speedV; left > 0;) {
        const auto slice = int16_t(left > kSlice ? kSlice : left);
        OffsetSprite_VT(bomb, 0, slice);
        left -= slice;
        if (!RectsOverlap(bomb.base.rect, mainLEVEL.outerActionRect)) bomb.base.on = 0;
        if (!CheckFloors(&bomb, 0, 0, 1)) continue;
        // Raises the bomb a pixel at a time while it would still touch floor one pixel higher; the
        // level's height bounds the loop.
        for (int32_t n = mainLEVEL.levelRect.bottom; n > 0 && CheckFloors(&bomb, 0, -1, 0); n--)
            OffsetSprite_VT(bomb, 0, -1);
        ExplodeBomb(&bomb, 4, nullptr);
        return;
    }
}

}  // namespace

void MoveBomb(SpriteVT& bomb) {
    CheckBeltRoll(&bomb, 1);
    const int16_t a = bomb.base.action;
    // Floor alone is not enough: a bomb that still has vertical speed goes through the fall code.
    const bool rests = CheckFloors(&bomb, 0, 0, 1) && bomb.speedV == 0;
    if (a != action::bombexpl && a != action::splash && !rests) {
        if (a == action::bomb) StartFalling(bomb);
        // Speed grows 4, 8, 12 up to 24; a start at 22 reaches 26 and is cut back by the next
        // line.
        if (bomb.speedV <= kFastestFall - 1) bomb.speedV += 4;
        if (bomb.speedV > kFastestFall) bomb.speedV = kFastestFall;
        if (bomb.speedH < 0) bomb.speedH++;
        if (bomb.speedH > 0) bomb.speedH--;
        OffsetSprite_VT(bomb, int16_t(bomb.speedH), 0);
        Fall(bomb);
    }
    const auto channel = uint32_t(bomb.count0);  // count0: soundChannel
    CheckWaterSplash_Self(&bomb, 0, kSplashScale, channel, 1);
    CheckTreesCrash_Self(&bomb, 0, kSplashScale, channel, 1);
    // Reads the action again instead of using a, because Fall may have just turned the bomb into a
    // blast.
    if (bomb.base.action == action::bombexpl) HitEnemies(&bomb, &bomb.base.rect, kBlastHit, 1);
}
