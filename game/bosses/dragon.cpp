// The dragon in its lair: it slides out, stretches its neck, roars and
// breathes fire, withdraws, waits a while that shortens with the skill and
// comes out again. The bucket's water puts it to sleep on the floor; it
// wakes, rises back to its lair's height and withdraws.
//
// Its fields by role: extra (the home rectangle: its mouth edge is the lair's
// mouth, its top the home height);  other (the travel limits, the same mouth
// line);  setH;  timerB (the pause);  timerD (the sleep);  stateP (doused);
// stateR (still falling);  alive;  stepTime -> base.actionCount;  baseLong
// (the roar's channel) -> count0.
#include <algorithm>

#include "engine/app/random.h"
#include "engine/core/call_trace.h"
#include "engine/math/geometry.h"
#include "game/bosses/boss.h"
#include "game/bosses/boss_kinds.h"
#include "game/bosses/boss_pixmap.h"
#include "game/bosses/boss_placement.h"
#include "game/bosses/boss_roles.h"
#include "game/core/action_numbers.h"
#include "game/core/effect_spawning.h"
#include "game/core/game_time.h"
#include "game/core/globals.h"
#include "game/core/level_extra.h"
#include "game/core/pools.h"
#include "game/core/sound_channels.h"
#include "game/core/sound_layer.h"
#include "game/core/sound_objects.h"
#include "game/core/sprite_moves.h"
#include "game/enemies/dragon_fire_gas.h"
#include "game/herofile/hero_file.h"
#include "game/levels/mask_pixels.h"
#include "game/objects/fire_smoke.h"
#include "platform/toolkit/rects.h"

namespace {
constexpr uint16_t kDragonFacingRight = 1289;
constexpr int16_t kOtherReach = 64;  // the dragon wakes when the hero comes this far above its cell
}  // namespace

void PlaceDragon(const Rect& cell, uint16_t piece) {
    Boss* dragon = TakeBossSlot();
    if (!dragon) return;
    dragon->base.sheet = BossPixmap("Enemies/Dragon", nullptr);
    if (!dragon->base.sheet) return;
    StartAction(*dragon, action::dragon);
    dragon->facing = piece == kDragonFacingRight ? 1 : -1;
    dragon->CalcFlipH();
    const Frame* frame = dragon->base.CurrentFrame();
    const int16_t width = frame ? frame->Width() : 0, height = frame ? frame->Height() : 0;
    Rect& main = dragon->base.rect;
    main = cell;
    if (dragon->facing < 0)
        main.left = int16_t(cell.right - width);
    else
        main.right = int16_t(cell.left + width);
    main.top = int16_t(cell.bottom - height);
    OffsetRect(&main, int16_t(-dragon->facing * width), -8);
    boss::Other(*dragon) = main;
    boss::Extra(*dragon) = main;
    boss::Other(*dragon).top = int16_t(cell.top - kOtherReach);
    boss::Other(*dragon).bottom = cell.bottom;
    dragon->Activate();
    dragon->speedH = dragon->facing * 12;
    boss::SetH(*dragon) = int8_t(dragon->facing * 2);  // targetH
    boss::TimerD(*dragon) = 5;                         // delay
    boss::TimerB(*dragon) = 25;                        // countdown
    dragon->animDir = 1;                         // stepDir
    boss::Alive(*dragon) = 1;
    boss::Phase(*dragon) = 0;
}

namespace {
constexpr int kFlamesABreath = 4;
constexpr int16_t kSmokeHold = 10;  // smoke comes with the breath while the frame hold is at most this

Boss& Dragon() { return BOSS[uint32_t(bossNum)]; }

}  // namespace

