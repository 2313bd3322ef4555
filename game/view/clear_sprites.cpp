#include "game/view/clear_sprites.h"

#include "engine/pixels/pixmap_registry.h"
#include "game/core/globals.h"
#include "game/core/pools.h"
#include "game/core/work_pixmaps.h"
#include "game/objects/weapon_roles.h"

void ClearSprites(uint8_t keepWeapon) {
    const uint8_t markerOn = trainMARK.base.on;

    Weapon* lost = nullptr;
    if (keepWeapon) {
        for (weapNum = int8_t(WEAP.Size() - 1); weapNum >= 0; weapNum--) {
            Weapon& weapon = WEAP[uint32_t(weapNum)];
            if (weapon.base.on && weapon::LostInvoluntarily(weapon)) lost = &weapon;
        }
    }

    for (ropeNum = int8_t(ROPE.Size() - 1); ropeNum >= 0; ropeNum--) ROPE[uint32_t(ropeNum)].active = 0;
    for (FreeSprite* single : {&swingBLADE, &CATAPULT, &cataBOWL, &CHAND}) single->active = 0;
    SLAVES.shown = 0;
    for (generNum = int8_t(GENER.Size() - 1); generNum >= 0; generNum--) GENER[uint32_t(generNum)].active = 0;
    for (curSPRITE = firstSPRITE; curSPRITE; curSPRITE = curSPRITE->nextSprite) curSPRITE->base.on = 0;
    // No throw goes on once every sprite is off: a rock slot reserved for a
    // throw, or a rock in flight still linked to its thrower, is free again
    // (a throw only takes a slot without a master).
    for (fireNum = int8_t(FIRE.Size() - 1); fireNum >= 0; fireNum--) FIRE[uint32_t(fireNum)].attached = nullptr;
    for (sparkNum = int16_t(SPARK.Size() - 1); sparkNum >= 0; sparkNum--) SPARK[uint32_t(sparkNum)].active = 0;
    for (PixMapHandle sheet : bossPMAP) {
        if (sheet) SetPixMapInUse(sheet, 0);  // not made yet: nothing to release
    }
    freeCHOP.active = 0;

    if (lost) lost->base.on = 1;
    trainMARK.base.on = markerOn;
}
