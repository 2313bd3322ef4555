#include "game/objects/weapon_drop.h"

#include "engine/core/errors.h"
#include "engine/math/geometry.h"
#include "engine/sprites/level_view.h"
#include "engine/sprites/sprite_alignment.h"
#include "game/core/action_numbers.h"
#include "game/core/effect_spawning.h"
#include "game/core/globals.h"
#include "game/core/pools.h"
#include "game/core/sprite_moves.h"
#include "game/herofile/hero_file.h"
#include "game/levels/mask_pixels.h"
#include "game/objects/floor_fitting.h"
#include "game/objects/weapon_roles.h"
#include "game/screens/status_bar.h"

namespace {
constexpr uint8_t kWall = 252;

int8_t Sign(int32_t v) { return int8_t(v > 0 ? 1 : v < 0 ? -1 : 0); }

bool Walled(int16_t h, int16_t v) { return WallPixel(&mainLEVEL, h, v) >= kWall; }

// Pushes the weapon out of a wall one pixel at a time, toward the side the
// holder came from: right for a holder facing left, left for one facing
// right. The push stops at the level's edge.
void PushOutOfWall(Weapon& w, int8_t holderFacing) {
    const Rect bounds = LevelBounds();
    Rect& r = w.base.rect;
    const auto mid = [&r] { return int16_t(r.top + (r.bottom - r.top) / 2); };
    if (holderFacing < 0) {
        while (r.right < bounds.right && (Walled(r.left, mid()) || Walled(int16_t(r.left + 8), mid())))
            OffsetSprite_VT(w, 1, 0);
    } else if (holderFacing > 0) {
        while (r.left > bounds.left && (Walled(r.right, mid()) || Walled(int16_t(r.right - 8), mid())))
            OffsetSprite_VT(w, -1, 0);
    }
}
}  // namespace

bool IsMaceGroup(int16_t weaponAction) {
    return weaponAction == action::mace || weaponAction == action::shovel || weaponAction == action::hammer ||
           weaponAction == action::sword;
}

void DropWeapon(SpriteVT* sprite, uint8_t keep, int8_t speedH, int8_t speedV) {
    if (!sprite) {
        ErrorDialog("The sprite is nil!", "DropWeapon()", 0, 1);
        return;
    }
    Weapon* w = sprite->HasWeapon(0);
    if (!w) return;
    weapon::LostInvoluntarily(*w) = 0;
    if (sprite == &HERO) {
        heroFILE.weaponInHand = 0;
        heroFILE.weaponInUse = 0;
        weapon::Front(*w) = 0;
        if (keep) weapon::LostInvoluntarily(*w) = 1;
    }
    WeaponFall(w);
    w->speedH = speedH;
    w->speedV = speedV;
    w->facing = Sign(speedH);
    w->dirV = Sign(speedV);  // the sign of the drop's vertical speed
    PushOutOfWall(*w, sprite->facing);
    sprite->UnlinkWeapon();
}

void WeaponFall(Weapon* weapon) {
    Weapon& w = *weapon;
    w.falling = 1;
    w.speedH = w.speedV = 0;
    w.onFloor = 0;
    if (IsMaceGroup(w.base.action)) {
        w.base.step = 5;
        w.base.turns = 0;
    } else if (w.base.action == action::crossbow) {
        w.base.step = 0;
        w.base.turns = 0;
        w.falling = 0;  // a loose crossbow has rules of its own
    }
    SetRectToFrame2(&w.base, w.base.CurrentFrame(), 0, 0);
}

void WeaponOnFloor(Weapon* weapon) {
    Weapon& w = *weapon;
    w.speedV = 0;
    w.onFloor = 1;
    w.count0 = 0;  // the landing sound's channel
    w.base.step = w.base.action == action::sword ? 1 : 9;
    // Lying down from a half or three-quarter turn shows the other side.
    if (w.base.turns > 1) w.base.flipH = w.base.flipH ? 0 : 1;
    w.base.turns = 0;
    SetRectToFrame2(&w.base, w.base.CurrentFrame(), 0, -1);
    OffsetSprite_VT(w, 0, -8);
    AdjustSpriteToFloor(&w, 0, 0);
}

void ResetWeapon() {
    Weapon& w = WEAP[uint32_t(weapNum)];
    w.base.flipH = w.base.flipV = w.base.turns = 0;
    w.falling = w.onFloor = 0;
    w.count0 = 0;
    weapon::TimerF(w) = 0;  // no longer hung on a rack
}

void DropStoredWeapon() {
    const int16_t stored = heroFILE.weapon;
    if (stored == 0) return;
    StatusWeapon(0, 0);
    statPOW.base.on = 0;  // no icon flies out of the slot
    if (!FindFreeSlot(WEAP, weapNum)) return;
    Weapon& w = WEAP[uint32_t(weapNum)];
    w.Reset();
    w.falling = 1;
    int8_t step = 0;
    if (stored == action::mstar) step = 1;
    if (IsMaceGroup(stored)) step = 5;
    StartAction(w, stored, step);
    if (stored == action::crossbow) {
        w.base.turns = 0;
        w.falling = 0;
    }
    const Point centre = CentreOf(HERO.realRect);
    CentreWithParts(w, centre.h, centre.v);
    w.Activate();
    if (stored == action::mstar) OffsetSprite_VT(w, 0, -4);
}
