/*
 * Takes the gargoyle through its life by action: waiting out of sight and crying, flying in to
 * snatch the hero, or burning, falling and fading until it waits again. MoveGargoyle picks the
 * routine for the action, while AnimateBurningGargoyle steps the fire and finally calls
 * ResetGargoyle. Both, and GargoyleCheckPit, work on BOSS[bossNum], so bossNum must be set before
 * they are called. The wait and the attack flag are also changed from outside the flight by
 * EnableGargoyle, SendGargoyle and DisableGargoyle.
 */
#include "game/bosses/gargoyle.h"

#include <algorithm>

#include "engine/app/random.h"
#include "engine/math/geometry.h"
#include "engine/sprites/level_view.h"
#include "engine/sprites/sprite_alignment.h"
#include "engine/text/strings.h"
#include "game/bosses/boss.h"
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
#include "game/core/view_rects.h"
#include "game/enemies/stoning.h"
#include "game/hero/hero_jumping.h"
#include "game/hero/hero_roles.h"
#include "game/herofile/hero_file.h"
#include "game/levels/level_entry.h"
#include "game/levels/lifts.h"
#include "game/levels/mask_pixels.h"
#include "game/objects/fire_smoke.h"
#include "game/objects/shield.h"
#include "platform/toolkit/rects.h"

