// The banshee: by day it wails four times, each wail nearer the edge it will
// come from, then sweeps once across the view at the height of the hero's
// head. Its hand snatches a hero who can be hit or holds up his shield and
// carries him out of the view, which ends the game; a banshee that missed
// flies on and never comes back while the room lasts. Nothing the hero
// throws or swings touches it.
//
// Its fields by role: timerA (-1 waiting, 0 in flight);  timerB (wails to
// come);  timerD (steps to the next wail, -1 at night);  stateD (carrying);
// stateT (may still grab);  master -> attached;  riding -> lift;  the arm ->
// part 0.
#include <algorithm>

#include "engine/app/random.h"
#include "engine/core/call_trace.h"
#include "engine/math/geometry.h"
#include "engine/sprites/level_view.h"
#include "engine/sprites/sprite_alignment.h"
#include "game/bosses/boss.h"
#include "game/bosses/boss_kinds.h"
#include "game/bosses/boss_roles.h"
#include "game/core/action_numbers.h"
#include "game/core/effect_spawning.h"
#include "game/core/frame_registry.h"
#include "game/core/game_state.h"
#include "game/core/globals.h"
#include "game/core/level_extra.h"
#include "game/core/pools.h"
#include "game/core/sound_channels.h"
#include "game/core/sound_layer.h"
#include "game/core/sound_objects.h"
#include "game/core/sprite_moves.h"
#include "game/core/view_rects.h"
#include "game/enemies/stoning.h"
#include "game/hero/chopper_tumble.h"
#include "game/hero/hero_roles.h"
#include "game/herofile/hero_file.h"
#include "game/levels/level_entry.h"
#include "game/objects/shield.h"
#include "platform/toolkit/rects.h"

