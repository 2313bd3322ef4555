/*
 * Flies vultures from their perches at the hero and back. MoveVultures moves the current one in
 * small chunks, and before each chunk of a dive MoveVulturesDive may end the leg and cancel the
 * movement left over. AnimateVultures walks the whole pool and handles what goes by animation
 * steps: perching, turns between legs, the loop and the splat. The two share the step, the quarter
 * turns, actionCount, which holds a frame, and StateT, which separates the sweep and loop (1) from
 * the way down and the way home (0). A vulture that is away counts down its delay and then glides
 * in from outside the view.
 */
#include "engine/app/random.h"
#include "engine/levels/level.h"
#include "engine/math/geometry.h"
#include "engine/sprites/level_view.h"
#include "game/core/action_numbers.h"
#include "game/core/effect_spawning.h"
#include "game/core/game_time.h"
#include "game/core/globals.h"
#include "game/core/lookup_tables.h"
#include "game/core/pools.h"
#include "game/core/sound_channels.h"
#include "game/core/sound_layer.h"
#include "game/core/sound_objects.h"
#include "game/core/sprite_moves.h"
#include "game/core/sprite_splashes.h"
#include "game/enemies/enemy_off.h"
#include "game/enemies/pests/pest_base.h"
#include "game/enemies/pests/vultures.h"
#include "game/herofile/hero_file.h"
#include "game/levels/mask_pixels.h"
#include "game/objects/fire_smoke.h"
#include "game/screens/help_system.h"
#include "platform/toolkit/rects.h"

// A vulture's perch is its posH, posV; the leg it flies is drawn with its
// quarter turns.
// In the dive frames, step 0 glides in, 1 lands, 2 flies a straight leg and
// 3 turns between two legs; the leg's turns are 0 down, 3 forward, 2 up and
// 1 back.
uint8_t diveSound;