namespace {
constexpr int16_t kWaiting = -1;
constexpr int16_t kCryStep = 20;       // steps between cries, less the step of the cry
constexpr int16_t kSubStep = 8;        // the flight moves this far at most between tests
constexpr int16_t kLead = 12;          // the lead point, ahead of its centre
constexpr int16_t kAboveHero = 56;     // it comes in this high above the hero's feet
constexpr int16_t kFallLimit = 24;     // a burning gargoyle's fastest fall
constexpr int16_t kSmoulderSteps = 10;
constexpr uint8_t kFloor = 139;        // wall values above are floors

Boss& Gargoyle() { return BOSS[uint32_t(bossNum)]; }

// The gargoyle's fields by role: timerD the wait before the next cry (-1
// never), arrivalDelay the wait it is reset to, timerB the cries still to
// come or the steps before a drop, stateT attacking (flying) or falling
// (burning), stateD carrying the hero, turnedBack turned back, timerG the
// smoulder count.
int16_t& Wait(SpriteVT& g) { return boss::TimerD(g); }
int16_t& FullWait(SpriteVT& g) { return boss::ArrivalDelay(g); }
int16_t& Countdown(SpriteVT& g) { return boss::TimerB(g); }
int8_t& Engaged(SpriteVT& g) { return boss::StateT(g); }
int8_t& Carrying(SpriteVT& g) { return boss::StateD(g); }
int8_t& TurnedBack(SpriteVT& g) { return boss::TurnedBack(g); }
int16_t& Smoulder(SpriteVT& g) { return boss::TimerG(g); }

bool IsFloor(int16_t h, int16_t v) { return WallPixel(&mainLEVEL, h, v) > kFloor; }

int16_t LeadPoint(const Boss& g) { return int16_t(CentreH(g.base.rect) + g.facing * kLead); }

// It comes: just outside the view on its side, at the hero's height.
void Come(Boss& g) {
    StartAction(g, action::gargflap, int8_t(RandomOf(4) & 3));
    const Frame* frame = g.base.CurrentFrame();
    const int16_t width = frame ? frame->Width() : 0, height = frame ? frame->Height() : 0;
    const Rect& view = mainLEVEL.viewRect;
    const int16_t bottom = int16_t(HERO.base.rect.bottom - kAboveHero);
    // It starts just touching the view's edge: flying right with the view's left at 100 and a
    // frame 60 wide, it spans 40 to 100, so its first slice of flight already brings it in.
    const int16_t left = g.facing == 1 ? int16_t(view.left - width) : view.right;
    g.base.rect = Rect{int16_t(bottom - height), left, bottom, int16_t(left + width)};
    g.speedH = g.facing * (heroFILE.SkillLevel() == 0 ? 14 : 20);
    g.base.flipH = g.facing == -1;
    g.animDir = (RandomOf(2) & 1) ? -1 : 1;
    // Clears what an earlier visit may have left; without Engaged set it would fly past the hero
    // and not grab him.
    Carrying(g) = 0;
    g.lift = nullptr;  // riding
    Engaged(g) = 1;
    g.realRect = g.base.rect;
    g.color.Reset();
    g.moveDelta = Point{};
}

// A wait above zero counts down, -1 stays as it is and so keeps the gargoyle silent, and zero
// brings a cry. With the wait set back to 20, the next cry comes 21 steps later. The cry that
// brings the countdown to zero also brings the gargoyle.
void MoveWaiting(Boss& g) {
    int16_t& wait = Wait(g);
    if (wait != 0) {
        if (wait > 0) wait--;
        return;
    }
    wait = kCryStep;
    Countdown(g)--;
    // The side is chosen at the first cry and kept for the rest. A hero in the right half of the
    // view gives 1, so it enters from the left and crosses the view toward him.
    if (g.facing == 0) g.facing = CentreH(HERO.base.rect) > CentreH(mainLEVEL.viewRect) ? 1 : -1;
    CryBeyondView(&gargoyleSND[0], g.facing, Countdown(g));
    if (Countdown(g) == 0) Come(g);
}

// The wings run through frames 0 to 3 and back, one frame a move step, with the flap sounding at
// frame 3 as they turn.
void Flap(Boss& g) {
    int8_t& step = g.base.step;
    if (g.animDir == -1) {
        if (step > 0) step--;
        if (step <= 0) g.animDir = 1;
    } else {
        if (step <= 2) step++;
        if (step >= 3) {
            PlayLevelSound_RU3(&gargoyleSND[1], NextChanRU3(), &g.base.rect, 255, 60);
            g.animDir = -1;
        }
    }
    RefitCentred(g);
}

void Grab(Boss& g) {
    OffsetSprite_VT(g, 0, -4);
    PlayLevelSound_RU3(&gargoyleSND[0], NextChanRU3(), &g.base.rect, 255, 60);
    SnatchHero();
    Carrying(g) = 1;
    // With Engaged cleared it cannot grab a second time, even after dropping him; TurnedBack at
    // zero starts the outward leg of the carry.
    Engaged(g) = 0;
    TurnedBack(g) = 0;
    g.attached = &HERO;  // master
}

// True as soon as one side sticks out, not just when the whole gargoyle has gone.
bool OutOfView(const Rect& r) { return r.left < mainLEVEL.viewRect.left || r.right > mainLEVEL.viewRect.right; }

// Back inside the view, one pixel at a time, and round toward the pit.
void TurnBack(Boss& g) {
    const Rect& view = mainLEVEL.viewRect;
    const int16_t dh = g.base.rect.left < view.left ? 1 : -1;
    // The count stops the loop after one view's width, since a gargoyle wider than the view would
    // never fit inside.
    for (int16_t moved = 0; OutOfView(g.base.rect) && moved < view.right - view.left; moved++)
        OffsetSprite_VT(g, dh, 0);
    g.facing = int8_t(-g.facing);
    g.speedH = -g.speedH;
    g.base.flipH = !g.base.flipH;
    TurnedBack(g) = 1;
    // Counted in slices of flight, not steps. At speed 20 a step has three slices, so ten run out
    // during the fourth step after the turn, and from then on it looks for a pit to drop him in.
    Countdown(g) = 10;
    g.moveDelta = Point{};
}

// The carried hero is taken to the room below.
void LeaveWithHero() {
    // Set before GoToLevel, so he is already falling when the change of room begins.
    HERO.base.action = action::fall;
    char name[32];
    PToCStr(levelEXTRA.fallLevel, name);
    GoToLevel(name, 0, "");
}

void MoveFlying(Boss& g) {
    if (FarOutsideLevel(g)) return;  // a gargoyle that missed flies on out of sight
    const int32_t dx = g.speedH;
    Flap(g);
    // Until it has him it follows his height: with his top at 200 its centre is put at 184 on each
    // step, so jumping or ducking does not take him out of its path.
    if (!Carrying(g) && hero::Alive(HERO)) {  // alive
        OffsetSprite(g, 0, int16_t(HERO.base.rect.top - 16 - CentreV(g.base.rect)));
        CalculateMoveDeltaV(g);
    }
    int16_t lead = LeadPoint(g);
    // The step is cut up so that the hero's centre and the pit are tested at least every 8 pixels:
    // a speed of 20 goes as 8, 8 and 4, and -14 as -8 and -6.
    for (int32_t left = dx; left != 0;) {
        const auto chunk = int16_t(std::clamp<int32_t>(left, -kSubStep, kSubStep));
        OffsetSprite_VT(g, chunk, 0);
        left -= chunk;
        lead = LeadPoint(g);
        // Called for its side effect: finding a pit sets overPit, which stays set after the pit is
        // passed and later allows the turn.
        GargoyleCheckPit();
        const int16_t heroCentre = CentreH(HERO.base.rect);
        // The grab comes when the point 12 pixels ahead of its centre passes the hero's centre. A
        // hero who is not alive can still be taken if he is using the shield; otherwise the attack
        // ends and it flies on.
        if (Engaged(g) && !Carrying(g) && (g.facing == 1 ? lead > heroCentre : lead < heroCentre)) {
            if (hero::Alive(HERO) || HeroUsingShield())
                Grab(g);
            else
                Engaged(g) = 0;
        }
        // The outward leg: it carries him on until a pit has been seen and its own edge leaves the
        // view. The rest of the step is dropped after the turn, because those slices still point
        // the old way.
        if (Carrying(g) && !TurnedBack(g)) {
            if (g.overPit && OutOfView(g.base.rect)) {
                TurnBack(g);
                lead = LeadPoint(g);
                left = 0;
            }
        } else if (Carrying(g)) {
            if (Countdown(g) > 0) {
                Countdown(g)--;
            } else if (GargoyleCheckPit()) {
                HeroFall(1, 0);
                Carrying(g) = 0;
                g.attached = nullptr;
            }
        }
        // In a room with heroCarried set, leaving the view completely switches the gargoyle off,
        // and a hero still in its claws goes to the level named by fallLevel. The return skips
        // placing him under a gargoyle that is gone.
        if (!RectsOverlap(g.base.rect, mainLEVEL.viewRect) && levelEXTRA.heroCarried) {
            g.base.on = 0;
            if (Carrying(g)) LeaveWithHero();
            return;
        }
    }
    // Done after the last slice so that he hangs from its final position, his centre 24 pixels
    // below its bottom.
    if (Carrying(g)) CentreWithParts(HERO, lead, int16_t(g.base.rect.bottom + 24));
    // The hit rectangle reaches 12 pixels further on the side it faces.
    g.realRect = g.base.rect;
    if (g.facing >= 0)
        g.realRect.right = int16_t(g.realRect.right + kLead);
    else
        g.realRect.left = int16_t(g.realRect.left - kLead);
}

// Either point 8 pixels beside its centre meets a floor's top: solid just
// above its bottom and open 8 pixels higher.
bool Landed(const Boss& g, int16_t h) {
    const int16_t bottom = g.base.rect.bottom;
    // With its bottom at 200, height 198 must be solid and 190 open. A point deep inside a wall
    // therefore does not count as a landing, and slices of at most 8 pixels cannot jump over a
    // floor's top.
    return IsFloor(h, int16_t(bottom - 2)) && !IsFloor(h, int16_t(bottom - 10));
}

void Settle(Boss& g) {
    DoSmokePuff(CentreH(g.base.rect), g.base.rect.bottom);
    g.speedV = 0;
    // This also stops MoveBurning from adding fall speed; with speedV at zero, later calls of
    // FallBurning do nothing.
    Engaged(g) = 0;
}

// Falls speedV in slices; true once it has come to rest on a floor or lift.
bool FallBurning(Boss& g) {
    // The level's height bounds the upward pushes, so a point that never gets clear cannot loop
    // forever.
    const int16_t limit = int16_t(mainLEVEL.levelRect.bottom - mainLEVEL.levelRect.top);
    for (int32_t left = g.speedV; left != 0;) {
        const auto chunk = int16_t(std::clamp<int32_t>(left, -kSubStep, kSubStep));
        OffsetSprite_VT(g, 0, chunk);
        left -= chunk;
        const int16_t l = int16_t(CentreH(g.base.rect) - 8), r = int16_t(CentreH(g.base.rect) + 8);
        if (Landed(g, l) || Landed(g, r)) {
            // It may have sunk several pixels into the floor, so it rises one at a time until both
            // points are clear.
            for (int16_t n = 0; n < limit && (IsFloor(l, int16_t(g.base.rect.bottom - 2)) ||
                                              IsFloor(r, int16_t(g.base.rect.bottom - 2)));
                 n++)
                OffsetSprite_VT(g, 0, -1);
            Settle(g);
            return true;
        }
        if (CheckLifts(l, g.base.rect.bottom) || CheckLifts(r, g.base.rect.bottom)) {
            // liftNum is read straight after CheckLifts, before another lift test can change it.
            SpriteVT& lift = LIFT[uint32_t(liftNum)];
            auto onLift = [&](int16_t h) {
                // A Point takes its vertical coordinate first.
                return PtInRect(Point{int16_t(g.base.rect.bottom - 1), h}, &lift.base.rect);
            };
            for (int16_t n = 0; n < limit && (onLift(l) || onLift(r)); n++) OffsetSprite_VT(g, 0, -1);
            Settle(g);
            g.lift = &lift;  // riding
            return true;
        }
    }
    return false;
}

void MoveBurning(Boss& g) {
    Rect flames = g.base.rect;
    flames.left = int16_t(flames.left + 8);
    flames.right = int16_t(flames.right - 8);
    // The flames thin out with alpha: 32 gives three, 16 to 31 two, 8 to 15 one, and anything
    // lower only smoke.
    const int8_t alpha = g.color.alpha;
    if (alpha == 32)
        DoSmallFlames(&flames, 3);
    else if (alpha > 15)
        DoSmallFlames(&flames, 2);
    else if (alpha > 7)
        DoSmallFlames(&flames, 1);
    else
        DoFireSmoke(&flames, 1);
    // Engaged here means still falling: the speed grows by one a step up to 24, and stops growing
    // once it has settled.
    if (Engaged(g)) g.speedV = std::min<int32_t>(g.speedV + 1, kFallLimit);
    // Sideways speed dies away by one toward zero, but only on steps when no frame is being held.
    if (g.base.actionCount == 0 && g.speedH != 0) g.speedH += g.speedH > 0 ? -1 : 1;  // stepTime
    OffsetSprite_VT(g, int16_t(g.speedH), 0);
    FallBurning(g);
}
}  // namespace

