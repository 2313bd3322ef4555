/*
 * Runs the cook's throw as a loop over two actions. Standing at step 0 he turns, takes a knife and
 * moves to step 1, then enters the throw, whose steps 0 to 5 play forward while StateT is 1. Step
 * 5 clears it, and steps 2, 1 and 0 lead back to standing, where he rests. AnimateCookHenchmen
 * picks the handler by action for the henchman under henchNum.
 */
#include "game/enemies/henchmen/cook_henchman.h"

#include "engine/math/geometry.h"
#include "engine/sprites/sprite_alignment.h"
#include "game/core/action_numbers.h"
#include "game/core/effect_spawning.h"
#include "game/core/globals.h"
#include "game/core/pools.h"
#include "game/core/sound_channels.h"
#include "game/core/sound_layer.h"
#include "game/core/sound_objects.h"
#include "game/core/sprite_moves.h"
#include "game/enemies/henchmen/henchman.h"
#include "game/objects/weapon_roles.h"

namespace {
constexpr int16_t kHandPoint = 4, kFootPoint = 6, kBodyPoint = 1;
constexpr int16_t kRest = 30;
constexpr int16_t kKnifeSpeed = 16, kKnifeDrop = 8;
constexpr int16_t kKnifeTurned = 3;

// The knife still in his hand, not yet thrown.
Weapon* KnifeInHand(Henchman& hench) {
    // Null also covers a throw without a knife, so the callers carry on when the weapon pool was
    // full.
    Weapon* knife = hench.weapon;
    return knife && weapon::StateT(*knife) == 0 ? knife : nullptr;  // not flying
}

void AlignKnife(Henchman& hench) {
    if (Weapon* knife = KnifeInHand(hench)) AlignSprite(&knife->base, 0, &hench.base, kHandPoint);
}

void NextFrame(Henchman& hench) { AlignNextStep(&hench, kFootPoint, int16_t(hench.base.step + 1)); }

// A knife made in the first free slot of the weapon pool; none when full.
void MakeKnife(Henchman& hench) {
    // The search runs on weapNum itself, leaving it on the knife, or at -1 when no slot is free;
    // he then goes through the throw empty-handed.
    for (weapNum = int8_t(WEAP.Size() - 1); weapNum >= 0; weapNum--)
        if (!WEAP[uint32_t(weapNum)].base.on) break;
    if (weapNum < 0) return;
    Weapon& knife = WEAP[uint32_t(weapNum)];
    knife.Reset();
    StartAction(knife, action::knife);
    knife.Activate();
    CentreWithParts(knife, CentreH(hench.base.rect), CentreV(hench.base.rect));
    weapon::Front(knife) = 1;  // drawn in front of him
    hench.LinkWeapon(&knife);
    knife.base.step = 1;
    knife.base.flipH = hench.base.flipH;
    knife.base.turns = 0;
    weapon::StateT(knife) = 0;  // in hand
    weapon::Bounced(knife) = 0;
    AlignKnife(hench);
}

void Stand(Henchman& hench) {
    if (hench.base.step == 0) {
        // The side is chosen once per throw and holds until he stands at step 0 again; equal
        // centres turn him left.
        const bool right = CentreH(hench.realRect) < CentreH(mainLEVEL.viewRect);
        hench.facing = int8_t(right ? 1 : -1);
        hench.base.flipH = int16_t(right ? 0 : 1);
        henchman::StateT(hench) = 1;  // a throw under way
        NextFrame(hench);
        hench.base.actionCount = 1;
        return MakeKnife(hench);
    }
    // StateT tells the two visits to step 1 apart: 1 on the way to the throw, 0 on the way back.
    if (henchman::StateT(hench)) {
        AlignNextAction(&hench, action::b_henchthrow, 0, kBodyPoint, kBodyPoint);
        hench.base.actionCount = 1;
    } else {  // a throw has just ended
        AlignNextStep(&hench, kFootPoint, 0);
        hench.base.actionCount = kRest;
        henchman::StateT(hench) = 1;
    }
    AlignKnife(hench);
}

void Release(Henchman& hench) {
    Weapon* knife = KnifeInHand(hench);
    if (!knife) return;
    OffsetSprite(*knife, 0, kKnifeDrop);
    weapon::StateT(*knife) = 1;  // flying: the loose weapons' mover flies it
    knife->speedH = kKnifeSpeed * hench.facing;
    knife->speedV = 0;
    // Unlinked so that later alignment cannot pull the flying knife back to his hand.
    hench.UnlinkWeapon();
}

void Throw(Henchman& hench) {
    const bool forward = henchman::StateT(hench) != 0;
    switch (hench.base.step) {
    case 0:
        if (forward) {
            NextFrame(hench);
            hench.base.actionCount = 1;
        } else {
            // He enters standing at step 1, not 0, so that Stand gives him his rest before a new
            // knife is made.
            AlignNextAction(&hench, action::henchstand, 1, kBodyPoint, kBodyPoint);
        }
        return AlignKnife(hench);
    case 1:
        if (!forward) {
            AlignNextStep(&hench, kFootPoint, 0);
            hench.base.actionCount = 1;
            return;
        }
        NextFrame(hench);
        if (Weapon* knife = KnifeInHand(hench)) knife->base.turns = kKnifeTurned;
        hench.base.actionCount = 1;
        return AlignKnife(hench);
    case 2:
        if (!forward) {
            AlignNextStep(&hench, kFootPoint, 1);
            return;
        }
        NextFrame(hench);
        hench.base.actionCount = 1;
        if (Weapon* knife = KnifeInHand(hench)) knife->base.step = 0;
        return AlignKnife(hench);
    case 3:
        hench.baseLong = NextChanRU3();
        PlaySound_RU3(&whipSND[0], hench.baseLong, &hench.base.drawRect, 255, 60, 0);
        NextFrame(hench);
        hench.base.actionCount = 1;
        if (Weapon* knife = KnifeInHand(hench)) knife->base.step = 1, knife->base.turns = 0;
        return AlignKnife(hench);
    case 4:
        // The frame advances without realigning the knife, which therefore leaves from its place
        // at the previous frame, 8 pixels lower.
        NextFrame(hench);
        Release(hench);
        hench.base.actionCount = 1;
        return;
    case 5:
        // Goes back to step 2, past 4 and 3, so the return neither plays the sound nor releases
        // again.
        AlignNextStep(&hench, kFootPoint, 2);
        hench.base.actionCount = 1;
        henchman::StateT(hench) = 0;
        return;
    default: return;
    }
}
}  // namespace

void AnimateCookHenchmen() {
    Henchman& hench = CurrentHench();
    switch (hench.base.action) {
    // HenchFall does its own refitting, and SetSpriteReal below is skipped.
    case action::b_henchfall: return HenchFall();
    case action::henchstand: Stand(hench); break;
    case action::b_henchthrow: Throw(hench); break;
    default: return;
    }
    SetSpriteReal(&hench, 0);
}
