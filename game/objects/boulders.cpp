/*
 * Moves the BOULD pool one step at a time. MoveBoulders walks the slots with bouldNum and hands
 * each moving object to Roll, which splits the step into short moves and after each one tests for
 * a landing, then water, then a wall. Landed and TurnAtWall correct the rect pixel by pixel, so
 * Bounce and BoulderHitWall must then rebuild posV and posH from it. BoulderHitWall finds its
 * object through bouldNum, not through an argument, so bouldNum must be right before any call.
 */
#include "game/objects/boulders.h"

#include <cmath>

#include "engine/math/geometry.h"
#include "game/core/action_numbers.h"
#include "game/core/effect_spawning.h"
#include "game/core/globals.h"
#include "game/core/pools.h"
#include "game/core/sound_channels.h"
#include "game/core/sound_layer.h"
#include "game/core/sound_objects.h"
#include "game/core/sprite_moves.h"
#include "game/core/sprite_splashes.h"
#include "game/levels/lifts.h"
#include "game/levels/mask_pixels.h"
#include "game/levels/rule_pieces.h"
#include "game/objects/barrier.h"
#include "game/objects/splash.h"
#include "game/objects/trap_roles.h"
#include "platform/toolkit/rects.h"

namespace {
constexpr int32_t kSubStep = 2048;        // 8 pixels in 24.8
// Speeds are 24.8, so a landing is loud from 768 up, which is 3 pixels a step. The rebound limits
// below are 9.5 and 2.5 pixels a step upward.
constexpr int32_t kLoudLanding = 767;
constexpr int32_t kHighestRebound = -2432, kWeakestRebound = -640;
constexpr float kLimitedBounce = 0.65f;
constexpr int16_t kFallClear = 56;        // floors are felt this far below fallStart
constexpr uint8_t kWall = 251;
using rule_piece::kRollThrough;  // a stamp that lets objects roll through walls
constexpr int8_t kBarrierLayer = 4, kStampLayer = 8;

uint8_t Wall(int16_t h, int16_t v) { return WallPixel(&mainLEVEL, h, v); }
bool Floor(int16_t h, int16_t v) { return Wall(h, v) >= kFloorMask; }
bool Stair(int16_t h, int16_t v) { return Wall(h, v) == 1 || Wall(h, v) == 2; }

ALSound* SoundOf(int16_t kind) {
    switch (kind) {
        case action::logroll: return &logrollSND;
        case action::drum: return &drumSND;
        case action::steelball: return &steelBallSND;
        default: return &bouldSND;
    }
}

// Cuts a move to at most 8 pixels either way and keeps its sign: 3000 gives 2048, -3000 gives
// -2048, 500 stays 500.
int32_t Limited(int32_t value) { return value > kSubStep ? kSubStep : value < -kSubStep ? -kSubStep : value; }

// The layer-8 stamp at the point's cell, -1 outside the level.
int32_t StampAt(int16_t h, int16_t v) {
    const Rect& level = mainLEVEL.levelRect;
    if (h < level.left || h >= level.right || v < level.top || v >= level.bottom) return -1;
    return mainLEVEL.GetPiece(kStampLayer, mainLEVEL.GetPieceNumber(h, v));
}

// Raises the object while the test holds at its feet, not past the level's top.
template <class Test>
void RaiseWhile(SpriteVT& s, Test test) {
    while (test(s.base.rect) && s.base.rect.top > mainLEVEL.levelRect.top) OffsetSprite(s, 0, -1);
}

// The feet are two points 6 pixels either side of the centre and 2 above the bottom. The points 8
// pixels higher must be clear, so an object deep inside solid ground is not lifted out. That gap
// equals the longest sub-step: with a floor at row 100, feet that were at 99 and drop 8 to 107
// still have their upper points at 99, in the clear.
bool LandOnFloor(SpriteVT& s) {
    const Rect& r = s.base.rect;
    const int16_t ch = CentreH(r), b = r.bottom;
    const bool feet = Floor(int16_t(ch - 6), int16_t(b - 2)) || Floor(int16_t(ch + 6), int16_t(b - 2));
    const bool clearAbove = !Floor(int16_t(ch - 6), int16_t(b - 10)) && !Floor(int16_t(ch + 6), int16_t(b - 10));
    if (!feet || !clearAbove) return false;
    RaiseWhile(s, [ch](const Rect& at) {
        return Floor(int16_t(ch - 6), int16_t(at.bottom - 2)) || Floor(int16_t(ch + 6), int16_t(at.bottom - 2));
    });
    return true;
}

bool LandOnStairs(SpriteVT& s) {
    const int16_t ch = CentreH(s.base.rect);
    const auto onStairs = [ch](const Rect& at) {
        return Stair(int16_t(ch - 6), int16_t(at.bottom - 2)) || Stair(int16_t(ch + 6), int16_t(at.bottom - 2));
    };
    if (!onStairs(s.base.rect)) return false;
    RaiseWhile(s, onStairs);
    return true;
}

// The global liftNum is the loop counter: it stays on the lift landed on, or ends at -1 when there
// is none. A floating log also splashes and is given a downward speed of 4.
bool LandOnLift(SpriteVT& s) {
    const int16_t ch = CentreH(s.base.rect);
    for (liftNum = int8_t(LIFT.Size() - 1); liftNum >= 0; liftNum--) {
        SpriteVT& lift = LIFT[uint32_t(liftNum)];
        const Rect& top = lift.base.rect;
        const auto onLift = [&top, ch](const Rect& at) {
            return RectHolds(top, int16_t(ch - 6), int16_t(at.bottom - 2)) ||
                   RectHolds(top, int16_t(ch + 6), int16_t(at.bottom - 2));
        };
        if (!lift.base.on || !LiftIsSolid(lift) || !onLift(s.base.rect)) continue;
        RaiseWhile(s, onLift);
        if (lift.base.action == action::logfloat) {
            DoSplash(action::splash, int16_t(CentreH(top) + 2), int16_t(top.bottom + 8), 0, 5, 1, 0x10000, 0);
            lift.speedV = 4;
        }
        return true;
    }
    return false;
}

// Floors and stairs count only once the centre is more than 56 pixels below fallStart, so an
// object can drop through the floor it starts from: with fallStart 200 they are felt from row 257
// down. Boulders pass through stairs. Lifts catch every kind at any depth, but nothing lands while
// it is rising.
bool Landed(SpriteVT& s) {
    const bool falling = s.speedV > 0;
    if (falling && CentreV(s.base.rect) > trap::FallStart(s) + kFallClear) {
        if (LandOnFloor(s)) return true;
        if (s.base.action != action::boulder && LandOnStairs(s)) return true;
    }
    return falling && LandOnLift(s);
}

// Turns the falling speed into a rebound. With a factor of 0.65 a speed of 5000 would give -3250
// and is held to -2432, while 900 gives -585, too weak, and becomes 0. Factors above 0.65 have no
// upper limit. The landing moved the rect, so posV is taken from it again, or the next step would
// start from the old height.
void Bounce(SpriteVT& s) {
    if (s.speedV > kLoudLanding) PlaySound_RU3(SoundOf(s.base.action), FreeChanRU3(), &s.base.drawRect, 255, 60, 0);
    const float bounce = trap::BounceFactor(s);
    s.speedV = int32_t(std::trunc(bounce * float(-s.speedV)));
    if (bounce <= kLimitedBounce && s.speedV < kHighestRebound) s.speedV = kHighestRebound;
    if (s.speedV > kWeakestRebound) s.speedV = 0;
    s.posV = CentreV(s.base.rect) * 256;
}

// Turns the object back where a wall blocks its way; true when it did.
bool TurnAtWall(SpriteVT& s) {
    const Rect& r = s.base.rect;
    const int16_t ch = CentreH(r), cv = CentreV(r);
    const Rect& level = mainLEVEL.levelRect;
    // The cell one piece higher is looked at too, so a roll-through stamp there also opens the
    // way. Above the level's top the object's own cell stands in for it.
    const auto upper = int16_t(cv - int16_t(mainLEVEL.pieceHeight));
    const int32_t stamp = StampAt(ch, cv), above = upper >= level.top ? StampAt(ch, upper) : stamp;
    s.CheckInBounds();
    if (cv >= level.bottom || stamp == kRollThrough || above == kRollThrough) return false;
    const auto wallAt = [cv](int16_t h) { return Wall(h, cv) > kWall; };
    if (s.facing == -1 && s.speedH < 0) {
        // The leading edge must be in the wall and the trailing edge out of it, so an object
        // wholly inside a wall keeps going instead of turning back and forth. Facing and speed
        // must agree as well; BoulderHitWall flips both, so the next test looks the other way.
        const bool blocked = (wallAt(int16_t(r.left + 1)) && !wallAt(int16_t(r.right - 2))) ||
                             BoundsPixel(r.left, int16_t(r.bottom - 8));
        if (!blocked) return false;
        while ((wallAt(int16_t(r.left + 1)) || r.left <= level.left) && r.right < level.right) OffsetSprite(s, 1, 0);
        BoulderHitWall(int16_t(r.left + 1), true);
        return true;
    }
    if (s.facing == 1 && s.speedH > 0) {
        const bool blocked = (!wallAt(int16_t(r.left + 1)) && wallAt(int16_t(r.right - 2))) ||
                             BoundsPixel(r.right, int16_t(r.bottom - 8));
        if (!blocked) return false;
        while ((wallAt(int16_t(r.right - 2)) || r.right > level.right) && r.left > level.left) OffsetSprite(s, -1, 0);
        BoulderHitWall(int16_t(r.right - 2), true);
        return true;
    }
    return false;
}

void Roll(SpriteVT& s) {
    // The step's move is taken before gravity is added, so the new speed moves the object only in
    // the next step. Landed already sees the new speed, so an object whose rebound died to 0
    // counts as falling again at once.
    int32_t dh = s.speedH, dv = s.speedV;
    s.base.step = int8_t((s.base.step + 1) & 3);
    s.speedV = int32_t(std::trunc(float(s.speedV) + trap::FallAccel(s)));
    // Each axis is used up on its own: dv 3000 with dh 1000 moves 2048 and 1000 first, then 952
    // and 0. A landing drops whatever is left of the step and skips the wall test; a wall drops
    // only the sideways rest.
    while (dv != 0 || dh != 0) {
        const int32_t mv = Limited(dv), mh = Limited(dh);
        s.posV += mv;
        dv -= mv;
        s.posH += mh;
        dh -= mh;
        CentreWithParts(s, int16_t(s.posH >> 8), int16_t(s.posV >> 8));
        if (Landed(s)) {
            Bounce(s);
            break;
        }
        CheckWaterSplash_Self(&s, 0, 0xC000, 0, 1);
        // The water check can change the action to a splash, which must not bounce or turn any
        // more.
        if (s.base.action == action::splash) break;
        if (TurnAtWall(s)) dh = 0;
    }
    s.CalcFlipH();
    if (!InLevelBounds(&s)) s.base.on = 0;
    CalculateMoveDelta(s);
}
}  // namespace

