#include "game/enemies/henchmen/henchman_drivers.h"

#include "game/core/action_numbers.h"
#include "game/core/pools.h"
#include "game/enemies/henchmen/henchman.h"
#include "game/enemies/henchmen/cook_henchman.h"
#include "game/enemies/henchmen/henchman_fighting.h"
#include "game/enemies/henchmen/henchman_getup.h"
#include "game/enemies/henchmen/rock_thrower.h"
#include "game/enemies/henchmen/shovel_henchman.h"
#include "game/enemies/henchmen/whip_henchman.h"

namespace {
bool Thrower(int8_t kind) { return kind == kRockHench || kind == kBreweryHench; }

// The move step of the current rock thrower or brewery henchman.
void MoveRockHenchmen() {
    const Henchman& hench = CurrentHench();
    if (hench.base.action == action::henchstand) HenchCheckGrabWeapon();
    if (hench.byteJ == kBreweryHench) Henchmen_FightMove();
}

void AnimateThrower(Henchman& hench) {
    const int16_t a = hench.base.action;
    if (a >= action::b_henchgrab && a <= action::b_henchfall) return AnimateHenchmen_Fighting();
    switch (a) {
    case action::henchstand:
    case action::henchthrow: AnimateHenchmen_Throwing(); break;
    case action::henchfall: HenchFall(); break;
    // Knocked down by the morning star he gets up and throws again.
    case action::henchgetup: HenchGetUp(hench); break;
    default: break;
    }
}
}  // namespace

void MoveHenchmen() {
    for (henchNum = int8_t(HENCH.Size() - 1); henchNum >= 0; henchNum--) {
        Henchman& hench = CurrentHench();
        if (!hench.base.on) continue;
        if (hench.shortC != 0) hench.shortC--;  // countJ: the throw cooldown
        if (hench.byteJ == kWhipHench) MoveWhipHench();
        else if (hench.byteJ == kShovelHench) MoveShovelHenchmen();
        else if (Thrower(hench.byteJ)) MoveRockHenchmen();
    }
}

void AnimateHenchmen() {
    for (henchNum = int8_t(HENCH.Size() - 1); henchNum >= 0; henchNum--) {
        Henchman& hench = CurrentHench();
        if (!hench.base.on || hench.byteJ == kWhipHench) continue;
        if (hench.base.actionCount != 0) {  // stepTime
            hench.base.actionCount--;
            continue;
        }
        if (hench.byteJ == kShovelHench) AnimateShovelHenchmen();
        else if (hench.byteJ == kCookHench) AnimateCookHenchmen();
        else if (Thrower(hench.byteJ)) AnimateThrower(hench);
    }
}
