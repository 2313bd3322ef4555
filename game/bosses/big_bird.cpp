// The big bird: out of sight its cries from ever closer once its wait has
// run out with the hero in its zone, and its arrival; in flight it homes on
// where the hero will be two steps on until it has touched him or bounced
// off his shield, then climbs away; knocked down it falls (burning after a
// fireball), sinks into water or drops through the trees, and below the
// view it waits to come again.
//
// Its fields by role: stateN (base speed);  stateT (may home);  alive;  flagJ
// (splashed);  burnt (set alight);  timerB (cries to come);  rotation (the
// homing angle in degrees);  posX, posY -> posH, posV.
#include "game/bosses/big_bird.h"

#include <cstdlib>

#include "engine/core/call_trace.h"
#include "engine/math/geometry.h"
#include "engine/math/math_utils.h"
#include "engine/sprites/level_view.h"
#include "game/bosses/boss.h"
#include "game/bosses/boss_kinds.h"
#include "game/bosses/boss_roles.h"
#include "game/core/action_numbers.h"
#include "game/core/colour_math_tables.h"
#include "game/core/effect_spawning.h"
#include "game/core/globals.h"
#include "game/core/level_extra.h"
#include "game/core/level_name.h"
#include "game/core/lookup_tables.h"
#include "game/core/pools.h"
#include "game/core/sound_channels.h"
#include "game/core/sound_layer.h"
#include "game/core/sound_objects.h"
#include "game/core/sprite_moves.h"
#include "game/core/view_rects.h"
#include "game/enemies/stoning.h"
#include "game/hero/hero_roles.h"
#include "game/levels/mask_pixels.h"
#include "game/objects/fire_smoke.h"
#include "game/objects/shield.h"
#include "game/objects/splash.h"
#include "platform/toolkit/rects.h"

namespace {
constexpr int16_t kCryStep = 20;
constexpr int16_t kOutside = 320;  // it comes in this far beyond the view's centre, plus half its width
constexpr int16_t kFallenStep = 8;

void Come(Boss& bird) {
    StartAction(bird, action::bigbird);
    RefitCentred(bird);
    bird.SpriteBaseVT::Activate();
    const Rect& view = mainLEVEL.viewRect;
    const int16_t halfWidth = int16_t((bird.base.rect.right - bird.base.rect.left) / 2);
    CentreWithParts(bird, int16_t(CentreH(view) - bird.facing * (halfWidth + kOutside)), int16_t(view.top + 32));
    bird.base.flipH = bird.facing == -1;
    bird.animDir = 1;
    boss::StateN(bird) = 16;
    bird.posH = CentreH(bird.base.rect) * 256;
    bird.posV = CentreV(bird.base.rect) * 256;
    boss::Alive(bird) = 1;
    boss::StateT(bird) = 1;  // come
    boss::FlagJ(bird) = 0;
    bird.lookup = nullptr;
    boss::Burnt(bird) = 0;
    bird.ResetClip();
}
}  // namespace

bool MoveWaitingBigBird() {
    Boss& bird = BOSS[uint32_t(bossNum)];
    int16_t& wait = levelEXTRA.bigBirdCountdown;
    if (wait > 0) {
        // It waits for the hero in its zone: the room, unless the swarms'
        // zone stamps narrow it.
        if (RectsOverlap(HERO.realRect, levelEXTRA.swarmZone)) wait--;
        return true;
    }
    if (IsLevel("Invaders") && levelEXTRA.switchReady.Size() > 0 && levelEXTRA.switchReady[0] == 0) return false;
    CryBeyondView(&bigbirdSND, bird.facing, boss::TimerB(bird));
    wait = kCryStep;
    boss::TimerB(bird)--;  // the cries still to come
    if (boss::TimerB(bird) == 0) Come(bird);
    return true;
}

void AnimateFallenBigBird() {
    Boss& bird = BOSS[uint32_t(bossNum)];
    if (bird.base.step > 1) return;
    bird.base.step++;
    RefitCentred(bird);
    if (bird.base.step == 2) OffsetSprite_VT(bird, int16_t(bird.facing * kFallenStep), 0);
    bird.base.actionCount = 1;  // stepTime
}