namespace {
constexpr int16_t kWaiting = -1, kInFlight = 0;
constexpr int16_t kNight = -1;
constexpr int16_t kWailStep = 20;
constexpr int16_t kAboveFeet = 56;   // it comes in with its bottom this far above the hero's feet
constexpr int16_t kAboveHead = 8;    // in flight it keeps its centre this far above the hero's head
constexpr int16_t kHandReach = 12;   // its hand, ahead of its centre
constexpr int32_t kSubStep = 8;      // the grab is tested after every move of at most this
constexpr int16_t kDyingWithChopper = 52;
constexpr int16_t kArmAlign = 1, kWingAlign = 2, kHandAlign = 4, kHeroAlign = 0;

int16_t& Flight(Boss& b) { return boss::TimerA(b); }
int16_t& Wails(Boss& b) { return boss::TimerB(b); }
int16_t& NextWail(Boss& b) { return boss::TimerD(b); }
int8_t& Carrying(Boss& b) { return boss::StateD(b); }
int8_t& MayGrab(Boss& b) { return boss::StateT(b); }
SpritePart& Arm(Boss& b) { return b.parts[0]; }

// Day runs from 5:30 to 17:59.
bool Daytime() {
    const int8_t hour = gameTIME.hour, minute = gameTIME.minute;
    return ((hour > 4 && minute > 29) || hour > 5) && hour <= 17;
}

int16_t FrameWidth(const Boss& b) {
    const Frame* frame = b.base.CurrentFrame();
    return frame ? frame->Width() : 0;
}
int16_t FrameHeight(const Boss& b) {
    const Frame* frame = b.base.CurrentFrame();
    return frame ? frame->Height() : 0;
}

// Just outside the view on its side, its bottom 56 pixels above the hero's
// feet, its arm open.
void Arrive(Boss& b) {
    StartAction(b, action::banshee, int8_t(RandomOfIn("MoveBanshee", 4)));
    RefitCentred(b);
    CentreWithParts(b, CentreH(mainLEVEL.viewRect), CentreV(b.base.rect));
    const int16_t width = FrameWidth(b), height = FrameHeight(b);
    const Rect& view = mainLEVEL.viewRect;
    Rect& r = b.base.rect;
    r.bottom = int16_t(HERO.base.rect.bottom - kAboveFeet);
    if (b.facing == 1) {
        r.right = view.left;
        r.left = int16_t(r.right - width);
    } else {
        r.left = view.right;
        r.right = int16_t(r.left + width);
    }
    r.top = int16_t(r.bottom - height);
    b.speedH = b.facing * (heroFILE.SkillLevel() == 0 ? 14 : 20);
    b.base.flipH = b.facing == -1;
    b.animDir = 1;
    Carrying(b) = 0;
    b.lift = nullptr;  // riding
    Flight(b) = kInFlight;
    MayGrab(b) = 1;
    b.realRect = r;
    b.color.Reset();
    SpritePart& arm = Arm(b);
    arm.SetFrame(frameLIST[action::bansharm]);
    arm.action = action::bansharm;
    arm.step = 0;
    arm.actionCount = 0;
    arm.SetOn(1);
    AlignPart(&arm, kArmAlign, &b.base, kArmAlign);
}

void Wait(Boss& b) {
    if (!Daytime())
        NextWail(b) = kNight;
    else if (NextWail(b) == kNight)
        NextWail(b) = 0;
    if (NextWail(b) > 0) NextWail(b)--;
    if (NextWail(b) != 0) return;
    NextWail(b) = kWailStep;
    Wails(b)--;
    if (b.facing == 0) b.facing = int8_t(CentreH(HERO.base.rect) > CentreH(mainLEVEL.viewRect) ? 1 : -1);
    CryBeyondView(&bansheeSND, b.facing, Wails(b));
    if (Wails(b) == 0) Arrive(b);
}

void Grab(Boss& b) {
    PlayLevelSound_RU3(&bansheeSND, NextChanRU3(), &b.base.rect, 255, 60);
    if (HERO.base.action == action::flying)
        ChopperTumble(CentreH(HERO.base.rect), CentreV(HERO.base.rect), kDyingWithChopper);
    SnatchHero();
    Carrying(b) = 1;
    MayGrab(b) = 0;
    Arm(b).step = 1;
    b.attached = &HERO;  // master
}

// One move of the sweep, then the grab test; true when the carried hero
// has left the view and the game ends.
bool Sweep(Boss& b, int16_t move) {
    OffsetSprite_VT(b, move, 0);
    const int16_t hand = int16_t(CentreH(b.base.rect) + kHandReach * b.facing);
    const int16_t hero = CentreH(HERO.base.rect);
    if (MayGrab(b) && !Carrying(b) && (b.facing == 1 ? hand > hero : hand < hero)) {
        if (hero::Alive(HERO) || HeroUsingShield())  // alive
            Grab(b);
        else
            MayGrab(b) = 0;
    }
    if (RectsOverlap(b.base.rect, mainLEVEL.viewRect) || !levelEXTRA.heroCarried) return false;
    b.base.on = 0;
    if (!Carrying(b)) return false;
    gameOVER = 1;
    GoToLevel("Ante Room ll", 0, "");
    return true;
}

void Fly(Boss& b, int16_t distance) {
    AlignNextStep(&b, kWingAlign, int16_t(b.base.step <= 2 ? b.base.step + 1 : 0));
    if (!Carrying(b) && hero::Alive(HERO)) {  // alive
        const Rect& r = b.base.rect;
        const int16_t dv = int16_t(HERO.base.rect.top - kAboveHead - CentreV(r));
        OffsetSprite(b, 0, dv);
    }
    for (int32_t left = distance; left != 0;) {
        const auto move = int16_t(std::clamp<int32_t>(left, -kSubStep, kSubStep));
        left -= move;
        if (Sweep(b, move)) return;
    }
    AlignPart(&Arm(b), kArmAlign, &b.base, kArmAlign);
    if (Carrying(b)) AlignSpriteToPart(&HERO.base, kHeroAlign, &b, 0, kHandAlign);
}
}  // namespace

void MoveBanshee() {
    TraceCall("MoveBanshee");
    Boss& b = BOSS[uint32_t(bossNum)];
    const auto distance = int16_t(b.speedH);
    if (IsStoned(b)) {
        MoveEnemy_Stoned(b, 0x10000);
        return;
    }
    if (b.base.action != action::banshee) return;
    if (Flight(b) == kWaiting)
        Wait(b);
    else if (Flight(b) == kInFlight && !FarOutsideLevel(b))
        Fly(b, distance);
}
