/*
 * Moves each bucket in the pool ENEMY by one step. On the floor a bucket first loses its sideways
 * speed and only then reacts to the hero, through a crouch that ends in Hop; in the air it gains
 * falling speed. The vertical move follows and may land it with a splash, then the sideways move
 * may turn it round. A stoned bucket skips all this. enemyNum is the shared index of the bucket in
 * hand.
 */
#include "game/enemies/buckets.h"

#include "engine/app/random.h"
#include "engine/levels/level.h"
#include "engine/math/geometry.h"
#include "engine/sprites/sprite_alignment.h"
#include "game/core/action_numbers.h"
#include "game/core/globals.h"
#include "game/core/pools.h"
#include "game/core/sound_channels.h"
#include "game/core/sound_layer.h"
#include "game/core/sound_objects.h"
#include "game/core/sprite_motion.h"
#include "game/core/sprite_moves.h"
#include "game/enemies/enemy_roles.h"
#include "game/enemies/stoning.h"
#include "game/hero/floor_tests.h"
#include "game/herofile/hero_file.h"
#include "game/objects/splash.h"

namespace {
constexpr int32_t kFullSize = 0x10000, kThirdSize = 0x5555;  // 16.16
constexpr int16_t kNearBelow = 16, kNearWithin = 16;          // his ground line 0 to 32 below its bottom
constexpr int16_t kNearAcross = 128;
constexpr int8_t kCrouchLow = 0, kHopFrame = 2;
constexpr int8_t kSplashFirstFrame = 3;
constexpr int8_t kWoodStep = 2;  // the wooden footstep of stepSND

// The hero hides behind his shield.
bool HeroBehindShield() { return HERO.base.action == action::shielduse; }

bool HeroNear(const SpriteVT& b) {
    const Rect& r = b.base.rect;
    const int32_t below = HERO.posV - (r.bottom + kNearBelow);
    const int32_t across = (HERO.realRect.left + HERO.realRect.right) / 2 - CentreH(r);
    return below >= -kNearWithin && below <= kNearWithin && across >= -kNearAcross && across <= kNearAcross;
}

// The hop at the hero: its facing toward him and speeds by skill.
void Hop(SpriteVT& b) {
    b.facing = CentreH(b.base.rect) < CentreH(HERO.base.rect) ? 1 : -1;
    b.CalcFlipH();
    if (heroFILE.SkillLevel() == 0) {
        // RandomOf(5) gives 0 to 4, so a bucket left of the hero gets 0 to 4 and one right of him
        // 0 to -4; a draw of 0 is a hop straight up.
        b.speedH = int32_t(RandomOf(5)) * b.facing;
        b.speedV = -RandomRange(6, 11);
    } else {
        b.speedH = int32_t(RandomOf(8)) * b.facing;
        b.speedV = -RandomRange(4, 11);
    }
}

// Asleep it wakes; awake it steps one frame toward the crouch and back,
// hopping when it comes up to frame 2.
void Act(SpriteVT& b) {
    if (!enemy::State(b)) {
        enemy::State(b) = 1;
        b.animDir = -1;
        return;
    }
    AlignNextStep(&b, 0, -1);
    if (b.base.step == kCrouchLow) {
        b.animDir = 1;
    } else if (b.base.step == kHopFrame) {
        // Turning back here makes the frames run 2, 1, 0, 1, 2: four more calls on the ground
        // before the next hop.
        b.animDir = -1;
        Hop(b);
    }
}

void OnGround(SpriteVT& b) {
    // Lifts a sunken bucket out of the floor a pixel at a time; the bounds test and the count end
    // the loop where no free height is found.
    for (int16_t lifted = 0; CheckFloors(&b, 0, -1, 0) && InBounds(&b) && lifted < mainLEVEL.levelRect.bottom;
         lifted++)
        OffsetSprite_VT(b, 0, -1);
    if (b.speedH > 0) b.speedH--;
    else if (b.speedH < 0) b.speedH++;
    // Cleared before Act, because Hop sets a new upward speed that this same step's vertical move
    // must find.
    b.speedV = 0;
    if (b.speedH == 0 && !HeroBehindShield() && HeroNear(b)) Act(b);
}

void Land(SpriteVT& b) {
    PlayLevelSound_RU3(&stepSND[kWoodStep], NextChanRU3(), &b.base.rect, 255, 60);
    const Rect& r = b.base.rect;
    if (DoSplash(action::splash, CentreH(r), int16_t(r.top + 8), 0, kSplashFirstFrame, 1, kThirdSize, NextChanRU3()))
        EXTRA[uint32_t(extraNum)].speedH = b.speedH;  // the spilled water flies on with it
    b.speedV = 0;
}

void Bounce(SpriteVT& b) {
    if (MoveSprite_H(&b, 1)) StopBucket(&b);
    Rect& r = b.base.rect;
    const Rect& bounds = mainLEVEL.levelRect;
    ContainRectH(&r, &bounds);
    // A wall hit above has already reversed the speed, so it now points away from the side and the
    // bucket is not turned twice.
    if ((r.left == bounds.left && b.speedH < 0) || (r.right == bounds.right && b.speedH > 0)) StopBucket(&b);
}

void MoveBucket(SpriteVT& b) {
    if (IsStoned(b)) {
        MoveEnemy_Stoned(b, kFullSize);
        return;
    }
    if (b.base.action != action::buckethop) return;
    if (CheckFloors(&b, 0, 0, 1))
        OnGround(b);
    else
        b.speedV++;  // gravity
    if (MoveSprite_V(&b, 0, 1) && b.base.on) Land(b);
    if (b.base.on) Bounce(b);
}
}  // namespace

void StopBucket(SpriteClass* bucket) {
    bucket->speedH = -bucket->speedH;
    bucket->facing = int8_t(-bucket->facing);
}

void MoveBuckets() {
    for (enemyNum = int8_t(ENEMY.Size() - 1); enemyNum >= 0; enemyNum--) {
        SpriteVT& b = ENEMY[uint32_t(enemyNum)];
        if (b.base.on) MoveBucket(b);
    }
}