namespace {
constexpr int16_t kAboveBottom = 64;  // a gliding bird stays this far above the level's bottom
constexpr int8_t kWaterLayer = 6;
constexpr int16_t kFallLimit = 23;     // it falls faster only up to this speed
constexpr int16_t kGravity = 4;
constexpr int8_t kNoSplash = 32;       // specNum when the splash found no slot
constexpr int16_t kSplashAction = 240, kLeavesAction = 317;

int8_t& BaseSpeed(Boss& b) { return boss::StateN(b); }
int8_t& Homing(Boss& b) { return boss::StateT(b); }
int8_t& Splashed(Boss& b) { return boss::FlagJ(b); }

int16_t Speed16(int32_t speed) { return int16_t(speed); }

void Home(Boss& bird) {
    int16_t vH = Speed16(HERO.speedH), vV = Speed16(HERO.speedV);
    if (HERO.lift) {
        vH = int16_t(vH + Speed16(HERO.lift->speedH));
        vV = int16_t(vV + Speed16(HERO.lift->speedV));
    }
    const Rect& hero = HERO.base.rect;
    const Rect& r = bird.base.rect;
    const int16_t angle =
        AngleFromCoords_Slow(CentreH(r), CentreV(r), int16_t(CentreH(hero) + 2 * vH), int16_t(CentreV(hero) + 2 * vV));
    boss::Rotation(bird) = angle;
    const int32_t speed = BaseSpeed(bird) + std::abs(vV) / 5;
    bird.posH += cos360[angle] * speed;
    bird.posV += sin360[angle] * speed;
    CentreWithParts(bird, int16_t(bird.posH >> 8), int16_t((bird.posV >> 8) - 4));
    CalculateMoveDelta(bird);
    if (HeroUsingShield() && RectsOverlap(bird.base.rect, hero)) {
        bird.base.step++;
        RefitCentred(bird);
        Homing(bird) = 0;
    }
}

void FlyStraight(Boss& bird) {
    const int8_t speed = BaseSpeed(bird);
    OffsetSprite_VT(bird, int16_t(speed * bird.facing), int16_t(Homing(bird) ? speed / 2 : -(speed / 2)));
    const int16_t lowest = int16_t(mainLEVEL.levelRect.bottom - kAboveBottom);
    while (bird.base.rect.bottom > lowest) OffsetSprite_VT(bird, 0, -1);
}

void Fly(Boss& bird) {
    if ((hero::Alive(HERO) || HeroUsingShield()) && Homing(bird))  // alive
        Home(bird);
    else
        FlyStraight(bird);
    if (RectsOverlap(bird.base.rect, mainLEVEL.actionRect)) return;
    ResetBigBird(&bird);
    // It comes back from the side away from the hero, toward him.
    bird.facing = int8_t(CentreH(mainLEVEL.viewRect) < CentreH(HERO.base.rect) ? 1 : -1);
}

void Burn(Boss& bird) {
    Rect r = bird.base.rect;
    r.left = int16_t(r.left + 8);
    r.right = int16_t(r.right - 8);
    const int8_t alpha = bird.color.alpha;
    if (alpha == 32)
        DoSmallFlames(&r, 3);
    else if (alpha > 15)
        DoSmallFlames(&r, 2);
    else if (alpha > 7)
        DoSmallFlames(&r, 1);
    else
        DoFireSmoke(&r, 1);
}

uint8_t WaterUnder(const Rect& r) { return mainLEVEL.GetMaskPixel8(CentreH(r), r.bottom, kWaterLayer, 0); }

// It sinks below the water line: lifted to the surface, a splash (tinted
// in a swamp) and its clip cut 4 pixels below the cell's top.
void Sink(Boss& bird, uint8_t water) {
    const Rect& r = bird.base.rect;
    const Rect cell = mainLEVEL.GetPieceRect(mainLEVEL.GetPieceNumber(CentreH(r), r.bottom));
    for (int16_t lifted = 0; IsWaterMask(WaterUnder(r)) && lifted < mainLEVEL.levelRect.bottom; lifted++)
        OffsetSprite_VT(bird, 0, -1);
    DoSmallSplash(kSplashAction, CentreH(r), int16_t(r.bottom + 8));
    if (water == kSwampWaterMask && specNum != -1 && specNum != kNoSplash) SPEC[uint32_t(specNum)].lookup = swampTABLE;
    Rect clip = mainLEVEL.viewRect;
    clip.bottom = int16_t(cell.top + 4);
    bird.SetClip(&clip);
    Splashed(bird) = 1;
}

void Fall(Boss& bird) {
    const Rect& r = bird.base.rect;
    if (bird.lookup && bird.lookup == fireTABLE && !Splashed(bird)) Burn(bird);
    if (bird.speedV <= kFallLimit) bird.speedV += kGravity;
    OffsetSprite_VT(bird, 0, int16_t(bird.speedV));
    const uint8_t water = WaterUnder(r);
    if (!Splashed(bird) && IsWaterMask(water)) Sink(bird, water);
    if (TreesPixel(CentreH(r), r.bottom) && !Splashed(bird)) {
        DoSmallSplash(kLeavesAction, CentreH(r), r.bottom);
        Splashed(bird) = 1;
    }
    if (r.top > mainLEVEL.viewRect.bottom) ResetBigBird(&bird);
}
}  // namespace

void ResetBigBird(SpriteVT* bird) {
    bird->base.action = kBigBirdWaiting;
    boss::TimerB(*bird) = 3;  // cries before it comes
    boss::FlagJ(*bird) = 0;
    bird->speedV = bird->speedH = 0;
    levelEXTRA.bigBirdCountdown = levelEXTRA.bigBirdDelay;
}

void MoveBigBird() {
    TraceCall("MoveBigBird");
    Boss& bird = BOSS[uint32_t(bossNum)];
    if (IsStoned(bird)) {
        MoveEnemy_Stoned(bird, 0x10000);
        return;
    }
    if (bird.base.action == action::bigbird)
        Fly(bird);
    else if (bird.base.action == action::bbirddead)
        Fall(bird);
}
