/*
 * Advances the hero's item handling by one animation step per call, picked by his current action.
 * The pick-ups and the bomb share one scheme: animDir 1 plays the frames forward, the item, weapon
 * or bomb is dealt with at the turning step, and animDir -1 leads back to standing or ducking.
 * Whoever starts the action must set animDir to 1 and step to 0, as HeroPickup and HeroPlaceBomb
 * do.
 */
#include "game/hero/item_steps.h"

#include "engine/sprites/sprite_alignment.h"
#include "game/core/action_numbers.h"
#include "game/core/effect_spawning.h"
#include "game/core/globals.h"
#include "game/core/sound_objects.h"
#include "game/core/sprite_moves.h"
#include "game/hero/action_entry.h"
#include "game/hero/hero_actions.h"
#include "game/hero/hero_animators.h"
#include "game/hero/hero_items.h"
#include "game/hero/hero_roles.h"
#include "game/hero/hero_sound.h"
#include "game/hero/hero_standing.h"
#include "game/hero/item_step_parts.h"
#include "game/herofile/hero_file.h"
#include "game/objects/bomb_laying.h"
#include "game/objects/weapon_roles.h"

namespace {
Hero& H = HERO;

constexpr int16_t kMace = 322, kShovel = 323, kHammer = 327;
// The pick-up borrows the bomb's kneel.
constexpr int16_t kPickupMode = 176;
constexpr int8_t kFeet = 6;

void Move(int16_t dh) { OffsetSprite(H, dh, 0); }
void TakeTheItem() { GetItem(int8_t(hero::ActionCount(H))); }  // the item

bool IsSwung(int16_t kind) { return kind == kMace || kind == kShovel || kind == kHammer || kind == act::sword; }

// The hero rises from the pick-up holding the weapon he lifted.
void LiftWeapon(Weapon& w) {
    w.falling = 0;
    w.onFloor = 0;
    weapon::Front(w) = 1;
    w.lift = nullptr;
    heroFILE.weaponInHand = 1;
    const int16_t kind = w.base.action;
    if (kind == action::mstarfloor)
        HeroSound(&weaponSND[1]);
    else if (kind == act::crossbow)
        HeroSound(&woodClunkSND[0]);
    else if (IsSwung(kind))
        HeroSound(&weapgetSND);
    else
        return;
    // Only the kinds tested above get here. For another kind the hero stays in the pick-up, whose
    // animDir is already -1, so StepPickup plays it back to standing.
    AlignNextAction(&H, act::weapduck, 1, kFeet, -1);
    if (kind == action::mstarfloor) {
        StartAction(w, act::mstar, 1);
        return;
    }
    FitToFrame(H, 0, FitV::bottom);
    H.base.actionCount = 1;  // stepDelay
}

void StepPickup() {
    const int8_t step = H.base.step;
    if (H.animDir == 1) {
        if (step == 0) {
            AlignNextStep(&H, kFeet, -1);
        } else if (step == 1) {
            H.animDir = -1;
            if (Weapon* w = H.HasWeapon(0))
                LiftWeapon(*w);
            else
                TakeTheItem();
        }
        return;
    }
    if (H.animDir != -1) return;
    // The weapon is aligned after the hero's step changes, so that it follows the new frame.
    if (step > 0) {
        AlignNextStep(&H, kFeet, -1);
        Weapon* w = H.HasWeapon(0);
        if (w && IsSwung(w->base.action)) {
            w->base.step = 15;
            AlignSprite(&w->base, 0, &H.base, 0);
        }
        return;
    }
    HeroStand();
    // Takes back the 2 pixels HeroPickup moved him forward; without this each standing pick-up
    // would shift him.
    Move(int16_t(-2 * H.facing));
}

// Ducked again, free to rise.
void BackToDuck() {
    EnterAction(H, act::duck, 2, BackEdge(H), FitV::bottom);
    H.animDir = 1;
    hero::CanRise(H) = 1;
}

// Runs in three moves: step 0 to 1 with the item taken, 1 back to 0, then the duck. Unlike
// StepPickup it doesn't look at a held weapon.
void StepDuckPickup() {
    const int8_t step = H.base.step;
    if (H.animDir == 1) {
        if (step != 0) return;
        StepTo(H, 1, BackEdge(H), FitV::bottom);
        H.animDir = -1;
        H.base.actionCount = 1;  // stepDelay
        TakeTheItem();
    } else if (H.animDir == -1) {
        if (step > 0)
            StepTo(H, int8_t(step - 1), BackEdge(H), FitV::bottom);
        else
            BackToDuck();
    }
}

void StepPlaceBomb() {
    const int8_t step = H.base.step;
    if (H.animDir == 1) {
        if (step == 5) {
            PlaceBomb();
            StepTo(H, 0, BackEdge(H), FitV::bottom);
            H.animDir = -1;
        } else if (step < 5) {
            StepTo(H, int8_t(step + 1), BackEdge(H), FitV::bottom);
            // A borrowed kneel turns round at step 1, so it never reaches step 5, where a bomb is
            // laid. HeroPlaceBomb sets the mode to 0, which lets a real bomb go on to 5.
            if (hero::ActionMode(H) == kPickupMode && H.base.step == 1) {
                H.animDir = -1;
                TakeTheItem();
                H.base.actionCount = 1;  // stepDelay
            }
        }
        return;
    }
    if (H.animDir != -1) return;
    // A pick-up goes from 1 to 0 before ducking; after a bomb the step is already 0, so the duck
    // follows directly.
    if (hero::ActionMode(H) == kPickupMode && step > 0)
        StepTo(H, int8_t(step - 1), BackEdge(H), FitV::bottom);
    else
        BackToDuck();
}
}  // namespace

void HeroSteps_Items() {
    switch (H.base.action) {
        case act::pickup: StepPickup(); break;
        case act::duckpickup: StepDuckPickup(); break;
        case act::placebomb: StepPlaceBomb(); break;
        case act::reach: StepReach(); break;
        case act::orbget: StepLift(); break;
        default: break;
    }
}
