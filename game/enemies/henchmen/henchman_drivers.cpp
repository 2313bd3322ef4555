/*
 * Hands the active henchmen to the routines of their kinds, in a move pass and an animation pass.
 * Both passes name the current henchman through the global henchNum, which routines such as
 * Henchmen_FightMove() read back by CurrentHench(), so those must run inside these loops or after
 * henchNum is set. Throwers are sorted once more by action, because a brewery henchman goes over
 * from throwing to fighting.
 */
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
    if (henchman::Kind(hench) == kBreweryHench) Henchmen_FightMove();
}

void AnimateThrower(Henchman& hench) {
    const int16_t a = hench.base.action;
    // The range test needs the b_hench fight actions, from grab to fall, to keep consecutive
    // numbers.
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
        // Runs down for every kind before the dispatch and stops at 0, the value AnimateStanding()
        // waits for.
        if (henchman::CountJ(hench) != 0) henchman::CountJ(hench)--;  // the throw cooldown
        if (henchman::Kind(hench) == kWhipHench)
            MoveWhipHench();
        else if (henchman::Kind(hench) == kShovelHench)
            MoveShovelHenchmen();
        else if (Thrower(henchman::Kind(hench)))
            MoveRockHenchmen();
    }
}

void AnimateHenchmen() {
    for (henchNum = int8_t(HENCH.Size() - 1); henchNum >= 0; henchNum--) {
        Henchman& hench = CurrentHench();
        if (!hench.base.on || henchman::Kind(hench) == kWhipHench) continue;
        // A count of n holds the frame for n more ticks: with 1, this tick only brings it to 0 and
        // the next one animates.
        if (hench.base.actionCount != 0) {  // stepTime
            hench.base.actionCount--;
            continue;
        }
        if (henchman::Kind(hench) == kShovelHench)
            AnimateShovelHenchmen();
        else if (henchman::Kind(hench) == kCookHench)
            AnimateCookHenchmen();
        else if (Thrower(henchman::Kind(hench)))
            AnimateThrower(hench);
    }
}