bool FreeBoulder() { return FindFreeSlot(BOULD, bouldNum); }

SpriteVT* NewBoulder(int16_t h, int16_t v) {
    SpriteVT* boulder = TakeEffectSlot(BOULD, bouldNum, action::boulder);
    if (!boulder) return nullptr;
    CentreWithParts(*boulder, h, v);
    const Rect& r = boulder->base.rect;
    boulder->posH = CentreH(r) * 256;
    boulder->posV = CentreV(r) * 256;
    // With speedH 0 MoveBoulders passes the boulder over, so it hangs still, without gravity,
    // until it is given a sideways speed.
    boulder->speedH = boulder->speedV = 0;
    trap::FallStart(*boulder) = 0;
    boulder->Activate();
    return boulder;
}

void BoulderHitWall(int16_t h, bool wallHit) {
    SpriteVT& s = BOULD[uint32_t(bouldNum)];
    const int16_t ch = CentreH(s.base.rect), cv = CentreV(s.base.rect);
    s.posH = ch * 256;
    if (wallHit) {
        // The point is tested against the level before its cell is looked up.
        if (RectHolds(mainLEVEL.levelRect, h, cv)) {
            const int32_t cell = mainLEVEL.GetPieceNumber(h, cv);
            const uint16_t piece = mainLEVEL.GetPiece(kBarrierLayer, cell);
            if (IsClosedBarrier(piece)) DoBarrier(cell, piece, 0, 1);
        }
        // With option 1 each wall hit moves fallStart to the present height, so the object ignores
        // floors for the next 56 pixels and drops to a lower one.
        if (trap::Option(s) == 1) trap::FallStart(s) = cv;  // the fall starts again here
    }
    PlaySound_RU3(SoundOf(s.base.action), FreeChanRU3(), &s.base.drawRect, 256, wallHit ? 60 : 63, 0);
    s.speedH = -s.speedH;
    s.facing = int8_t(-s.facing);
}

void MoveBoulders() {
    for (bouldNum = int8_t(BOULD.Size() - 1); bouldNum >= 0; bouldNum--) {
        SpriteVT& s = BOULD[uint32_t(bouldNum)];
        const int16_t kind = s.base.action;
        if (s.base.on && kind != action::barrsplat && kind != action::splash && s.speedH != 0) Roll(s);
    }
}
