/*
 * Moves the hero's weapon and pocket actions on by one animation step for each call of
 * HeroSteps_Weapon, which picks the function by his current action. Several of these actions run
 * forward with animDir 1, do their work at a turning point, and run back with -1 until a last call
 * enters the next action. The hero's link to his weapon, weaponInHand and the takeOut request in
 * heroFILE must change together as weapons are stored, drawn or hung up. The pocket steps also use
 * prevAction to tell whether an orb is to come out.
 */
#include "game/hero/weapon_steps.h"

#include <algorithm>

#include "engine/core/errors.h"
#include "engine/levels/level.h"
#include "engine/math/geometry.h"
#include "engine/sprites/sprite_alignment.h"
#include "game/core/action_numbers.h"
#include "game/core/effect_spawning.h"
#include "game/core/game_state.h"
#include "game/core/globals.h"
#include "game/core/pools.h"
#include "game/core/sound_channels.h"
#include "game/core/sound_objects.h"
#include "game/core/sprite_moves.h"
#include "game/enemies/wall_eyes.h"
#include "game/hero/action_entry.h"
#include "game/hero/hero_actions.h"
#include "game/hero/hero_animators.h"
#include "game/hero/hero_harm.h"
#include "game/hero/hero_roles.h"
#include "game/hero/hero_sound.h"
#include "game/hero/hero_standing.h"
#include "game/hero/hero_weapons.h"
#include "game/hero/item_step_parts.h"
#include "game/hero/orbs.h"
#include "game/hero/player_input.h"
#include "game/hero/stare_up.h"
#include "game/herofile/hero_file.h"
#include "game/objects/item_roles.h"
#include "game/objects/weapon_drop.h"
#include "game/objects/weapon_roles.h"
#include "game/screens/status_bar.h"