namespace {
// A chunk of 12 is smaller than the 32 pixel perch box and the 36 pixel zones at the side bounds,
// so a vulture cannot jump over them between two tests.
constexpr int32_t kComeBackSpeed = 40, kLegSpeed = 12, kTurnSpeed = 6;
constexpr int16_t kChunk = 12, kFallChunk = 8;
constexpr int32_t kFallStep = 4, kFastestFall = 20;
constexpr uint8_t kLanding = 139;
constexpr int8_t kGlide = 0, kLand = 1, kLeg = 2, kTurn = 3;
constexpr int8_t kDown = 0, kBack = 1, kUp = 2, kForward = 3;
constexpr int8_t kLastFlap = 5, kLastSplat = 4;
constexpr int32_t kSplashScale = 0x8000;
constexpr int8_t kNovice = 0;
constexpr float kReturnDelay[4] = {30, 20, 9, 8};

int16_t Turns(int8_t facing, int32_t speed) { return int16_t(facing * speed); }

void Recentre(SpriteVT& v) { PlacePest(v, PestPlace::kRecentred); }
void CentreOnPerch(SpriteVT& v) { CentreOnFrame(v, int16_t(v.posH), int16_t(v.posV)); }

// The perch point lies in the square of the given side about the vulture's
// centre (the square is its perch test box, pest::Other).
bool PerchInBox(SpriteVT& v, int16_t side) {
    const Point c = CentreOf(v.base.rect);
    const auto left = int16_t(c.h - side / 2), top = int16_t(c.v - side / 2);
    Rect& box = pest::Other(v);
    box = Rect{top, left, int16_t(top + side), int16_t(left + side)};
    // Left and top are inside the box, right and bottom are not: a side of 8 accepts a perch from
    // 4 pixels before the centre to 3 past it.
    return box.left <= v.posH && v.posH < box.right && box.top <= v.posV && v.posV < box.bottom;
}

void PlayAtScreen(SpriteVT& v, ALSound* sound) {
    PlaySound_RU3(sound, NextChanRU3(), &v.base.drawRect, 255, 60, 0);
}

// The target is the higher of two heights, 12 above the hero's head and 44 above his feet, but at
// least 40 below the vulture. For a hero from 300 to 360 these are 288 and 316, so 288; a vulture
// centred at 260 makes it 300.
void SetDiveTarget(SpriteVT& v) {
    const Rect& hero = HERO.base.rect;
    int16_t& target = pest::DiveTarget(v);
    target = int16_t(hero.top - 12);
    if (hero.bottom - 44 < target) target = int16_t(hero.bottom - 44);
    const int16_t floor = int16_t(CentreV(v.base.rect) + 40);
    if (target < floor) target = floor;
}

// The quarter turns must already be 0 and StateT 0, as both callers leave them, or the first leg
// would not be a dive down. AnimateVultures clears diveSound at the start of its pass, so vultures
// that dive together cry once.
void StartDive(SpriteVT& v) {
    if (!diveSound) {
        PlayAtScreen(v, &birdSND[1]);
        diveSound = 1;
    }
    StartAction(v, action::vultdive, kLeg);
    Recentre(v);
    v.speedV = kLegSpeed;
    SetDiveTarget(v);
}

// Each turn between two legs: `step` 3 at the speeds given, re-centred.
void StartTurn(SpriteVT& v, int32_t speedH, int32_t speedV) {
    v.base.step = kTurn;
    v.speedH = speedH;
    v.speedV = speedV;
    Recentre(v);
}

// Ends the glide in one of two ways: the vulture slows for a landing or, with DiveReady set, snaps
// to its perch and dives at once. Both cancel the rest of this step's movement, which was meant
// for the glide.
void Arrive(SpriteVT& v, int16_t* dh, int16_t* dv) {
    v.base.flipH = 0;
    v.base.turns = 0;
    v.base.actionCount = 0;
    pest::Alive(v) = 1;
    *dh = *dv = 0;
    int8_t& divesAtOnce = pest::DiveReady(v);
    if (divesAtOnce == 0) {
        v.speedH /= 2;
        v.speedV /= 2;
        v.base.step = kLand;
        Recentre(v);
        // StateT 1 stops the glide tests and lets the landing test run.
        pest::StateT(v) = 1;
        OffsetSprite_VT(v, int16_t(v.speedH), int16_t(v.speedV));
        return;
    }
    // The perch comes before the dive because StartDive measures its target from where the vulture
    // is.
    CentreOnPerch(v);
    v.speedH = v.speedV = 0;
    pest::StateT(v) = 0;
    StartDive(v);
    divesAtOnce = 0;
}

// The side bound the sweep would face is never flown at.
int8_t SweepFacing(const SpriteVT& v) {
    const int16_t x = CentreH(v.base.rect);
    int8_t facing = CentreH(HERO.base.rect) < x ? -1 : 1;
    // With the right bound at 1000, a vulture from 949 to 1016 sweeps left even if the hero is to
    // its right.
    if ((vultMaxRight - 52 < x && x <= vultMaxRight + 16 && facing == 1) ||
        (vultMaxLeft - 16 <= x && x < vultMaxLeft + 52 && facing == -1))
        facing = int8_t(-facing);
    return facing;
}

bool ForwardLegEnds(const SpriteVT& v) {
    // On the way home the forward leg is only a short link and ends at once.
    if (pest::StateT(v) == 0) return true;
    const int16_t x = CentreH(v.base.rect), hero = CentreH(HERO.base.rect);
    // The timer holds back only the turn for passing the hero; the zone near a side bound ends the
    // leg whatever the timer says.
    const bool mayTurnUp = pest::TimerB(v) == 0;
    if (v.facing == 1) return (vultMaxRight - 36 < x && x < vultMaxRight) || (hero < x && mayTurnUp);
    return (vultMaxLeft < x && x < vultMaxLeft + 36) || (x < hero && mayTurnUp);
}

// Ends a leg by position, testing before each chunk. Except for the forward leg, it acts only
// while StateT is 0; with StateT at 1 EndLoopLeg ends the others by animation steps.
void StraightLeg(SpriteVT& v, int16_t* dh, int16_t* dv) {
    const Point c = CentreOf(v.base.rect);
    const int8_t f = v.facing;
    switch (v.base.turns) {
        case kDown:
            if (pest::StateT(v) != 0) return;
            // The dive ends past the target height or within 24 pixels of the lowest bound,
            // whichever comes first.
            if (!(pest::DiveTarget(v) < c.v || v.base.rect.bottom > vultMaxBottom - 24)) return;
            v.facing = SweepFacing(v);
            // EndLoopLeg counts this down during the forward leg, so the sweep lasts a few
            // animation steps before passing the hero can end it.
            pest::TimerB(v) = 4;
            v.base.flipH = v.facing == -1 ? 1 : 0;
            StartTurn(v, Turns(v.facing, kTurnSpeed), kTurnSpeed);
            v.base.actionCount = 1;
            // From here the sweep and one tight loop follow; EndLoopLeg sets this back to 0 as the
            // loop closes.
            pest::StateT(v) = 1;
            *dh = *dv = 0;
            OffsetSprite_VT(v, int16_t(v.speedH), int16_t(v.speedV));
            return;
        case kForward:
            // actionCount keeps the short homeward leg visible for an animation step before it may
            // end.
            if (v.base.actionCount != 0 || !ForwardLegEnds(v)) return;
            StartTurn(v, Turns(f, kTurnSpeed), -kTurnSpeed);
            v.base.actionCount = 1;
            *dh = *dv = 0;
            OffsetSprite_VT(v, int16_t(v.speedH), int16_t(v.speedV));
            return;
        case kUp:
            // On the way home it climbs until its centre is more than 24 pixels above the perch:
            // above 176 for a perch at 200.
            if (pest::StateT(v) != 0 || c.v >= v.posV - 24) return;
            StartTurn(v, Turns(f, -kTurnSpeed), -kTurnSpeed);
            v.base.actionCount = 1;
            *dh = *dv = 0;
            return;
        case kBack:
            if (pest::StateT(v) != 0) return;
            // Flying back from a sweep to the right, with a perch at 500, it starts to sink once
            // its centre is left of 552.
            if (!((c.h < v.posH + 52 && f == 1) || (v.posH - 52 < c.h && f == -1))) return;
            StartTurn(v, Turns(f, -kTurnSpeed), kTurnSpeed);
            *dh = *dv = 0;
            OffsetSprite_VT(v, Turns(f, -kTurnSpeed), 0);
            return;
        default:
            return;
    }
}

// The vulture is set on its perch and then backed out along its own speed until it has left the
// view, so its way in leads straight through the perch.
void ComeBack(SpriteVT& v) {
    StartAction(v, action::vultdive, kGlide);
    CentreOnPerch(v);
    v.facing = int8_t(pest::SetH(v));
    v.speedH = v.facing * kComeBackSpeed;
    v.speedV = kComeBackSpeed;
    v.base.flipH = v.facing == -1 ? 1 : 0;
    pest::Kind(v) = pest::kVulture;
    pest::StateT(v) = 0;
    v.base.turns = 0;
    // The table of its last state, such as fire or stone, must go, or AnimateVultures would still
    // burn it or skip it.
    v.lookup = nullptr;
    v.color.Reset();
    v.base.on = 1;
    do {
        OffsetSprite_VT(v, int16_t(-v.speedH), int16_t(-v.speedV));
    } while (RectsOverlap(v.base.rect, mainLEVEL.viewRect));
    v.Activate();
    PlayAtScreen(v, &birdSND[0]);
}

// Limits a distance to the range from -most to most: 40 in chunks of 12 goes as 12, 12, 12 and 4.
int16_t Chunk(int16_t left, int16_t most) {
    return left > most ? most : left < -most ? int16_t(-most) : left;
}

void Fly(SpriteVT& v) {
    // These are copies, so a speed halved during the flight counts from the next step, while
    // zeroing them through the pointers stops this one.
    auto dh = int16_t(v.speedH), dv = int16_t(v.speedV);
    while (dh != 0 || dv != 0) {
        // Tested anew in each round, because landing changes the action in the middle of the loop.
        if (v.base.action == action::vultdive) MoveVulturesDive(&dh, &dv);
        const int16_t h = Chunk(dh, kChunk);
        OffsetSprite_VT(v, h, 0);
        dh = int16_t(dh - h);
        const int16_t d = Chunk(dv, kChunk);
        OffsetSprite_VT(v, 0, d);
        dv = int16_t(dv - d);
    }
}

void Splat(SpriteVT& v) {
    const Rect& r = v.base.rect;
    // Lifts the vulture out of the floor pixel by pixel; the level's top stops the loop if there
    // is no way out.
    while (WallPixel(&mainLEVEL, CentreH(r), int16_t(r.bottom - 2)) > kLanding && r.bottom > mainLEVEL.levelRect.top)
        OffsetSprite_VT(v, 0, -1);
    PlayAtScreen(v, &splatSND);
    StartPestAction(v, action::vultsplat, 0, PestPlace::kBottom);
    // The puff is made only for a burning vulture, and its alpha is lowered only if one was made.
    if (v.lookup && v.lookup == fireTABLE && DoSmokePuff(CentreH(r), r.bottom))
        EXTRA[uint32_t(extraNum)].color.alpha = int8_t(EXTRA[uint32_t(extraNum)].color.alpha - 8);
    v.speedH = v.speedV = 0;
}

// The speed grows by 4 a step to 20, which is moved as 8, 8 and 4 with water, floor and bounds
// tested after each part, so a thin floor is not skipped. Water is tested first and ends the fall.
void Fall(SpriteVT& v) {
    if (v.speedV < kFastestFall) v.speedV += kFallStep;
    auto dv = int16_t(v.speedV);
    while (dv != 0) {
        const int16_t d = Chunk(dv, kFallChunk);
        OffsetSprite_VT(v, 0, d);
        dv = int16_t(dv - d);
        if (CheckWaterSplash_Self(&v, 0, kSplashScale, 0, 1)) return;
        const Rect& r = v.base.rect;
        if (WallPixel(&mainLEVEL, CentreH(r), int16_t(r.bottom - 2)) > kLanding) {
            Splat(v);
            return;
        }
        if (!InBounds(&r)) {
            EnemyOff(&v);
            return;
        }
    }
}

bool Novice() { return heroFILE.SkillLevel() == kNovice; }

// Perched: now and then it dives at the hero, else it flaps.
void Perch(SpriteVT& v) {
    if (pest::StateT(v) != 0) return;
    // The odds are 1 in 200 on an animation step, and on Novice half of those are thrown away,
    // leaving 1 in 400.
    const bool chance = RandomOfIn("AnimateVultures", 200) == 0;
    const bool novice = Novice();
    const bool noviceLets = !novice || RandomOfIn("AnimateVultures", 100) >= 50;
    if (chance && noviceLets && !helpSYST.active && !HERO.takingItem) {
        StartDive(v);
        return;
    }
    v.base.step = v.base.step >= kLastFlap ? 0 : int8_t(v.base.step + 1);
    Recentre(v);
}

// The tight loop's legs end here, on the vulture's next animation step.
void EndLoopLeg(SpriteVT& v) {
    const int8_t f = v.facing;
    switch (v.base.turns) {
        case kBack:
            // With StateT at 0 the vulture is on its way home, and StraightLeg ends this leg by
            // position.
            if (!pest::StateT(v)) return;
            StartTurn(v, Turns(f, -kTurnSpeed), kTurnSpeed);
            break;
        case kDown:
            if (!pest::StateT(v)) return;
            StartTurn(v, Turns(f, kTurnSpeed), kTurnSpeed);
            // The loop is closed: the legs that follow lead home.
            pest::StateT(v) = 0;
            break;
        case kUp:
            if (!pest::StateT(v)) return;
            StartTurn(v, Turns(f, -kTurnSpeed), -kTurnSpeed);
            break;
        default:
            if (pest::TimerB(v) != 0) pest::TimerB(v)--;
            return;
    }
    // Holds the turn frame for one more animation step before StartNextLeg picks the leg.
    v.base.actionCount = 1;
}

// After a turn, the next leg.
void StartNextLeg(SpriteVT& v) {
    const int8_t f = v.facing;
    const int8_t was = int8_t(v.base.turns);
    // The back leg on the way home has no further leg; the glide takes over and looks for the
    // perch.
    if (was == kBack && pest::StateT(v) == 0) {
        v.base.step = kGlide;
        Recentre(v);
        return;
    }
    struct Leg {
        int8_t turns;
        int32_t speedH, speedV;
        int16_t moveH, moveV;
    };
    // The order is down, forward, up, back. The small move carries on in the old direction to
    // finish the corner: from down to forward with facing 1 it is 6 pixels down, then 12 to the
    // right a step.
    const Leg next = was == kBack  ? Leg{kDown, 0, kLegSpeed, Turns(f, -kTurnSpeed), 0}
                     : was == kDown ? Leg{kForward, Turns(f, kLegSpeed), 0, 0, kTurnSpeed}
                     : was == kUp   ? Leg{kBack, Turns(f, -kLegSpeed), 0, 0, -kTurnSpeed}
                                    : Leg{kUp, 0, -kLegSpeed, Turns(f, kTurnSpeed), 0};
    v.base.step = kLeg;
    v.base.turns = next.turns;
    v.speedH = next.speedH;
    v.speedV = next.speedV;
    Recentre(v);
    OffsetSprite_VT(v, next.moveH, next.moveV);
    // Only the forward leg on the way home gets this hold, as StraightLeg would otherwise end it
    // before its frame had been shown for a step.
    v.base.actionCount = was == kDown && pest::StateT(v) == 0 ? 1 : 0;
}
}  // namespace