void MoveGargoyle() {
    Boss& g = Gargoyle();
    // Stone comes before the action, so a stoned gargoyle neither waits, flies nor burns until it
    // is released.
    if (IsStoned(g)) return MoveEnemy_Stoned(g, 65536);
    switch (g.base.action) {
    case kWaiting: MoveWaiting(g); break;
    case action::gargflap: MoveFlying(g); break;
    case action::gargflame: MoveBurning(g); break;
    default: break;
    }
}

// Looks at the row of cells 12 pixels above the view's bottom. Twelve points must all be free of
// floor: three columns, 32 pixels behind the lead point, at it and 24 ahead, each at four depths.
// Facing right with the lead at 300, the columns are 268, 300 and 324. A failed test returns false
// but leaves overPit as it was.
bool GargoyleCheckPit() {
    Boss& g = Gargoyle();
    const int16_t x0 = LeadPoint(g);
    const int16_t cell = mainLEVEL.GetPieceNumber(x0, int16_t(mainLEVEL.viewRect.bottom - 12));
    const int16_t rowTop = mainLEVEL.GetPieceRect(cell).top;
    for (const int16_t dh : {int16_t(-32 * g.facing), int16_t(0), int16_t(24 * g.facing)})
        for (const int16_t dv : {4, 12, 20, 28})
            if (IsFloor(int16_t(x0 + dh), int16_t(rowTop + dv))) return false;
    g.overPit = 1;
    return true;
}

