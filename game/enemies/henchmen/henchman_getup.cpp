/*
 * Steps a knocked-down henchman through his rising frames, carrying a held whip along, and then
 * hands him back to the standing action.
 */
#include "game/enemies/henchmen/henchman_getup.h"

#include "engine/sprites/sprite_alignment.h"
#include "game/core/action_numbers.h"
#include "game/core/effect_spawning.h"
#include "game/enemies/henchmen/henchman.h"

namespace {
constexpr int8_t kLastGetUpStep = 4, kWhipAlignStep = 5;
constexpr int16_t kRestAfterGettingUp = 30;
constexpr int16_t kWhipPoint = 0, kHandPoint = 4;
}  // namespace

void HenchGetUp(Henchman& hench) {
    Weapon* whip = hench.HasWeapon(action::whip);
    if (hench.base.step <= kLastGetUpStep) {
        hench.base.step++;
        hench.base.actionCount = 1;  // stepTime
        HenchRefit(hench);
        // The whip starts to rise at his step 3. It is aligned to his hand on its own step 5 and
        // on other steps is refitted by its own facing.
        if (hench.base.step > 2 && whip) {
            whip->base.step++;
            if (whip->base.step == kWhipAlignStep) AlignSprite(&whip->base, kWhipPoint, &hench.base, kHandPoint);
            else HenchRefitByFacing(*whip, whip->facing);
        }
        return;
    }
    hench.health = 100;
    StartAction(hench, action::henchstand);
    HenchRefit(hench);
    hench.base.actionCount = kRestAfterGettingUp;  // stepTime
    if (!whip) return;
    whip->base.step = 0;
    // KillWhipHench() gave the whip his own flip; standing, it is mirrored against him.
    whip->base.flipH = int16_t(!hench.base.flipH);
    AlignSprite(&whip->base, kWhipPoint, &hench.base, kHandPoint);
}
