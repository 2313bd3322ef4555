#include "game/hero/aiming.h"

#include <algorithm>

#include "engine/math/geometry.h"
#include "engine/sprites/sprite_alignment.h"
#include "game/core/action_numbers.h"
#include "game/core/effect_spawning.h"
#include "game/core/frame_registry.h"
#include "game/core/game_records.h"
#include "game/core/game_state.h"
#include "game/core/game_time.h"
#include "game/core/globals.h"
#include "game/core/level_extra.h"
#include "game/core/pools.h"
#include "game/core/sound_channels.h"
#include "game/core/sound_layer.h"
#include "game/core/sound_objects.h"
#include "game/core/sprite_moves.h"
#include "game/hero/action_entry.h"
#include "game/hero/hero_actions.h"
#include "game/hero/hero_input.h"
#include "game/hero/hero_roles.h"
#include "game/hero/hero_standing.h"
#include "game/hero/hero_weapons.h"
#include "game/hero/player_input.h"
#include "game/herofile/hero_file.h"
#include "game/objects/weapon_drop.h"
#include "game/objects/weapon_roles.h"
#include "game/screens/help_system.h"

// The hero's aiming fields by their roles: aimHold -> aimDelay; aimY ->
// aimV; aimShown -> aimPrevV; aimStep -> aimPower; sideStepDir ->
// aimFacing; chopperTimer -> chopperDelay; inWater -> heroSunk. A weapon's
// striking flag and actionTimer are its roles stateT and timerB; a ball's
// glow colour -> color16.
namespace {

Hero& H = HERO;

constexpr int8_t kFullCharge = 10;
constexpr int16_t kArmHold = 30, kAimRows = 30, kLastAimFrame = 15;
constexpr uint16_t kFireballGlow = 0x76A1, kStoneballGlow = 0x5345;
constexpr int8_t kFireballPower = 1, kStoneballPower = 2;
constexpr int32_t kBoltSpeed = 20;
constexpr int16_t kBoltDelay = 10, kBoltBehindWeapon = 16, kSwingStepBack = 9;
constexpr uint8_t kTrainingSwingStage = 19;

SpritePart& Arm() { return H.parts[0]; }

// The arm shows frame `step` of `action`, aligned on the hero.
void ArmShows(int16_t action, int8_t step) {
    SpritePart& arm = Arm();
    arm.prevAction = arm.action;
    arm.SetFrame(frameLIST[action]);
    arm.action = action;
    arm.step = step;
    arm.actionCount = 0;
    arm.partFlag = 0;
    AlignPart(&arm, 0, &H.base, 0);
}

bool HasPower(int8_t power) { return heroFILE.powers[power] != 0; }

// The projectile in hand becomes a fireball or a stoneball: alight, in the
// hand, glowing.
void MakeBall(SpriteVT& ball, int16_t action, uint16_t glow) {
    StartAction(ball, action);
    HeroAlignRock();
    hero::Held(ball) = 1;
    ball.color16 = glow;
    ball.SpriteBaseVT::Activate();
    ball.base.flipH = H.base.flipH;
}

// While shoot is held a projectile waits in the hand: a rock, a fireball at
// once with the fireball power, a stoneball at full charge with the
// stoneball power ("Airborne" allows rocks only).
void ReadyProjectile() {
    if (!H.attached) {
        SpriteVT& slot = ROCK[uint32_t(rockNum)];
        slot.Reset();
        H.attached = &slot;  // master
    }
    SpriteVT& held = *H.attached;
    const bool powers = (HasPower(kFireballPower) || HasPower(kStoneballPower)) && !levelEXTRA.airborne;
    bool readied = false;
    if (powers && heroFILE.aimSteps == kFullCharge) {
        readied = true;
        if (HasPower(kStoneballPower) && held.base.action != action::stoneball) {
            PlaySound_RU3(&chargeSND, heroCHAN, &H.base.drawRect, 255, 60, 0);
            MakeBall(held, action::stoneball, kStoneballGlow);
        }
    } else if (powers && heroFILE.aimSteps < kFullCharge && HasPower(kFireballPower) &&
               held.base.action != action::fireball) {
        readied = true;
        MakeBall(held, action::fireball, kFireballGlow);
    }
    if (!readied && (!HasPower(kFireballPower) || levelEXTRA.airborne)) {
        StartAction(held, action::rock);
        hero::Held(held) = 1;  // held, not yet in play
    }
}

// The arm follows the aim while it moves or shoot is held, and is lowered
// 30 steps after the last of that.
void AimArm(bool armFree) {
    if (armFree && (H.aimV != H.aimPrevV || hero::ShootHeld(H))) {
        H.aimDelay = kArmHold;
        H.aimPower = int8_t(std::clamp(H.aimV / kAimRows, 0, int(kLastAimFrame)));
        if (!H.chopperDelay) hero::HeadPose(H) = int8_t(H.aimPower <= 6 ? 0 : H.aimPower <= 10 ? 1 : 2);
        if (IsAction(Arm().action, {act::armstill, act::armaim, act::armlever})) ArmShows(act::armaim, H.aimPower);
        H.aimPrevV = H.aimV;
        return;
    }
    if (H.aimDelay == 0 || --H.aimDelay != 0) return;
    if (H.base.action == act::stand)
        HeroStand();
    else
        ArmShows(act::armlever, int8_t(H.base.action == act::chopfly || CHOP.chop1 ? 1 : 0));  // fullPower
    if (hero::HeadPose(H) <= 2) hero::HeadPose(H) = 1;
}

void Throw() {
    if (H.attached) H.attached->SpriteBaseVT::Activate();
    heroFILE.throwing = 1;
    ArmShows(act::throwempty, 0);
    if (H.attached && (H.attached->base.action == action::fireball || H.attached->base.action == action::stoneball))
        HeroAlignRock();
    hero::ShootUsed(H) = 1;
}

bool BoltInFlight() {
    for (uint32_t i = 0; i < ROCK.Size(); i++) {
        const SpriteVT& s = ROCK[i];
        if (s.base.on && (s.base.action == action::arrow || s.base.action == action::arrowstick)) return true;
    }
    return false;
}

// The hero stops where he is to fire or swing.
void StopToUse() {
    if (IsAction(H.base.action, {act::weaprun, act::run})) HeroStand();
    HeroAlignWeapon();
    H.speedH = 0;
    hero::InputH(H) = 0;
}

void FireCrossbow(const Weapon& crossbow) {
    if (BoltInFlight()) return;
    int8_t slot = -1;
    for (int8_t i = int8_t(ROCK.Size() - 1); i >= 0 && slot < 0; i--)
        if (!ROCK[uint32_t(i)].base.on) slot = i;
    if (slot < 0) return;
    StopToUse();
    PlaySound_RU3(&arrowSND, NextChanRU3(), const_cast<Rect*>(&crossbow.base.drawRect), 255, 60, 0);
    SpriteVT& bolt = ROCK[uint32_t(slot)];
    bolt.Reset();
    StartAction(bolt, action::arrow);
    CentreOnFrame(bolt, int16_t(CentreH(crossbow.base.rect) - kBoltBehindWeapon * H.facing), crossbow.base.rect.top);
    bolt.facing = H.facing;
    bolt.base.flipH = H.base.flipH;
    bolt.speedH = kBoltSpeed * H.facing;
    hero::ActionTimer(bolt) = kBoltDelay;
    bolt.Activate();
}

void SwingWeapon(Weapon& weapon) {
    StopToUse();
    if (H.base.action == act::stand) OffsetSprite(H, int16_t(-kSwingStepBack * H.facing), 0);
    AlignNextAction(&H, act::weapswing, 0, 6, -1);
    weapon.base.step = 3;
    AlignSprite(&weapon.base, 0, &H.base, 4);
    weapon.base.flipH = weapon.base.flipH ? 0 : 1;
    heroFILE.aimBack = 1;
    H.base.actionCount = 0;
    H.animDir = 1;
    CountLessonMove(kTrainingSwingStage, helpSYST.controls.swingDone);
}

// The morning star swings round to the front: its blow strikes 48 x 32
// pixels right of the hero's centre whichever way he faces.
void SwingMorningStar(Weapon& star) {
    EnterAction(H, act::swingmstar, 0, BackEdge(H), FitV::bottom);
    H.animDir = 1;
    if (!hero::InputH(H))
        H.speedH = 4 * H.facing;
    else if (H.aimFacing != H.facing)
        H.speedH = 2 * H.facing;
    Rect& blow = star.realRect;
    blow.top = int16_t(H.base.rect.top - 16);
    blow.left = int16_t(CentreH(H.base.rect) + 8);
    blow.bottom = int16_t(blow.top + 32);
    blow.right = int16_t(blow.left + 48);
    weapon::StateT(star) = 1;  // striking
    weapon::TimerB(star) = 0;  // actionTimer
    heroFILE.aimBack = 1;
}

bool LaysBombs() {
    return (H.base.action == act::duck && H.base.step == 2) || H.base.action == act::crawl ||
           (H.base.action == act::chopfly && duckKey && CHOP.chop3);  // engineOn
}

// What a fresh press of shoot does besides throwing.
void Press() {
    const TrainingControls& c = helpSYST.controls;
    // Up is read through the replay layer, so that a played game switches
    // where the recorded one did.
    if (c.canDrawWeapon && (PlayerInput(up) || upKey)) ToggleWeapon();
    if (c.canBomb && heroFILE.heroInfo.bombs > 0 && FreeBomb() != -1 && LaysBombs()) HeroPlaceBomb();
    Weapon* weapon = H.HasWeapon(0);
    const int16_t a = H.base.action;
    if (!heroFILE.aimBack && weapon &&
        (IsAction(a, {act::weapstand, act::weaprun, act::stand, act::run}) ||
         (a == act::weapblock && H.base.step == 0 && H.animDir == -1))) {
        if (weapon->base.action == act::crossbow)
            FireCrossbow(*weapon);
        else
            SwingWeapon(*weapon);
    }
    weapon = H.HasWeapon(0);
    if (!heroFILE.aimBack && weapon && IsAction(H.base.action, {act::mstarStance, act::sidestep, act::turnback}))
        SwingMorningStar(*weapon);
    hero::ShootUsed(H) = 1;
}

}  // namespace