void SetVultureDelay(SpriteVT& vulture) {
    const int8_t skill = heroFILE.SkillLevel();
    // From 30 seconds at skill 0 down to 8 at skill 3; any other skill leaves the old delay as it
    // was.
    if (skill >= 0 && skill <= 3) pest::TimerD(vulture) = GameSecs(kReturnDelay[skill]);
}

// Takes the distances still to go in this step and may zero them. It works on the current pest,
// which must be the vulture Fly is moving.
void MoveVulturesDive(int16_t* dh, int16_t* dv) {
    SpriteVT& v = CurrentPest();
    switch (v.base.step) {
        case kGlide:
            if (pest::StateT(v) != 0) return;
            // A return at 40 is halved to 20 and then 10 as it nears the perch; 10 no longer
            // passes the test, so the braking stops there.
            if ((v.speedH > 10 || v.speedH < -10) && PerchInBox(v, 128)) {
                v.speedH /= 2;
                v.speedV /= 2;
            }
            if (PerchInBox(v, 32)) Arrive(v, dh, dv);
            return;
        case kLand:
            // Only the perch within about 4 pixels ends the landing; the vulture is then set
            // exactly on it with its speeds and turns cleared for the next dive.
            if (pest::StateT(v) != 1 || !PerchInBox(v, 8)) return;
            StartAction(v, action::vultflap, int8_t(RandomOf(6)));
            Recentre(v);
            CentreOnPerch(v);
            v.speedH = v.speedV = 0;
            v.base.flipH = 0;
            v.base.turns = 0;
            v.base.actionCount = 0;
            pest::StateT(v) = 0;
            *dh = *dv = 0;
            return;
        case kLeg:
            StraightLeg(v, dh, dv);
            return;
        default:
            return;
    }
}