void DragonBreath() {
    Boss& dragon = Dragon();
    if (dragon.base.step != 2) return;
    for (int i = 0; i < kFlamesABreath; i++) {
        const int16_t h = CentreH(dragon.base.rect), v = CentreV(dragon.base.rect);
        DoDragonFire(int16_t(h + dragon.facing * 24), int16_t(v + 12), dragon.facing, 0);
        if (dragon.base.actionCount <= kSmokeHold) {
            const auto r = int16_t(RandomOf(72));
            DoSmokeCloud(int16_t(h + dragon.facing * (r + 32)), int16_t(v + 16));
        }
    }
}

void AnimateDragon() {
    Boss& dragon = Dragon();
    if (dragon.animDir == -1) {
        if (dragon.base.step > 0) {
            dragon.base.step--;
            FitFromTop(dragon, dragon.base.rect.top);
        }
    } else if (dragon.animDir == 1 && dragon.base.step == 2) {
        dragon.animDir = -1;
        dragon.speedH = -2 * dragon.facing;
        boss::SetH(dragon) = int8_t(-12 * dragon.facing);
        boss::TimerB(dragon) = 4;
    }
}

namespace {
constexpr int16_t kNeckReach = 16;  // the neck stretches within this of fully out
constexpr int16_t kFireHold = 15;
constexpr uint8_t kSolid = 139;     // wall values above are solid

int8_t& SetH(Boss& d) { return boss::SetH(d); }
int8_t& Doused(Boss& d) { return boss::StateP(d); }
int8_t& Falling(Boss& d) { return boss::StateR(d); }
int8_t& Alive(Boss& d) { return boss::Alive(d); }
int16_t& Pause(Boss& d) { return boss::TimerB(d); }
int16_t& Sleep(Boss& d) { return boss::TimerD(d); }

uint8_t Wall(int16_t h, int16_t v) { return WallPixel(&mainLEVEL, h, v); }

void Move(Boss& d, int32_t dh, int32_t dv) { OffsetSprite_VT(d, int16_t(dh), int16_t(dv)); }

// The mouth line the dragon's edges are measured against.
int16_t Mouth(const Boss& d) { return d.facing == 1 ? boss::Other(d).right : boss::Other(d).left; }

bool Home(const Boss& d) {
    return d.facing == 1 ? d.base.rect.right <= Mouth(d) : d.base.rect.left >= Mouth(d);
}
bool FullyOut(const Boss& d) {
    return d.facing == 1 ? d.base.rect.left >= Mouth(d) : d.base.rect.right <= Mouth(d);
}

void Ease(Boss& d) {
    const int16_t setH = SetH(d);
    auto speed = int16_t(d.speedH);
    if (speed > setH) speed = int16_t(std::max<int>(speed - 1, setH));
    if (speed < setH) speed = int16_t(std::min<int>(speed + 1, setH));
    d.speedH = speed;
}

int16_t RearmDelay() {
    switch (heroFILE.SkillLevel()) {
        case 0: return int16_t(GameSecs(1.0f) + int16_t(RandomOfIn("MoveDragon", GameSecs(1.5f))));
        case 1: return int16_t(GameSecs(0.7f) + int16_t(RandomOfIn("MoveDragon", GameSecs(1.0f))));
        case 2: return int16_t(GameSecs(0.45f) + int16_t(RandomOfIn("MoveDragon", GameSecs(0.50f))));
        case 3: return int16_t(GameSecs(0.35f) + int16_t(RandomOfIn("MoveDragon", GameSecs(0.70f))));
        default: return 0;
    }
}

void ComeOut(Boss& d) {
    const Rect& r = d.base.rect;
    const bool atHome = d.facing == 1 ? r.right == Mouth(d) : r.left == Mouth(d);
    if (levelEXTRA.levelFlag7 && atHome) return;  // bucketTipped: the hero is tipping the bucket
    const bool nearOut = d.facing == 1 ? r.left > Mouth(d) - kNeckReach : r.right < Mouth(d) + kNeckReach;
    if (nearOut && d.base.step <= 1 && d.base.action == action::dragon) {
        d.base.step++;
        FitKeepingBack(d);
        if (d.base.step == 2) {
            d.count0 = int32_t(NextChanRU3());
            PlayLevelSound_RU3(&dragonSND[0], uint32_t(d.count0), &d.base.rect, 255, 60);
            d.base.actionCount = kFireHold;
        }
    }
    if (FullyOut(d)) return;
    Move(d, d.speedH, 0);
    const int16_t v = CentreV(r);
    if (d.facing == 1)
        while (Wall(r.right, v) > kSolid) Move(d, -1, 0);
    else
        while (Wall(r.left, v) > kSolid) Move(d, 1, 0);
    Ease(d);
    if (d.facing == 1)
        while (r.left > Mouth(d)) Move(d, -1, 0);
    else
        while (r.right < Mouth(d)) Move(d, 1, 0);
}

void GoBack(Boss& d) {
    if (Home(d)) return;
    const Rect& r = d.base.rect;
    Move(d, d.speedH, 0);
    Ease(d);
    if (d.facing == 1)
        while (r.right < Mouth(d)) Move(d, 1, 0);
    else
        while (r.left > Mouth(d)) Move(d, -1, 0);
    if (!Home(d)) return;
    Pause(d) = RearmDelay();
    d.animDir = 1;
    d.speedH = 12 * d.facing;
    SetH(d) = int8_t(2 * d.facing);
}

bool Grounded(int16_t h, int16_t bottom) { return Wall(h, int16_t(bottom - 8)) || Wall(h, int16_t(bottom - 16)); }

// Doused: it falls and bounces to rest, sleeps with a blink, then rises
// back to its home height and withdraws.
void SleepItOff(Boss& d) {
    const Rect& r = d.base.rect;
    const int16_t cx = CentreH(r);
    if (Falling(d)) {
        d.speedV++;
        Move(d, d.speedH, d.speedV);
        if (Grounded(cx, r.bottom)) {
            d.base.step = 1;
            FitKeepingBack(d);
            while (Grounded(cx, r.bottom)) Move(d, 0, -1);
            if (d.speedV > 3) PlayLevelSound_RU3(&hlandSND, NextChanRU3(), &d.base.rect, 255, 60);
            d.speedV = -d.speedV / 2;
            if (d.speedV == 0) Falling(d) = 0;
        }
    } else if (Sleep(d) <= 165 && Wall(cx, int16_t(r.bottom - 7))) {
        Move(d, 0, -1);
    }
    if (Sleep(d) != 0) {
        Sleep(d)--;
        if (Sleep(d) == 20 || Sleep(d) == 8) {
            d.base.step--;
            FitKeepingBack(d);
        } else if (Sleep(d) == 12) {
            d.base.step++;
            FitKeepingBack(d);
        }
        return;
    }
    if (d.speedV <= -2) {
        Alive(d) = 1;
        StartAction(d, action::dragon);
        FitKeepingBack(d);
    } else {
        d.speedV--;
    }
    Move(d, d.speedH, d.speedV);
    if (r.top >= boss::Extra(d).top) return;
    while (r.top < boss::Extra(d).top) Move(d, 0, 1);
    d.speedH = -2 * d.facing;
    SetH(d) = int8_t(-12 * d.facing);
    Doused(d) = 0;
}
}  // namespace

void MoveDragon() {
    TraceCall("MoveDragon");
    Boss& d = Dragon();
    if (Pause(d) != 0) {
        Pause(d)--;
    } else if (d.animDir == 1) {
        ComeOut(d);
    } else if (d.animDir == -1) {
        if (Doused(d))
            SleepItOff(d);
        else
            GoBack(d);
    }
    // Only the part past the lair's mouth can hurt.
    d.realRect = d.base.rect;
    if (d.facing == -1)
        d.realRect.right = boss::Extra(d).left;
    else
        d.realRect.left = boss::Extra(d).right;
}