// Burns in stages: the frames advance to 4, ten calls smoulder, then AnimateSprite_Fire runs until
// it returns false. From then on alpha drops by 2 a call, and at zero or below the gargoyle goes
// back to waiting.
void AnimateBurningGargoyle() {
    Boss& g = Gargoyle();
    if (g.base.step <= 3) {
        g.base.step++;
        RefitCentred(g);
        if (g.base.step <= 3) g.base.actionCount = 1;  // stepTime: two animation steps a frame
        return;
    }
    if (Smoulder(g) < kSmoulderSteps) {
        Smoulder(g)++;
        return;
    }
    if (AnimateSprite_Fire(&g)) return;
    g.color.alpha = int8_t(g.color.alpha - 2);
    if (g.color.alpha > 0) return;
    // ResetGargoyle overwrites the wait, so a -1 is remembered and put back; otherwise a gargoyle
    // disabled while burning would start crying again.
    const bool never = Wait(g) == -1;
    ResetGargoyle(&g);
    if (never) Wait(g) = -1;
}

// Puts any gargoyle back to waiting, even one that was switched off. Four cries will come before
// it does, and facing 0 makes it choose its side afresh. While the black knight is on, it waits
// ten seconds longer.
void ResetGargoyle(SpriteVT* s) {
    s->base.action = kWaiting;
    Wait(*s) = FullWait(*s);
    Countdown(*s) = 4;
    s->base.on = 1;
    s->color.Reset();
    s->lookup = nullptr;
    s->facing = 0;
    if (BKNIGHT.base.on) Wait(*s) = int16_t(Wait(*s) + GameSecs(10));
}