namespace {
Hero& H = HERO;

constexpr int8_t kFeet = 6, kHips = 7;
constexpr int16_t kHangingStep = 16, kCrossbowHangingStep = 4;
constexpr uint16_t kRackRight = 1306, kRackLeft = 1307, kRememberedRack = 1564;
constexpr int32_t kPocketOrbScale = 0x4000;
constexpr int16_t kBlastFlash = 32;

int16_t F(int n) { return int16_t(n * H.facing); }
void Move(int n) { OffsetSprite(H, F(n), 0); }
void StepKeeping(int8_t point) { AlignNextStep(&H, point, -1); }
void Unstrike() {
    if (Weapon* w = H.HasWeapon(0)) weapon::StateT(*w) = 0;  // striking
}

// The sound of a weapon going into storage or coming out: the crossbow's
// wooden one, or the metal one of the others.
void PlayStoreSound(int16_t kind, ALSound* metal) {
    HeroSound(kind == act::crossbow ? &woodClunkSND[2] : metal);
}

void StepStance() {
    H.speedH = 0;
    heroFILE.aimBack = 0;
}

void StepSwingStar() {
    // Facing right, step 1 sets a speed of -4 and steps 2 and 3 set 3, so he leans back and then
    // goes forward; the swing sounds at step 2. The call after step 3 leads into the side step.
    if (H.base.step < 3) {
        StepTo(H, int8_t(H.base.step + 1), BackEdge(H), FitV::bottom);
        H.speedH = H.base.step == 1 ? F(-4) : F(3);
        if (H.base.step == 2) PlaySound_RU3(&swingSND, NextChanRU3(), &H.base.drawRect, 255, 60, 0);
        return;
    }
    EnterAction(H, act::sidestep, 0, BackEdge(H), FitV::bottom);
    // He goes onward only if a horizontal key is held and his aim matches his facing; otherwise he
    // starts at step 1 with a backward speed.
    const bool onward = hero::InputH(H) && H.aimFacing == H.facing;  // sideStepDir
    H.base.step = onward ? 0 : 1;
    H.speedH = onward ? F(3) : F(-3);
    H.animDir = 1;
    if (Weapon* w = H.HasWeapon(0)) {
        w->base.step = 1;
        weapon::StateT(*w) = 0;  // striking
    }
}

void StepSideStep() {
    // With no horizontal key held he returns to the stance through a turn played backward. The
    // speed is cleared first, and only then set to -4 times his facing if aimBack is set.
    if (!hero::InputH(H)) {
        EnterAction(H, act::turnback, 0, FrontEdge(H), FitV::bottom);
        H.speedH = 0;
        H.animDir = -1;
        H.base.nextAction = act::mstarStance;
        Unstrike();
        if (heroFILE.aimBack) H.speedH = F(-4);
        return;
    }
    // The frames run 0, 1, 2, 1, 0 and round again, with animDir turning at step 2 and on the way
    // into step 0. Since the speed is cleared below, the next change of frame waits until a speed
    // has been set again.
    if (H.speedH != 0) {
        int8_t step = H.base.step;
        if (H.animDir == -1) {
            H.animDir = 1;
            step--;
        } else if (H.animDir == 1) {
            if (step < 2) {
                step++;
            } else {
                H.animDir = -1;
                step--;
            }
        }
        StepTo(H, std::max<int8_t>(step, 0), 0, FitV::bottom);
    }
    H.speedH = 0;
    Unstrike();
}

void StepWeaponSwing() {
    if (H.animDir == 1) {
        if (H.base.step >= 4) return;
        StepKeeping(kHips);
        if (H.base.step == 4) {
            H.base.actionCount = 1;  // stepDelay
            H.animDir = -1;
        }
        return;
    }
    if (H.animDir != -1) return;
    if (H.base.step > 0) {
        StepKeeping(kHips);
        // The step back has just moved the hero's frame, so the weapon is put back on his point 0.
        if (Weapon* w = H.HasWeapon(0)) AlignSprite(&w->base, 0, &H.base, 0);
        return;
    }
    AlignNextAction(&H, act::weapstand, 0, kHips, -1);
    HeroStand();
    heroFILE.aimBack = 0;
    // The weapon is dropped and the stare begins once the swing has run back to its end, not in
    // the middle of it.
    if (bknightDEFEAT) {
        DropWeapon(&H, 0, 0, 0);
        HeroStareUp();
    }
}

void StepBlock() {
    if (H.animDir == 1) {
        if (H.base.step == 0) {
            StepKeeping(kFeet);
        } else if (H.base.step == 1) {
            const uint8_t held = PlayerInput_Trace(heroINPUT.action, "Hero Files/HeroActions", __LINE__,
                                                   "HeroSteps_Weapon", "PlayerInput( action )");
            // The block stays at step 1 for as long as the action key is held; letting go sends
            // the frames back.
            if (!held) H.animDir = -1;
        }
        return;
    }
    if (H.animDir != -1) return;
    if (H.base.step > 0) {
        StepKeeping(kFeet);
        return;
    }
    if (H.HasWeapon(act::sword))
        AlignNextAction(&H, act::stand, 0, kHips, -1);
    else
        AlignNextAction(&H, act::weapstand, 0, kFeet, -1);
    HeroStand();
}

// The stored weapon comes out into the free weapon sprite with the highest
// index. With none free the weapon stays stored (and the request stands).
void TakeOutStoredWeapon() {
    // With no weapon stored, the status display is updated and no sprite is claimed.
    if (heroFILE.weapon <= 0) {
        StatusWeapon(0, 0);
        return;
    }
    if (!FindFreeSlot(WEAP, weapNum)) return;
    Weapon& w = WEAP[uint32_t(weapNum)];
    w.Reset();
    StartAction(w, heroFILE.weapon, 0);
    w.Activate();
    weapon::Front(w) = 1;
    H.LinkWeapon(&w);
    heroFILE.weaponInHand = 1;
    heroFILE.takeOut = 0;
    StatusWeapon(0, 0);
}

// Runs through steps 0, 1, 2, 1, 0. The held weapon leaves at the first step 1, and a requested
// one appears when the way back reaches 0; the call after that turns him to the viewer.
void StepStoreWeapon() {
    Weapon* w = H.HasWeapon(0);
    if (H.animDir == 1) {
        if (H.base.step == 0 && w) PlayStoreSound(w->base.action, &weaponSND[1]);
        StepKeeping(kFeet);
        // The status is updated while the weapon is still linked. The pointer fetched at the top
        // is what allows the sprite to be switched off here.
        if (H.base.step == 1 && w) {
            StatusWeapon(1, 0);
            w->base.on = 0;
            H.UnlinkWeapon();
            heroFILE.weaponInHand = 0;
        }
        if (H.base.step == 2) H.animDir = -1;
        return;
    }
    if (H.animDir != -1) return;
    if (H.base.step > 0) {
        if (H.base.step == 2 && heroFILE.takeOut) PlayStoreSound(heroFILE.weapon, &weaponSND[0]);
        StepKeeping(kFeet);
        if (H.base.step == 0 && heroFILE.takeOut) TakeOutStoredWeapon();
        return;
    }
    if (H.HasWeapon(act::crossbow)) HeroSound(&woodClunkSND[0]);
    AlignNextAction(&H, act::turnforw, 1, kFeet, -1);
    H.base.nextAction = act::stand;
}

// The held weapon hangs on the rack at the target cell, 8 pixels above the
// cell's centre.
void HangOnRack() {
    const int32_t cell = hero::Target(H);
    const Rect rack = mainLEVEL.GetPieceRect(cell);
    // A cell outside the map gives -1, which matches none of the rack pieces, so the weapon gets
    // no sideways shift and no remembered rack.
    const int32_t piece = cell >= 0 && cell < mainLEVEL.NumPieces() ? mainLEVEL.GetPiece(4, cell) : -1;
    EnterAction(H, act::turnback, 1, 0, FitV::bottom);
    H.base.nextAction = act::stand;
    Weapon* held = H.HasWeapon(0);
    if (!held) return;
    Weapon& w = *held;
    if (w.base.action == act::crossbow) {
        HeroSound(&woodClunkSND[1]);
        w.base.step = kCrossbowHangingStep;
        weapon::StateE(w) = 1;  // mounted
    } else {
        HeroSound(&weaphangSND);
        // A weapon with fewer frames (the morning star) hangs in its last.
        const int16_t frames = w.base.frames ? w.base.frames->FrameCount() : 0;
        // Holds the step within the frames there are: 9 frames give step 8, 17 or more give 16,
        // and a weapon without frames gives 0.
        w.base.step = int8_t(std::min<int16_t>(kHangingStep, int16_t(std::max<int16_t>(frames - 1, 0))));
    }
    // The new frame may differ in size, so the weapon is refitted before it is centred on the rack
    // and shifted.
    RefitCentred(w);
    CentreWithParts(w, CentreH(rack), int16_t(CentreV(rack) - 8));
    if (piece == kRackRight) OffsetSprite(w, 8, 0);
    if (piece == kRackLeft) OffsetSprite(w, -8, 0);
    weapon::TimerF(w) = piece == kRememberedRack ? int16_t(kRememberedRack) : int16_t(0);  // targetPiece
    w.base.flipH = w.base.flipV = 0;
    w.base.turns = 0;
    // The weapon is unlinked but its sprite stays on, unlike in StepStoreWeapon, so it remains to
    // be seen on the rack.
    H.UnlinkWeapon();
    heroFILE.weaponInHand = 0;
}

void StepGetWeapon() {
    if (H.animDir == 1) {
        if (H.base.step < 2)
            StepKeeping(kFeet);
        else
            HeroStand();
        return;
    }
    if (H.animDir != -1) return;
    // On the way back, reaching step 0 sets a delay count, and the weapon is hung up by a later
    // call that finds him already at step 0.
    if (H.base.step > 0) {
        StepKeeping(kFeet);
        if (H.base.step == 0) H.base.actionCount = 1;  // stepDelay
        return;
    }
    HangOnRack();
}

// The object in the hand goes into the pocket; false when a second orb
// blows up in it.
bool PocketObject(SpriteVT& object) {
    if (object.base.action == action::orb) {
        // The power flag records an orb already in the pocket. This case returns before the object
        // is switched off or detached, and ReachedPocket passes the false on.
        if (heroFILE.powers[HeroFile::kOrbPower]) {
            Move(2);
            HeroExplode();
            statusBAR.powerGlow = kBlastFlash;
            return false;
        }
        StatusPower(HeroFile::kOrbPower, 1);
        StoreOrb();
    }
    HeroSound(&yeahSND);
    if (object.base.action == action::armor) StatusArmor(object.base.step, 1, 0);
    object.base.on = 0;
    hero::Alive(H) = 1;
    H.takingItem = 0;   // untargeted
    // StepPocket takes an orb out when prevAction is orbget. Clearing it here keeps the orb just
    // stored from coming straight out again on the way back.
    H.base.prevAction = 0;
    H.attached = nullptr;
    EnableEyes();
    return true;
}

// The orb comes out of the pocket, a quarter of its size, into the hand.
void OrbOutOfPocket() {
    ORB.Reset();
    StatusPower(HeroFile::kOrbPower, 0);
    StartAction(ORB, action::orb, 0);
    RefitCentred(ORB);
    const Point centre = CentreOf(H.base.rect);
    // The offset runs against his facing: with his centre at 200, 150 and facing right, the orb's
    // centre goes to 190, 153. The scale is set after this, and the orb is then fitted again
    // around its centre.
    CentreWithParts(ORB, int16_t(centre.h - F(10)), int16_t(centre.v + 3));
    ORB.scale = kPocketOrbScale;
    FitScaledCentred(ORB);
    ORB.base.on = 1;
    ORB.level = 0;  // bright
    item::InFront(ORB) = 1;
    H.attached = &ORB;
    H.base.prevAction = 0;
}

void StarOutOfPocket() {
    if (!FindFreeSlot(WEAP, weapNum)) {
        ErrorDialog("No free weapon sprite!", "", 0, 1);
        return;
    }
    PlaySound_RU3(&weaponSND[1], NextChanRU3(), &H.base.drawRect, 255, 60, 0);
    HeroHoldMStar();
}

// The hand reaches the pocket.
bool ReachedPocket() {
    // An attached object goes in before any weapon is considered. A held weapon is switched off
    // and unlinked only when nothing has been asked for with takeOut.
    if (SpriteVT* object = H.attached) {
        if (!PocketObject(*object)) return false;
    } else if (Weapon* w = H.HasWeapon(0)) {
        HeroSound(&weaponSND[0]);
        if (!heroFILE.takeOut) {
            w->base.on = 0;
            H.UnlinkWeapon();
        }
    }
    Move(2);
    return true;
}

void HandOutOfPocket() {
    // An orb that is on sends him into orbget at step 14, played backward, with the orb placed 24
    // pixels above his centre. Otherwise he turns, to end in the star stance or standing,
    // depending on whether he holds a weapon.
    if (ORB.base.on) {
        EnterAction(H, act::orbget, 14, 0, FitV::bottom);
        Move(2);
        H.animDir = -1;
        hero::Alive(H) = 0;
        const Point centre = CentreOf(H.base.rect);
        ORB.posH = centre.h - F(11);
        ORB.posV = centre.v - 24;
        PlaceCarried(ORB, int16_t(ORB.posH), int16_t(ORB.posV));
        return;
    }
    EnterAction(H, act::turnforw, 1, BackEdge(H), FitV::bottom);
    H.base.nextAction = H.HasWeapon(0) ? act::mstarStance : act::stand;
    H.animDir = -1;
}

void StepPocket() {
    if (hero::ActionTimer(H) != 0) {
        hero::ActionTimer(H)--;
        return;
    }
    const int8_t step = H.base.step;
    // The hand goes 0, 1, 2, then back to 1 and 0. The pocket is reached at the first step 1 and
    // things come out at the last step 0; the call after that leaves the action.
    if (H.animDir == 1) {
        if (step < 2) {
            StepTo(H, int8_t(step + 1), 0, FitV::bottom);
            // After an explosion the pocket action is over, so the return also skips setting the
            // timer below.
            if (H.base.step == 1 && !ReachedPocket()) return;
        } else {
            H.base.step = 1;
            H.animDir = -1;
        }
    } else if (H.animDir == -1) {
        if (step > 0) {
            StepTo(H, int8_t(step - 1), 0, FitV::bottom);
            if (H.base.step == 0) {
                Move(-2);
                if (H.base.prevAction == act::orbget)
                    OrbOutOfPocket();
                else if (heroFILE.takeOut)
                    StarOutOfPocket();
            }
        } else {
            HandOutOfPocket();
        }
    }
    hero::ActionTimer(H) = 1;  // the reach moves every second step
}
}  // namespace

void HeroSteps_Weapon() {
    switch (H.base.action) {
        case act::mstarStance: StepStance(); break;
        case act::swingmstar: StepSwingStar(); break;
        case act::sidestep: StepSideStep(); break;
        case act::weapswing: StepWeaponSwing(); break;
        case act::weapblock: StepBlock(); break;
        case act::storeweap: StepStoreWeapon(); break;
        case act::getweap: StepGetWeapon(); break;
        case act::putaway: StepPocket(); break;
        default: break;
    }
}
