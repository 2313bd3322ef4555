#include "game/objects/weapon_drop.h"

#include "engine/math/geometry.h"
#include "game/core/effect_spawning.h"
#include "game/core/globals.h"
#include "game/core/pools.h"
#include "game/herofile/hero_file.h"
#include "game/screens/status_bar.h"

namespace {
void LieLoose(Weapon& w) {
    w.falling = 0;
    w.onFloor = 1;
}
}  // namespace

void DropWeapon(SpriteVT& holder, uint8_t, int16_t, int16_t) {
    Weapon* w = holder.HasWeapon(0);
    if (!w) return;
    if (&holder == &HERO) {
        heroFILE.weaponInHand = 0;
        heroFILE.weaponInUse = 0;
        w->weapByte3 = 0;  // drawFront
    }
    holder.UnlinkWeapon();
    LieLoose(*w);
    StandOnFrame(*w, CentreH(holder.base.rect), holder.base.rect.bottom);
}

void DropStoredWeapon() {
    if (heroFILE.weapon == 0 || !FindFreeSlot(WEAP, weapNum)) return;
    Weapon& w = WEAP[uint32_t(weapNum)];
    w.Reset();
    StartAction(w, heroFILE.weapon, 0);
    const Point centre = CentreOf(HERO.base.rect);
    CentreOnFrame(w, centre.h, centre.v);
    w.Activate();
    LieLoose(w);
    StatusWeapon(0, 0);
}

void WeaponOnFloor(Weapon*) {}

void WeaponFall(Weapon* weapon) {
    weapon->falling = 1;
    weapon->onFloor = 0;
    weapon->speedH = weapon->speedV = 0;
}
