/*
 * Turns the left and right inputs into a walk inside the level's sides, and puts the hero into
 * plain standing and falling actions. HeroActions writes HERO.speedH and MoveHero spends it, so
 * input has to be read first if it is to move him in the same step. MoveHero shifts base.rect
 * alone; realRect matches it again only once SetHeroReal or ResetHero copies it.
 */
#include "game/hero/hero_control.h"

#include <algorithm>

#include "engine/app/replay.h"
#include "engine/core/call_trace.h"
#include "game/core/camera.h"
#include "game/core/game_state.h"
#include "game/core/globals.h"
#include "game/levels/level_extra_utilities.h"
#include "game/hero/action_entry.h"
#include "game/hero/hero_actions.h"
#include "platform/toolkit/rects.h"

uint8_t deathExtend;
int16_t shakeCOUNT;
Point shakeDIR;

namespace {
constexpr int32_t kWalkSpeed = 8;
}

uint8_t PlayerInput_Trace(int8_t bit, const char* file, int32_t line, const char* function, const char* text) {
    if (inputsLOCK) return uint8_t(bit);
    return ReplayBit_Trace(uint8_t(bit), file, line, function, text);
}

void HeroActions() {
    TraceCall("HeroActions");
    if (!HERO.base.on) return;
    // Both bits are read before either is tested, so the recorder gets the same two requests in
    // the same order whatever is pressed.
    const uint8_t left = PlayerInput(left);
    const uint8_t right = PlayerInput(right);
    HERO.speedH = 0;
    if (left) {
        HERO.facing = -1;
        HERO.speedH = -kWalkSpeed;
    }
    // With both pressed, right wins, because it overwrites the facing and speed set by left.
    if (right) {
        HERO.facing = 1;
        HERO.speedH = kWalkSpeed;
    }
    HERO.CalcFlipH();
}

void MoveHero() {
    TraceCall("MoveHero");
    if (!HERO.base.on) return;
    const Rect& bounds = mainLEVEL.levelRect;
    const Rect& r = HERO.base.rect;
    const int32_t lastLeft = bounds.right - (r.right - r.left);
    // The left bound is applied last, so it wins if the level is narrower than the hero.
    const int32_t left = std::max<int32_t>(bounds.left, std::min<int32_t>(r.left + HERO.speedH, lastLeft));
    const int32_t dh = left - r.left;
    OffsetRect(&HERO.base.rect, int16_t(dh), 0);
    // Adds the distance really moved: 3 pixels short of the edge, a speed of 8 adds 3.
    HERO.moveDelta.h = int16_t(HERO.moveDelta.h + dh);
}

void SetHeroReal() {
    TraceCall("SetHeroReal");
    HERO.realRect = HERO.base.rect;
}

void ResetHero() {
    ReplaceStamps();
    HERO.chopperWorn = 0;
    HERO.realRect = HERO.base.rect;
    CheckHeroScroll(1);
    UpdateScrollView(1);
}

void HeroStand() {
    EnterAction(HERO, act::stand, 0, 0, FitV::bottom);
    HERO.speedH = 0;
    HERO.speedV = 0;
}

void HeroFall(uint8_t, int8_t) {
    EnterAction(HERO, act::fall, 0, 0, FitV::bottom);
    HERO.speedH = 0;
    HERO.speedV = 12;
}

void HeroDizzy(Hero& hero) {
    if (IsHero(hero)) HeroStand();
}
void HeroShake(Hero& hero) {
    if (IsHero(hero)) HeroStand();
}
void HeroDustOff() { HeroStand(); }
bool IsHero(const Hero& hero) { return &hero == &HERO; }

void HeroDuckDropWeapon() {}
void HeroAlignWeapon() {}
void DoSideExit() { TraceCall("DoSideExit"); }
void ResetHeroColors() {}
void SaveReplayPrefs() {}
void RestoreReplayPrefs() {}
