/*
 * Runs the boss pool in two passes, one for movement and one for animation, with the knight's step
 * first and the boss effects last. Each pass walks the slots that are on, looks up the boss's
 * action in a table of action ranges and runs the routine found there. The routines take no
 * arguments: they find their boss through the global bossNum, so the loops count with it rather
 * than with a local index. A new action needs a row in the table of the pass that should handle
 * it.
 */
#include "game/bosses/bosses.h"

#include "engine/sprites/level_view.h"
#include "game/bosses/big_bird.h"
#include "game/bosses/black_knight/armour.h"
#include "game/bosses/boss.h"
#include "game/bosses/boss_effects.h"
#include "game/bosses/boss_kinds.h"
#include "game/bosses/boss_roles.h"
#include "game/bosses/gargoyle.h"
#include "game/core/action_numbers.h"
#include "game/core/globals.h"
#include "game/core/pools.h"
#include "game/hero/halvek.h"
#include "game/objects/splash.h"
#include "platform/toolkit/rects.h"

namespace {
constexpr int16_t kGargoyleWaiting = -1, kFireJet = -3;
constexpr int8_t kWizardKind = 12, kWitchKind = 13;
constexpr int16_t kZoneHalfWidth = 20;

// Table routines take no arguments, so this hands the shared splash animation the boss that
// bossNum points at.
void AnimateBossSplash() { AnimateSprite_Splash(&BOSS[uint32_t(bossNum)]); }

// Turns a void routine into one that returns true, the form the tables hold. MoveWaitingBigBird
// stands in its table unwrapped because its own result decides whether the pass goes on.
template <void (*Routine)()>
bool GoOn() {
    Routine();
    return true;
}

struct BossRow {
    int16_t first, last;  // the actions the row covers
    BossRoutine routine;
};

// In the order of the move pass's table; an action has one row at most.
constexpr BossRow kMoveRows[] = {
    {kGargoyleWaiting, kGargoyleWaiting, {"MoveGargoyle", GoOn<MoveGargoyle>}},
    {action::gargflap, action::gargflap, {"MoveGargoyle", GoOn<MoveGargoyle>}},
    {action::gargflame, action::gargflame, {"MoveGargoyle", GoOn<MoveGargoyle>}},
    {action::banshee, action::banshee, {"MoveBanshee", GoOn<MoveBanshee>}},
    {action::skulljaw, action::skulljaw, {"MoveSkullJaw", GoOn<MoveSkullJaw>}},
    {action::bigbird, action::bbirddead, {"MoveBigBird", GoOn<MoveBigBird>}},
    {action::dragon, action::dragsleep, {"MoveDragon", GoOn<MoveDragon>}},
    {action::tentacle, action::tentacle, {"MoveTentacle", GoOn<MoveTentacle>}},
    {action::hogrun, action::hogrun, {"MoveWarthog", GoOn<MoveWarthog>}},
    {kFireJet, kFireJet, {"MoveFireJet", GoOn<MoveFireJet>}},
    {kBigBirdWaiting, kBigBirdWaiting, {"MoveWaitingBigBird", MoveWaitingBigBird}},
    {action::witchcast, action::witchcast, {"WitchSpell", GoOn<WitchSpell>}},
};

// A sleeping dragon's row has a null routine, since MoveDragon changes its frames as the sleep
// runs out. A flapping gargoyle has no row because its move routine steps the wings. Ranges such
// as witchstir to witchspoon depend on the action numbers lying in that order.
constexpr BossRow kAnimateRows[] = {
    {action::dragon, action::dragon, {"AnimateDragon", GoOn<AnimateDragon>}},
    {action::dragsleep, action::dragsleep, {"", nullptr}},
    {action::gargflame, action::gargflame, {"AnimateBurningGargoyle", GoOn<AnimateBurningGargoyle>}},
    {action::bbirddead, action::bbirddead, {"AnimateFallenBigBird", GoOn<AnimateFallenBigBird>}},
    {action::splash, action::splash, {"AnimateSprite_Splash", GoOn<AnimateBossSplash>}},
    {action::tentacle, action::tentacle, {"AnimateTentacle", GoOn<AnimateTentacle>}},
    {action::witchstir, action::witchspoon, {"AnimateWitch", GoOn<AnimateWitch>}},
    {action::wizchant, action::wizcast, {"AnimateWizard", GoOn<AnimateWizard>}},
};

// Both ends of a range count and the first matching row wins. An action without a row gets a null
// run, which callers must test before calling.
template <size_t N>
BossRoutine Find(const BossRow (&rows)[N], int16_t action) {
    for (const BossRow& row : rows)
        if (action >= row.first && action <= row.last) return row.routine;
    return {"", nullptr};
}

bool Standing(int16_t heroAction) { return heroAction == action::stand || heroAction == action::run; }

// A wizard or witch chants when the standing or running hero comes within
// 20 pixels of the middle of its zone, or, for the wizard, into its second
// rectangle.
void ChantTrigger(const Boss& boss) {
    if ((boss::Kind(boss) != kWizardKind && boss::Kind(boss) != kWitchKind) || !Standing(HERO.base.action))
        return;
    const Rect& hero = HERO.base.rect;
    // The hero's whole width must fit the band: a zone from 100 to 180 has its centre at 140, so
    // his left must be above 120 and his right below 160.
    const int16_t centre = int16_t(boss.zone.left + (boss.zone.right - boss.zone.left) / 2);
    const bool inZone = RectsOverlap(hero, boss.zone) && hero.left > centre - kZoneHalfWidth &&
                        hero.right < centre + kZoneHalfWidth;
    const bool inOther = RectsOverlap(hero, boss::Other(boss)) && boss::Kind(boss) == kWizardKind;
    if (!inZone && !inOther) return;
    if (boss::Kind(boss) == kWizardKind)
        WizardChant();
    else
        WitchChant();
}
}  // namespace

BossRoutine BossMoveFor(int16_t action) { return Find(kMoveRows, action); }
BossRoutine BossAnimateFor(int16_t action) { return Find(kAnimateRows, action); }

void MoveBosses() {
    MoveBlackKnight();
    MoveHalvek();
    for (bossNum = int8_t(FirstOn(BOSS)); bossNum >= 0; bossNum = NextOn(BOSS, bossNum)) {
        const Boss& boss = BOSS[uint32_t(bossNum)];
        const BossRoutine routine = BossMoveFor(boss.base.action);
        // Returning here, rather than leaving the loop, also skips the armour and the boss effects
        // for this step.
        if (routine.run && !routine.run()) return;
    }
    MoveBlackKnightArmor();
    MoveBossEffects();
}

void AnimateBosses() {
    AnimateBlackKnight();
    for (bossNum = int8_t(FirstOn(BOSS)); bossNum >= 0; bossNum = NextOn(BOSS, bossNum)) {
        Boss& boss = BOSS[uint32_t(bossNum)];
        // Comes before the frame hold, so the dragon breathes on every animation step while its
        // roaring frame is held, and DragonBreath sees the count before it is lowered.
        if (boss.base.action == action::dragon) DragonBreath();
        ChantTrigger(boss);
        // A count of 2 skips the frame routine on two steps and lets it run on the third; the
        // breath and the chant trigger above still run meanwhile.
        if (boss.base.actionCount > 0) {  // stepTime: the frame is held
            boss.base.actionCount--;
            continue;
        }
        const BossRoutine routine = BossAnimateFor(boss.base.action);
        if (routine.run) routine.run();
    }
    AnimateBossEffects();
}
