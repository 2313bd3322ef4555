#include "game/enemies/henchmen/henchman_deaths.h"

#include "engine/math/geometry.h"
#include "engine/sprites/sprite_alignment.h"
#include "game/core/action_numbers.h"
#include "game/core/effect_spawning.h"
#include "game/core/game_time.h"
#include "game/core/globals.h"
#include "game/core/sound_channels.h"
#include "game/core/sound_layer.h"
#include "game/core/sound_objects.h"
#include "game/enemies/henchmen/henchman.h"
#include "game/enemies/henchmen/rock_thrower.h"
#include "game/hero/hero_actions.h"
#include "game/hero/hero_roles.h"
#include "game/hero/hero_standing.h"
#include "game/herofile/hero_file.h"
#include "game/objects/thrown_blades.h"
#include "game/objects/weapon_drop.h"
#include "game/screens/help_system.h"

namespace {
constexpr int8_t kMorningStarHit = 4;
constexpr int16_t kStarFallDelay = 4;
constexpr int8_t kWhipFallStep = 8;
constexpr int16_t kBodyHeight = 8;
constexpr uint8_t kShovelLessonStage = 22;
constexpr int16_t kWeaponHop = -6;

// He falls from the first frame of the action, refitted on his bottom and
// centred on x.
void StartFall(Henchman& hench, int16_t fall, int16_t x) {
    StartAction(hench, fall);
    HenchRefit(hench);
    CentreWithParts(hench, x, CentreV(hench.base.rect));
}

// After the fight the hero puts the weapon he held away, unless it is the
// crossbow, another weapon is kept already or he is in training.
void StowHeroWeapon(const Weapon* heroWeapon) {
    if (!heroWeapon || helpSYST.active || heroWeapon->base.action == action::crossbow || heroFILE.weapon != 0)
        return;
    heroFILE.weaponSwap = 1;  // the stow request
    hero::ActionTimer(HERO) = 1;
}

// The kill of the shovel henchman completes the training lesson that
// teaches the fight.
void CompleteShovelLesson() {
    if (!helpSYST.active || helpSYST.stage != kShovelLessonStage) return;
    CompleteLesson(kShovelLessonStage);
    if (HERO.base.action == act::run || HERO.base.action == act::weaprun) {
        HeroStand();
        HERO.speedH = 0;
    }
    TrainingControls& c = helpSYST.controls;
    c.canRun = c.canJump = c.canCrawl = c.canAim = c.canAct = 0;
}
}  // namespace

void KillWhipHench(int8_t hitKind) {
    Henchman& hench = CurrentHench();
    Weapon* weapon = hench.HasWeapon(0);
    const Weapon* heroWeapon = HERO.HasWeapon(0);
    HenchSound(&hkillSND, hench);
    HenchDropBoulder(&hench);
    StartFall(hench, action::henchfall, CentreH(henchman::Other(hench)));
    hench.base.actionCount = hitKind == kMorningStarHit ? kStarFallDelay : 0;  // stepTime
    henchman::TimerB(hench) = 0;
    henchman::Alive(hench) = 0;
    henchman::FlagE(hench) = hitKind;
    if (weapon && weapon->base.action == action::whip) {
        weapon->base.step = kWhipFallStep;
        weapon->base.flipH = hench.base.flipH;
        weapon->facing = int8_t(1 - 2 * hench.base.flipH);
        AlignSprite(&weapon->base, 0, &hench.base, 4);
    }
    StowHeroWeapon(heroWeapon);
    hench.bodyRect = hench.base.rect;
    hench.bodyRect.top = int16_t(hench.bodyRect.bottom - kBodyHeight);
}

void KillShovelHench(int8_t hitKind) {
    Henchman& hench = CurrentHench();
    Weapon* weapon = hench.HasWeapon(0);
    const Weapon* heroWeapon = HERO.HasWeapon(0);
    if (henchman::Kind(hench) == kCookHench && weapon) {
        DropKnife(weapon);  // it flies off behind him, still his
        weapon = nullptr;
    }
    HenchDropBoulder(&hench);
    StartFall(hench, henchman::Kind(hench) == kShovelHench ? action::s_henchfall : action::b_henchfall,
              int16_t(hench.posH));
    HenchSound(&hkillSND, hench);
    henchman::Alive(hench) = 0;
    hench.base.actionCount = 1;  // stepTime
    henchman::FlagE(hench) = hitKind;
    if (weapon) DropWeapon(&hench, 1, 0, kWeaponHop);
    StowHeroWeapon(heroWeapon);
    CompleteShovelLesson();
}
