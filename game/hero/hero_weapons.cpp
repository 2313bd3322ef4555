#include "game/hero/hero_weapons.h"

#include "engine/math/geometry.h"
#include "engine/sprites/sprite_alignment.h"
#include "game/core/effect_spawning.h"
#include "game/core/frame_registry.h"
#include "game/core/globals.h"
#include "game/core/pools.h"
#include "game/core/sound_channels.h"
#include "game/core/sound_layer.h"
#include "game/core/sound_objects.h"
#include "game/core/sprite_moves.h"
#include "game/hero/action_entry.h"
#include "game/hero/hero_actions.h"
#include "game/hero/chopper.h"
#include "game/hero/hero_roles.h"
#include "game/hero/hero_standing.h"
#include "game/herofile/hero_file.h"
#include "game/objects/weapon_drop.h"
#include "game/objects/weapon_roles.h"
#include "game/screens/help_system.h"
#include "game/screens/status_bar.h"

namespace {
Hero& H = HERO;

// The training's lessons that end in a pick-up, and the one of dropping the
// weapon; the last lesson only drinks the potion.
constexpr uint8_t kPickupLessonStages[] = {7, 11, 20, 25};
constexpr uint8_t kDropLessonStage = 23, kPotionLessonStage = 26;
// The bomb lesson lets the bomb be laid only up at the wall it is for: the
// hero's centre no further right, his feet no lower.
constexpr uint8_t kBombLessonStage = 21;
constexpr int16_t kBombAreaRight = 250, kBombAreaBottom = 350;

bool OutsideTheBombLessonsArea() {
    if (!helpSYST.active || helpSYST.stage != kBombLessonStage) return false;
    return CentreH(H.base.rect) > kBombAreaRight || H.base.rect.bottom > kBombAreaBottom;
}

void CompletePickupLesson() {
    const uint8_t stage = helpSYST.stage;
    for (const uint8_t lesson : kPickupLessonStages) CompleteLesson(lesson);
    if (!helpSYST.active || helpSYST.stage == stage || helpSYST.stage != kPotionLessonStage) return;
    TrainingControls& c = helpSYST.controls;
    c.canRun = c.canJump = c.canDuck = c.canAim = 0;
}

// The weapon slot under weapNum comes into the hand at the action's step.
Weapon& TakeIntoHand(int16_t action, int8_t step) {
    Weapon& w = WEAP[uint32_t(weapNum)];
    w.Reset();
    StartAction(w, action, step);
    w.Activate();
    weapon::StateT(w) = 0;
    w.base.flipH = H.base.flipH;
    return w;
}

void LinkIntoHand(Weapon& w) {
    heroFILE.weaponInHand = 1;
    heroFILE.takeOut = 0;
    H.LinkWeapon(&w);
    AlignSprite(&w.base, 0, &H.base, 4);
}

void LeanFromChopper() {
    TakeAction(H, act::choplean, 0);
    H.animDir = 1;
    PartTakes(0, act::armbomb);
    PartTakes(1, act::armlean);
    PlacePropeller(H, int16_t(-2 * H.facing), 7);
}

template <class Sprite>
int8_t FreeSlot(Array<Sprite>& pool, int8_t& cursor) {
    return FindFreeSlot(pool, cursor) ? cursor : int8_t(-1);
}
}  // namespace

void HeroHoldMStar() {
    Weapon& w = TakeIntoHand(act::mstar, 1);
    weapon::Front(w) = 1;
    LinkIntoHand(w);
}

void HeroHoldWeapon(int16_t action) {
    Weapon& w = TakeIntoHand(action, 0);
    w.facing = H.facing;
    weapon::Front(w) = 0;
    LinkIntoHand(w);
    // A swing cut short by a blow (the weapon knocked out of his hand) never
    // reached the step that ends it; a weapon just taken has none under way.
    heroFILE.aimBack = 0;
}

void HeroAlignRock() {
    if (H.attached) AlignSpriteToPart(&H.attached->base, 0, &H, 0, 4);
}

void HeroReverseWeaponSwing() {
    Weapon* w = H.HasWeapon(0);
    if (!w || w->base.action == act::mstar) return;
    weapon::Front(*w) = 1;
    H.base.actionCount = 2;
    H.animDir = -1;
}

void HeroDuckDropWeapon() {
    Weapon* w = H.HasWeapon(0);
    if (!w) return;
    ALSound* sound = w->base.action == act::crossbow ? &woodClunkSND[1] : &weapdropSND[1];
    PlayLevelSound_RU3(sound, heroCHAN, &H.base.rect, 255, 60);
    DropWeapon(&H, 0, 0, -1);
    AlignNextAction(&H, act::duck, 1, 6, -1);
    w->base.rect.bottom = int16_t(H.base.rect.bottom - 16);
    RefitStanding(*w);
    CompleteLesson(kDropLessonStage);
}

void HeroPickup() {
    if (H.base.action == act::duck || H.base.action == act::crawl) {
        EnterAction(H, act::duckpickup, 0, 0, FitV::bottom);
    } else {
        EnterAction(H, act::pickup, 0, 0, FitV::bottom);
        OffsetSprite(H, int16_t(2 * H.facing), 0);
    }
    H.animDir = 1;
    H.speedH = H.speedV = 0;
    hero::Target(H) = -1;  // the item pool
    CompletePickupLesson();
    heroINPUT.actionHeld = 1;
}

void HeroPlaceBomb() {
    if (OutsideTheBombLessonsArea()) return;
    H.bombSlot = bombNum;
    heroFILE.heroInfo.bombs--;
    DisplayBombs();
    if (H.base.action == act::chopfly) {
        LeanFromChopper();
        return;
    }
    EnterAction(H, act::placebomb, 0, BackEdge(H), FitV::bottom);
    H.animDir = 1;
    H.speedH = 0;
    hero::ActionMode(H) = 0;
}

int8_t FreeRock() { return FreeSlot(ROCK, rockNum); }
int8_t FreeBomb() { return FreeSlot(BOMB, bombNum); }
