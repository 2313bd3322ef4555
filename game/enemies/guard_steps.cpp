#include "game/enemies/guard_steps.h"

#include "engine/app/random.h"
#include "engine/math/geometry.h"
#include "engine/sprites/level_view.h"
#include "engine/sprites/sprite_alignment.h"
#include "game/core/action_numbers.h"
#include "game/core/effect_spawning.h"
#include "game/core/game_time.h"
#include "game/core/globals.h"
#include "game/core/lookup_tables.h"
#include "game/core/pools.h"
#include "game/core/sound_layer.h"
#include "game/core/sound_objects.h"
#include "game/core/sprite_moves.h"
#include "game/enemies/guard_arrows.h"
#include "game/enemies/guard_doors.h"
#include "game/enemies/guards.h"
#include "game/enemies/stoning.h"
#include "game/hero/fire_blast.h"
#include "game/hero/hero_roles.h"
#include "game/herofile/hero_file.h"
#include "game/levels/mask_pixels.h"
#include "game/objects/fire_smoke.h"
#include "game/objects/range_check.h"
#include "game/objects/trap_roles.h"

namespace {
constexpr int8_t kLowered = 1, kRaised = 4;
constexpr int16_t kWalkSpeed = 3, kSway = 2;
constexpr int16_t kRaisedLookAhead = 20, kFoot = 12;
constexpr int16_t kLevelReach = 40;  // the hero's bottom within 39 pixels of his
constexpr uint16_t kSafePiece = 3084;  // the hero is never shot standing on it
constexpr int8_t kLyingFrame = 3, kBurnCount = 9;

bool Alerted(SpriteVT& guard) { return henchman::StateT(guard) != 0; }
int16_t Skill() { return heroFILE.SkillLevel(); }

bool HeroLeftOf(const Rect& heroRect, int16_t cx) { return CentreH(heroRect) < cx; }
bool HeroRightOf(const Rect& heroRect, int16_t cx) { return CentreH(heroRect) > cx; }

// Steps 3 and 4: a black knight's guard turns from the hero's raised shield,
// and every pounder over a guard turns him.
void TurnFromShieldAndPounders(SpriteVT& guard) {
    if (guard.lookup && guard.lookup == bkguardTABLE && RectsOverlap(guard.realRect, HERO.base.rect) &&
        HERO.base.action == action::shielduse)
        TurnGuard(guard);
    for (int32_t i = int32_t(TRAP.Size()) - 1; i >= 0; i--) {
        const SpriteVT& pounder = TRAP[uint32_t(i)];
        if (pounder.base.on && pounder.base.action == action::pounder &&
            RectsOverlap(trap::HomeRect(pounder), guard.realRect))
            TurnGuard(guard);
    }
}

// He turns at a wall at head height, a step or a drop ahead, the level's
// edge, or, alerted and facing away, now and then toward the hero.
bool MustTurn(SpriteVT& guard, int16_t lookAhead) {
    const Rect& r = guard.base.rect;
    const int16_t cx = CentreH(r);
    const int8_t f = guard.facing;
    if (WallPixel(&mainLEVEL, int16_t(cx + f * (lookAhead + kFoot)), int16_t(r.bottom - 32)) == 255) return true;
    if (WallPixel(&mainLEVEL, int16_t(cx + kFoot * f), int16_t(r.bottom - 4)) > 139) return true;
    if (WallPixel(&mainLEVEL, int16_t(cx + kFoot * f), int16_t(r.bottom + 4)) == 0) return true;
    if (f == -1 && BoundsPixel(int16_t(r.left - lookAhead), int16_t(r.bottom - 8))) return true;
    if (f == 1 && BoundsPixel(int16_t(r.right + lookAhead), int16_t(r.bottom - 8))) return true;
    if (!Alerted(guard)) return false;
    if (RandomOfIn("MoveGuards", 200) != 0 || HERO.heroSunk || Skill() < 1) return false;
    return (f == 1 && HeroLeftOf(HERO.realRect, cx)) || (f == -1 && HeroRightOf(HERO.realRect, cx));
}

void WalkOrTurn(SpriteVT& guard) {
    const int16_t lookAhead = henchman::StateD(guard) > kLowered ? kRaisedLookAhead : 0;
    if (MustTurn(guard, lookAhead)) {
        guard.facing = int8_t(-guard.facing);
        guard.CalcFlipH();
    } else {
        OffsetSprite_VT(guard, int16_t(kWalkSpeed * guard.facing), 0);
    }
    SetGuardArmPosition();
}

// The hero's bottom within 39 pixels of his: alerted, and 30 steps before a
// first shot. A jumping or sliding hero leaves him as he was.
void Alert(SpriteVT& guard) {
    const int16_t a = HERO.base.action;
    if (a == action::jump || a == action::runjump || a == action::slide) return;
    const int16_t bottom = guard.base.rect.bottom, heroBottom = HERO.base.rect.bottom;
    if (bottom - kLevelReach < heroBottom && heroBottom < bottom + kLevelReach) {
        if (!Alerted(guard)) henchman::CountB(guard) = GameSecs(2.0f);
        henchman::StateT(guard) = 1;
    } else {
        henchman::StateT(guard) = 0;
    }
}

void RaiseOrLowerArm(SpriteVT& guard) {
    if (Alerted(guard) && henchman::StateD(guard) < kRaised)
        henchman::StateD(guard)++;
    else if (!Alerted(guard) && henchman::StateD(guard) > kLowered)
        henchman::StateD(guard)--;
}

void SetReal(SpriteVT& guard) {
    SetSpriteReal(&guard, 0);
    if (henchman::StateD(guard) != kRaised) return;
    if (guard.facing == -1) guard.realRect.left = int16_t(guard.realRect.left - 8);
    else guard.realRect.right = int16_t(guard.realRect.right + 8);
}

bool HeroOnSafePiece() {
    const auto h = CentreH(HERO.base.rect);
    const auto v = int16_t(HERO.base.rect.bottom - 8);
    const Rect& level = mainLEVEL.levelRect;
    if (h < level.left || h >= level.right || v < level.top || v >= level.bottom) return false;
    return mainLEVEL.GetPiece(8, mainLEVEL.GetPieceNumber(h, v)) == kSafePiece;
}

bool FacesHero(const SpriteVT& guard) {
    const int16_t cx = CentreH(guard.base.rect);
    return (guard.facing == -1 && HeroLeftOf(HERO.base.rect, cx)) ||
           (guard.facing == 1 && HeroRightOf(HERO.base.rect, cx));
}

// Once his wait is over, a 1-in-50 draw each step (at Novice half of those
// held back) lets fly at the hero he faces, with the arm raised and his
// arrow slot free.
void MaybeShoot(SpriteVT& guard) {
    if (henchman::CountB(guard) != 0) {
        henchman::CountB(guard)--;
        return;
    }
    const uint32_t r = RandomOfIn("MoveGuards", 50);
    const bool heldBack = Skill() == 0 && RandomOfIn("MoveGuards", 100) < 50;
    if (r != 0 || heldBack || henchman::StateD(guard) != kRaised || ARROW[uint32_t(guardNum)].base.on ||
        !FacesHero(guard) || !hero::Alive(HERO) || HeroOnSafePiece())
        return;
    LaunchGuardArrow(guard);
    henchman::CountB(guard) = GameSecs(4.0f);
}

void MoveWalkingGuard(SpriteVT& guard) {
    TurnFromShieldAndPounders(guard);
    WalkOrTurn(guard);
    Alert(guard);
    RaiseOrLowerArm(guard);
    SetReal(guard);
    MaybeShoot(guard);
}

// The walk cycle: the body sways back over frames 0, 1, 4 and 5 and forward
// over the others, gaining nothing over a cycle.
void Walk(SpriteVT& guard) {
    guard.base.step = int8_t(guard.base.step >= 7 ? 0 : guard.base.step + 1);
    RefitStanding(guard);
    const int8_t s = guard.base.step;
    const bool back = s == 0 || s == 1 || s == 4 || s == 5;
    OffsetSprite_VT(guard, int16_t((back ? -kSway : kSway) * guard.facing), 0);
}

// Lying: a burning guard burns on for up to 9 counts and blasts once his
// time is up; the others get up when it is, unless held down.
void Lie(SpriteVT& guard) {
    const bool burning = henchman::Burnt(guard) != 0;
    if (burning && !henchman::BlastMade(guard)) {
        if (henchman::TimerG(guard) < kBurnCount) {
            henchman::TimerG(guard)++;
            guard.lookup = fireTABLE;
        }
        if (henchman::TimerB(guard) == 0) {
            FireBlast(&guard, 8, 0, 1, nullptr);
            henchman::BlastMade(guard) = 1;
        }
    }
    if (henchman::TimerB(guard) > 0) henchman::TimerB(guard)--;
    if (henchman::TimerB(guard) == 0 && !henchman::StateQ(guard) && !burning) guard.animDir = -1;
}

void FallAndLie(SpriteVT& guard) {
    if (guard.base.step <= 2) {
        guard.base.step++;
        RefitStanding(guard);
    } else {
        Lie(guard);
    }
    Rect& r = guard.base.rect;
    if (guard.base.step == 1 && r.right - r.left == 32) {
        r.left = int16_t(r.left - 12);
        r.right = int16_t(r.right + 12);
    }
    if (guard.base.step == kLyingFrame && henchman::StateO(guard)) {
        PlaySound_RU3(&guardfallSND, uint32_t(guard.count0), &guard.base.drawRect, 255, 60, 0);
        henchman::StateO(guard) = 0;
    }
}

void GetUp(SpriteVT& guard) {
    if (guard.base.step >= 1) {
        guard.base.step--;
        RefitStanding(guard);
        if (guard.base.step != 0) return;
    }
    StartAction(guard, action::guardwalk);
    RefitStanding(guard);
    henchman::StateT(guard) = 0;
    henchman::StateD(guard) = kLowered;
    guard.parts[0].SetOn(1);
}

void AnimateGuard(SpriteVT& guard) {
    if (guard.lookup && guard.lookup == fireTABLE) {
        AnimateSprite_Fire(&guard);
        AnimateSprite_FadeAway(&guard);
    }
    if (!guard.base.on || IsStoned(guard)) return;
    if (guard.base.action == action::guardwalk) Walk(guard);
    else if (guard.base.action == action::guardfall && guard.animDir == 1) FallAndLie(guard);
    else if (guard.base.action == action::guardfall && guard.animDir == -1) GetUp(guard);
}
}  // namespace

void MoveGuards() {
    for (guardNum = int8_t(GUARD.Size() - 1); guardNum >= 0; guardNum--) {
        SpriteVT& guard = GUARD[uint32_t(guardNum)];
        if (guard.base.on && IsStoned(guard))
            MoveEnemy_Stoned(guard, 0x10000);
        else if (guard.base.on && guard.base.action == action::guardwalk)
            MoveWalkingGuard(guard);
        CheckSpriteBounds(&guard);
        MoveGuardArrow();
    }
}

void AnimateGuards() {
    for (guardNum = int8_t(GUARD.Size() - 1); guardNum >= 0; guardNum--) {
        SpriteVT& guard = GUARD[uint32_t(guardNum)];
        if (guard.base.on) AnimateGuard(guard);
        AnimateGuardDoor();
    }
}
