/*
 * Starts two effects on the hero, the ring that passes over him and the teleport. The three
 * HeroGet functions differ in sound, ring kind and colour table and share StartRing, which sets up
 * the one SPELL sprite, so a new ring replaces one still running. HeroTeleport picks its stage
 * from the hero's current action and keeps no state of its own for it.
 */
#include "game/hero/powers.h"

#include "engine/levels/level.h"
#include "engine/math/geometry.h"
#include "game/bosses/boss_roles.h"
#include "game/core/effect_spawning.h"
#include "game/core/game_state.h"
#include "game/core/globals.h"
#include "game/core/lookup_tables.h"
#include "game/core/pools.h"
#include "game/core/sound_layer.h"
#include "game/core/sound_objects.h"
#include "game/core/work_pixmaps.h"
#include "game/hero/action_entry.h"
#include "game/hero/hero_actions.h"
#include "game/hero/hero_probes.h"
#include "game/hero/hero_roles.h"
#include "game/hero/hero_sound.h"
#include "game/herofile/hero_file.h"
#include "game/objects/weapon_drop.h"
#include "game/screens/help_system.h"

namespace {
constexpr int16_t kRingAction = 133;
enum RingKind : int8_t { kFireRing = 0, kStoneRing = 1 };
constexpr int16_t kRingSpeed = 5;

// The loop counts with the global bossNum, which ends at the casting boss's index, or at -1 when
// none casts.
bool AnyBossCasting() {
    for (bossNum = 2; bossNum >= 0; bossNum--) {
        const Boss& boss = BOSS[uint32_t(bossNum)];
        if (boss.base.on && boss.base.action == act::wizcast) return true;
    }
    return false;
}

// The ring over the hero: the fire ring centred on his top, sinking; the
// others 4 pixels above his feet, rising.
void StartRing(int8_t kind, uint16_t* lookup) {
    SPELL.Reset();
    StartAction(SPELL, kRingAction, kind);
    RefitCentred(SPELL);
    const Rect& hero = HERO.base.rect;
    const int16_t h = CentreH(hero), v = kind == kFireRing ? hero.top : int16_t(hero.bottom - 4);
    // The anchor keeps how far RecentreHero shifted the ring: a centre going from 100 to 60 leaves
    // anchorH at 40. The old centre has to be taken after RefitCentred and before the move.
    const int16_t oldH = CentreH(SPELL.base.rect), oldV = CentreV(SPELL.base.rect);
    RecentreHero(SPELL, h, v, true);
    SPELL.anchorH = int16_t(oldH - CentreH(SPELL.base.rect));
    SPELL.anchorV = int16_t(oldV - CentreV(SPELL.base.rect));
    // The fire ring of a wizard's spell comes from the enemies' sheet too.
    if (kind != kFireRing || AnyBossCasting()) SPELL.base.sheet = enemyPMAP;
    SPELL.Activate();
    boss::TimerB(SPELL) = 1;
    SPELL.lookup = lookup;
    SPELL.speedH = 0;
    SPELL.speedV = kind == kFireRing ? kRingSpeed : -kRingSpeed;
    SPELL.dirV = 1;
    hero::HeadPose(HERO) = 0;
    hero::Alive(HERO) = 0;
}
}  // namespace

void HeroGetFireball() {
    HeroSound(&fballgetSND);
    StartRing(kFireRing, fireTABLE);
}

void HeroGetStoneball() {
    HeroSound(&fballgetSND);
    StartRing(kStoneRing, shieldTABLE);
}

void HeroGetArmor() { StartRing(kStoneRing, purpleTABLE); }

void HeroTeleport() {
    Hero& h = HERO;
    inMAZE = inLABY = mazeSliceCHANGE = 0;
    // Out of a custom level the hero goes home with his file as it was saved.
    if (!mainLEVEL.builtIn) heroFILE.Restore();
    // Standing or running starts the turn, with teleport queued as the next action. The teleport
    // and shake actions, or a charged shield in another action, go straight to the vanishing
    // stage; otherwise only the maze flags and the restore above take effect.
    if (IsAction(h.base.action, {act::stand, act::run})) {
        DropWeapon(&h, 1, 0, 0);
        EnterAction(h, act::turnforw, 0, BackEdge(h), FitV::bottom);
        h.animDir = 1;
        h.base.nextAction = act::teleport;
    } else if (IsAction(h.base.action, {act::teleport, act::shake}) || hero::ShieldCharged(h)) {
        PlaySound_RU3(&teleportSND[0], heroCHAN, &h.base.drawRect, 255, 60, 0);
        hero::HeadPose(h) = 0;
        hero::Alive(h) = 0;
        h.speedV = h.speedH = 0;
        EnterAction(h, act::teleport, 0, 0, FitV::bottom);
        h.animDir = 1;
        helpSYST.EndTraining();
    }
}
