#include "game/core/sprite_motion.h"

#include "engine/levels/level.h"
#include "engine/sprites/level_view.h"
#include "game/core/globals.h"
#include "game/core/sprite_moves.h"
#include "game/core/sprite_splashes.h"
#include "game/enemies/enemy_off.h"
#include "game/hero/floor_tests.h"
#include "game/levels/mask_pixels.h"

MoveSpriteParams movePARAMS;

namespace {

constexpr int16_t kMaxSubStep = 8;
constexpr uint8_t kSpriteWall = 138;   // a wall for sprites, not for the hero
constexpr uint8_t kWallAbove = 251;    // above it, a wall for everyone
constexpr uint8_t kSolidAbove = 139;   // above it, a ceiling or floor
constexpr uint8_t kLowCeiling = 4;     // a rising sprite's head stops at it too

// The next sub-step of a move of n pixels, taken off n.
int16_t TakeSubStep(int16_t* n) {
    const int16_t step = *n > kMaxSubStep ? kMaxSubStep : *n < -kMaxSubStep ? int16_t(-kMaxSubStep) : *n;
    *n = int16_t(*n - step);
    return step;
}

void SwitchOffOutsideAction(SpriteBaseVT* s) {
    if (!RectsOverlap(s->base.rect, mainLEVEL.outerActionRect)) EnemyOff(s);
}

bool IsSpriteWall(int16_t h, int16_t v) {
    const uint8_t value = WallPixel(&mainLEVEL, h, v);
    return value == kSpriteWall || value > kWallAbove;
}

// Probes from the centre outward every 8 pixels the way the sprite faces. A
// wall in front with none behind pushes the sprite back a pixel at a time
// until the probe is clear (or the sprite has left the level): true. Walls
// on both sides, or none in front, are passed through.
bool StopAtFacedWall(SpriteBaseVT* s) {
    const int16_t f = s->facing;
    for (int16_t k = int16_t((s->base.rect.right - s->base.rect.left) / 2); k > 0; k = int16_t(k - 8)) {
        const auto reach = int16_t(f * k);
        auto wallAt = [&](int16_t dh) {
            const Point c = RectCentre(s->base.rect);
            return IsSpriteWall(int16_t(c.h + dh), c.v);
        };
        if (!wallAt(reach) || wallAt(int16_t(-reach))) continue;
        while (wallAt(reach) && InBounds(s)) OffsetSprite_VT(*s, int16_t(-f), 0);
        return true;
    }
    return false;
}

bool IsCeiling(int16_t h, int16_t v) {
    const uint8_t value = WallPixel(&mainLEVEL, h, v);
    return value > kSolidAbove || value == kLowCeiling;
}

// The four points either side of the centre, 3 and 11 pixels below the top.
bool HeadInCeiling(const SpriteBaseVT* s) {
    const Rect& r = s->base.rect;
    const int16_t h = RectCentre(r).h;
    for (int16_t dh : {-4, 4})
        for (int16_t dv : {3, 11})
            if (IsCeiling(int16_t(h + dh), int16_t(r.top + dv))) return true;
    return false;
}

// The splash scale (16.16) of each moving type; 0 for a type that is not
// moved.
int32_t SplashScaleOfType(int16_t type) {
    switch (type) {
        case 2:  // pests
        case 3:  // items
        case 6:  // crows
            return 0x5555;
        case 4:  // weapons
        case 7:  // hopping buckets
            return 0x8000;
        default:
            return 0;
    }
}

}  // namespace

bool MoveSprite_H(SpriteBaseVT* s, uint8_t offScreenOff) {
    auto n = int16_t(s->speedH);
    if (n > 0) {
        const auto d = int16_t(s->base.rect.right - s->oldRect.right);
        OffsetSprite_VT(*s, int16_t(-d), 0);
        n = int16_t(n + d);
    }
    if (n < 0) {
        const auto d = int16_t(s->base.rect.left - s->oldRect.left);
        OffsetSprite_VT(*s, int16_t(-d), 0);
        n = int16_t(n + d);
    }
    while (n != 0) {
        OffsetSprite_VT(*s, TakeSubStep(&n), 0);
        if (offScreenOff) SwitchOffOutsideAction(s);
        if (StopAtFacedWall(s)) return true;
    }
    return false;
}

bool MoveSprite_V(SpriteBaseVT* s, uint8_t bounceUp, uint8_t offScreenOff) {
    const uint8_t noFloorRising = movePARAMS.noFloorRising;
    movePARAMS.Reset();
    const int32_t scale = SplashScaleOfType(s->type);
    if (scale == 0) return false;

    auto e = int16_t(s->speedV);
    if (e > 0) {
        const auto d = int16_t(s->base.rect.bottom - s->oldRect.bottom);
        OffsetSprite_VT(*s, 0, int16_t(-d));
        e = int16_t(e + d);
    }
    while (e != 0) {
        OffsetSprite_VT(*s, 0, TakeSubStep(&e));
        if (bounceUp && s->speedV < 0 && HeadInCeiling(s)) {
            while (HeadInCeiling(s) && InBounds(s)) OffsetSprite(*s, 0, 1);
            s->speedV = -s->speedV;
            return false;
        }
        if ((s->speedV > 0 || !noFloorRising) && CheckFloors(s, 0, 0, true)) {
            while (CheckFloors(s, 0, -1, false) && InBounds(s)) OffsetSprite_VT(*s, 0, -1);
            return true;
        }
        if (offScreenOff) SwitchOffOutsideAction(s);
        if (CheckWaterSplash_Self(s, 0, scale, 0, 1)) return false;
        if (CheckGraveDirt_Self(s, scale)) return false;
    }
    return false;
}