void HeroAimMouse() {
    const int8_t prevShoot = hero::ShootHeld(H);
    bool canThrow = FreeRock() != -1;
    const bool hasRocks = heroFILE.heroInfo.rocks > 0;
    bool armFree = true;
    const bool weaponHeld = H.HasWeapon(0) != nullptr;
    if (inputsLOCK) return;
    if (H.heroSunk || (H.chopperWorn && !CHOP.chop3)) {  // in deep water, or the pack's engine off
        H.aimDelay = 1;
        armFree = false;
    }
    if (!IsAction(H.base.action, {act::stand, act::chopfly, act::chopland})) {
        canThrow = false;
        heroFILE.aimSteps = 0;
    }
    hero::ShootHeld(H) = int8_t(PlayerInput(shoot));
    if (hero::ShootHeld(H) && canThrow) {
        if (heroFILE.aimSteps < kFullCharge && heroFILE.aimSteps != -1) heroFILE.aimSteps++;
    } else {
        heroFILE.aimSteps = 0;
    }
    if (!weaponHeld && hero::ShootHeld(H) && canThrow && hasRocks) ReadyProjectile();
    if (!weaponHeld) {
        if (canThrow || heroFILE.throwing)
            AimArm(armFree);
        else
            H.aimDelay = 0;
    }
    if (!weaponHeld && !hero::ShootHeld(H) && prevShoot && (H.attached || !hasRocks) && canThrow &&
        Arm().action == act::armaim)
        Throw();
    if (hero::ShootHeld(H) && !hero::ShootUsed(H)) Press();
    if (!hero::ShootHeld(H)) hero::ShootUsed(H) = 0;
}

void ToggleWeapon() {
    if (statPOW.base.on) return;
    if (!IsAction(H.base.action,
                  {act::stand, act::mstarStance, act::run, act::sidestep, act::weapstand, act::weaprun}))
        return;
    const bool holding = H.HasWeapon(0) != nullptr;
    if (!holding && heroFILE.weapon == 0) return;
    if (holding) DropStoredWeapon();
    EnterAction(H, act::turnforw, 0, BackEdge(H), FitV::bottom);
    H.base.nextAction = act::storeweap;
    hero::ActionMode(H) = act::storeweap;
    H.animDir = 1;
    H.speedH = 0;
    if (!holding) heroFILE.takeOut = 1;
    heroFILE.aimBack = 0;
    heroFILE.weaponSwap = 0;
}