void EnableGargoyle() {
    // Gargoyle() reads bossNum, so the loop borrows it and gives it back; a boss pass under way
    // would otherwise lose its place. Only the first waiting gargoyle from the top slot down is
    // reset.
    const int8_t outer = bossNum;
    for (bossNum = int8_t(BOSS.Size() - 1); bossNum >= 0; bossNum--) {
        Boss& g = Gargoyle();
        if (g.base.on && g.base.action == kWaiting) {
            ResetGargoyle(&g);
            break;
        }
    }
    bossNum = outer;
}

void SendGargoyle() {
    for (uint32_t i = 0; i < BOSS.Size(); i++) {
        Boss& g = BOSS[i];
        if (!g.base.on || g.base.action != kWaiting) continue;
        // The next move step then cries, counts down to zero and brings it in at once, even if its
        // wait was -1.
        Wait(g) = 0;
        Countdown(g) = 1;
        Engaged(g) = 1;
    }
}

// A waiting gargoyle falls silent, and a burning one will stay silent after its reset. One in
// flight can no longer grab the hero, but one already carrying him keeps him.
void DisableGargoyle() {
    for (uint32_t i = 0; i < BOSS.Size(); i++) {
        Boss& g = BOSS[i];
        if (!g.base.on) continue;
        const int16_t a = g.base.action;
        if (a == kWaiting || a == action::gargflame) Wait(g) = -1;
        if (a == action::gargflap || a == action::gargflame) Engaged(g) = 0;
    }
}