void MoveVultures() {
    SpriteVT& v = CurrentPest();
    const int16_t a = v.base.action;
    if (a == action::vultdive || a == action::vultflap) {
        Fly(v);
    } else if (a == action::vultfall) {
        Fall(v);
    } else if (a == -1 && !helpSYST.active) {
        if (pest::TimerD(v) == 0) ComeBack(v);
        else pest::TimerD(v)--;
    }
    v.realRect = v.base.rect;
}

void AnimateVultures() {
    diveSound = 0;
    // The pass uses the shared cursor pestNum, which CurrentPest follows, and leaves it at -1.
    for (pestNum = int8_t(PEST.Size() - 1); pestNum >= 0; pestNum--) {
        SpriteVT& v = CurrentPest();
        // A stone vulture is passed over whole, so its frame stays frozen.
        if (!v.base.on || pest::Kind(v) != pest::kVulture || (v.lookup && v.lookup == stoneTABLE)) continue;
        if (v.lookup && v.lookup == fireTABLE) AnimateSprite_Fire(&v);
        // A held frame uses up one count and does nothing else, though a burning vulture's fire
        // has already been animated above.
        if (v.base.actionCount != 0) {
            v.base.actionCount--;
            continue;
        }
        switch (v.base.action) {
            case action::vultsplat:
                if (v.base.step < kLastSplat) {
                    v.base.step++;
                    PlacePest(v, PestPlace::kBottom);
                } else {
                    EnemyOff(&v);
                }
                break;
            case action::vultdive:
                if (v.base.step == kLeg) EndLoopLeg(v);
                else if (v.base.step == kTurn) StartNextLeg(v);
                break;
            case action::vultflap:
                Perch(v);
                break;
            case action::vultfall:
                // A dead vulture is mirrored on each animation step that is not held, so it
                // tumbles as it falls.
                if (!pest::Alive(v)) v.base.flipH = int16_t(1 - v.base.flipH);
                break;
            default:
                break;
        }
    }
}
