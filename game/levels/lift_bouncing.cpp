/*
 * Turns moving lifts round at floors, the level's edges, other lifts and stoppers. For each lift
 * BounceLifts works out a probe point ahead of it and takes it through these tests in turn;
 * backing out moves the point together with the lift, so the next test starts from the corrected
 * place. The index of the lift at hand is the global liftNum, which BounceLift reads instead of
 * being given a lift, so it must be a valid index at that call.
 */
#include "engine/math/geometry.h"
#include "game/levels/lift_bouncing.h"

#include "engine/core/call_trace.h"
#include "engine/sprites/sprite_alignment.h"
#include "game/core/frame_registry.h"
#include "game/core/globals.h"
#include "game/core/pools.h"
#include "game/core/sprite_moves.h"
#include "game/levels/lift_kinds.h"
#include "game/levels/lift_stoppers.h"
#include "game/levels/lifts.h"
#include "game/levels/mask_pixels.h"
#include "platform/toolkit/rects.h"

namespace {
constexpr int16_t kProbeBelow = 24;    // a lift going down looks this far below itself
constexpr int16_t kStopperMargin = 8;  // a lift this near a stopper does not turn at other lifts
constexpr int16_t kStillNarrowing = 3;

bool IsFloor(int16_t h, int16_t v) { return WallPixel(&mainLEVEL, h, v) >= kFloorMask; }
bool OutsideLevel(Point p) { return !RectHolds(mainLEVEL.levelRect, p.h, p.v); }

// The large platform's width: every lift is set against a stopper and
// probes for one by it.
int16_t LargePlatformWidth() { return platformFRAME[1].Width(); }

bool Bounces(const SpriteVT& lift) {
    if (!lift.base.on || !LiftIsSolid(lift)) return false;
    const LiftKind* kind = LiftKindOf(lift.base.action);
    // A lift whose action has no entry among the kinds bounces.
    return !kind || kind->bounces;
}

bool Meets(const Rect& a, const Rect& b) {
    // The comparisons are strict: rectangles that merely touch, one ending at 100 and the other
    // starting there, do not meet.
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

const Rect& StopperRect(const Stopper& stopper, int8_t dirH) {
    return dirH == -1 ? stopper.leftRect : stopper.rightRect;
}

bool AtStopper(const SpriteVT& lift) {
    for (auto* link = stopLIST.First(); link; link = stopLIST.Next(link)) {
        Rect r = StopperRect(*link->item, lift.facing);
        r.left = int16_t(r.left - kStopperMargin);
        r.right = int16_t(r.right + kStopperMargin);
        if (Meets(lift.realRect, r)) return true;
    }
    return false;
}

bool BlockedVertically(const SpriteVT& lift, Point p) {
    const Rect& r = lift.realRect;
    // Right edges are exclusive, so the lift's last column is right - 1. The three samples lie on
    // the probe's row, not on the lift's own edge.
    return IsFloor(r.left, p.v) || IsFloor(CentreH(r), p.v) || IsFloor(int16_t(r.right - 1), p.v) ||
           OutsideLevel(p);
}

// Backs a lift out of what it ran into one pixel at a time against its
// heading, never further than the level is tall or wide. A lift with no
// heading on that axis (a rock lift rising out of its water under its own
// rule) has no way back to take and is left as it is.
void BackOutVertically(SpriteVT& lift, Point& p) {
    if (lift.dirV == 0) return;
    const int16_t limit = int16_t(mainLEVEL.levelRect.bottom - mainLEVEL.levelRect.top);
    int16_t total = 0;
    // Each step moves lift and probe together until the probe's row is clear: going down with
    // three blocked rows, total ends at -3.
    for (int16_t moved = 0; moved < limit && BlockedVertically(lift, p) && InBounds(&lift); moved++)
        AdjustLiftV(&lift, int8_t(-lift.dirV), &p.v, &total);
    AdjustLiftSprites(&lift, 0, total);
    lift.speedV = -lift.speedV;
    lift.dirV = int8_t(-lift.dirV);
}

void BackOutHorizontally(SpriteVT& lift, Point& p) {
    if (lift.facing == 0) return;
    const int16_t limit = int16_t(mainLEVEL.levelRect.right - mainLEVEL.levelRect.left);
    int16_t total = 0;
    // Tests the pixel behind the probe, so the probe stops on the wall's first column. Going right
    // with a wall from 100 and the probe at 102, two steps bring the lift's right edge to 100,
    // flush with the wall.
    for (int16_t moved = 0; moved < limit && IsFloor(int16_t(p.h - lift.facing), p.v) && InBounds(&lift); moved++)
        AdjustLiftH(&lift, int8_t(-lift.facing), &p.h, &total);
    AdjustLiftSprites(&lift, total, 0);
    lift.speedH = -lift.speedH;
    lift.facing = int8_t(-lift.facing);
}

// Turns at another solid lift whose rectangle the probe (or the point 4
// pixels below it) enters; a lift met head-on turns too. True when it turned.
bool TurnAtOtherLifts(SpriteVT& lift, Point& p) {
    bool turned = false;
    for (uint32_t i = 0; i < LIFT.Size(); i++) {
        SpriteVT& other = LIFT[i];
        if (&other == &lift || !other.base.on || !LiftIsSolid(other)) continue;
        // Asked again for each other lift, since a turn changes facing and with it the stopper
        // rectangle that counts.
        if (AtStopper(lift)) continue;
        for (int16_t k = 0; k < 2; k++) {
            if (!RectHolds(other.base.rect, p.h, int16_t(p.v + 4 * k))) continue;
            lift.speedH = -lift.speedH;
            lift.facing = int8_t(-lift.facing);
            // The lift has already turned, so equal headings now mean opposite ones before: 1
            // against -1 has become -1 and -1, and the other is sent off to 1. A lift caught up
            // from behind keeps its heading.
            if (other.facing == lift.facing) {
                other.speedH = -other.speedH;
                other.facing = int8_t(-other.facing);
            }
            turned = true;
            // The old probe lies on the side the lift has just turned away from, so it is worked
            // out again before the next test.
            p = CalcLiftCheck(&lift);
        }
    }
    return turned;
}

Point StopperProbe(const SpriteVT& lift, Point p) {
    const int16_t width = LargePlatformWidth();
    // The platform's width is centred on the lift, whatever the lift's own width: with width 64
    // and centre 200 the probe is at 167 going left and 232 going right, or 234 at speed 4.
    const int16_t x = int16_t(CentreH(lift.realRect) - width / 2);
    p.h = lift.facing == -1 ? int16_t(x - 1) : lift.facing == 1 ? int16_t(x + width) : CentreH(lift.realRect);
    if (lift.speedH == 4 || lift.speedH == -4) p.h = int16_t(p.h + 2 * lift.facing);
    return p;
}

void TurnAtStoppers(const SpriteVT& lift, Point p) {
    for (auto* link = stopLIST.First(); link; link = stopLIST.Next(link)) {
        const Stopper& stopper = *link->item;
        Rect r = StopperRect(stopper, lift.facing);
        // Without a sideways heading the test takes the whole span from the right rectangle's left
        // edge to the left rectangle's right edge.
        if (lift.facing == 0)
            r = Rect{stopper.rightRect.top, stopper.rightRect.left, stopper.rightRect.bottom,
                     stopper.leftRect.right};
        if (lift.dirV == 0) {
            r.left = int16_t(r.left + kStillNarrowing);
            r.right = int16_t(r.right - kStillNarrowing);
        }
        if (RectHolds(r, p.h, p.v)) {
            // The rectangle, narrowed or not, is also what the lift is set against. Returning at
            // once keeps a second stopper from turning the lift back.
            BounceLift(&r);
            return;
        }
    }
}
}  // namespace

void BounceLifts() {
    TraceCall("BounceLifts");
    bool bounced = false;
    // With no lifts the start value is -1 and the loop does not run. The index is an int8_t, so
    // LIFT may hold at most 128 entries.
    for (liftNum = int8_t(LIFT.Size() - 1); liftNum >= 0; liftNum--) {
        SpriteVT& lift = LIFT[uint32_t(liftNum)];
        if (!Bounces(lift)) continue;
        // The probe is worked out from realRect, so this comes first.
        SetSpriteReal(&lift, 1);
        Point p = CalcLiftCheck(&lift);
        if (lift.speedV != 0 && BlockedVertically(lift, p)) BackOutVertically(lift, p);
        if (lift.speedH != 0 && (IsFloor(p.h, p.v) || OutsideLevel(p))) BackOutHorizontally(lift, p);
        if (TurnAtOtherLifts(lift, p)) bounced = true;
        if (!bounced) TurnAtStoppers(lift, StopperProbe(lift, p));
    }
}

// Gives a point outside the edge the lift is heading for, or the middle on an axis without a
// heading. For a realRect from 100 to 164 across and 50 to 60 down, going right and down gives h
// 164, v 84; going left and level gives h 99, v 55.
Point CalcLiftCheck(const SpriteVT* lift) {
    const Rect& r = lift->realRect;
    const int16_t h = lift->facing == -1 ? int16_t(r.left - 1) : lift->facing == 1 ? r.right : CentreH(r);
    const int16_t v = lift->dirV == -1  ? int16_t(r.top - 1)
                      : lift->dirV == 1 ? int16_t(r.bottom + kProbeBelow)
                                        : int16_t(r.top + (r.bottom - r.top) / 2);
    return Point{v, h};
}

void BounceLift(const Rect* stopRect) {
    SpriteVT& lift = LIFT[uint32_t(liftNum)];
    Rect& main = lift.base.rect;
    const int16_t before = CentreH(main);
    lift.speedH = -lift.speedH;
    lift.speedV = -lift.speedV;
    lift.facing = int8_t(-lift.facing);
    lift.dirV = int8_t(-lift.dirV);
    if (stopRect) {
        const int16_t width = LargePlatformWidth();
        // The heading is already reversed here, so -1 means the lift was going right: with the
        // stopper's left edge at 300 and a width of 64 it is set from 236 to 300.
        if (lift.facing == -1) {
            main.right = stopRect->left;
            main.left = int16_t(stopRect->left - width);
        } else if (lift.facing == 1) {
            main.left = stopRect->right;
            main.right = int16_t(stopRect->right + width);
        }
        // The rectangle has the large platform's width at this point; it is fitted to the lift's
        // current frame around the same centre.
        if (const Frame* frame = lift.base.CurrentFrame()) {
            const Point centre = RectCentre(main);
            CenterRectToFrame(&main, centre.h, centre.v, frame);
        }
    }
    // Passes on how far the centre moved sideways, which is 0 when stopRect is null.
    AdjustLiftSprites(&lift, int16_t(CentreH(main) - before), 0);
}

// The probe moves against facing, not by delta, so lift and probe stay together only when delta is
// -facing, as BackOutHorizontally passes it.
void AdjustLiftH(SpriteVT* lift, int8_t delta, int16_t* probeH, int16_t* total) {
    OffsetSprite_VT(*lift, delta, 0);
    lift->realRect.left = int16_t(lift->realRect.left + delta);
    lift->realRect.right = int16_t(lift->realRect.right + delta);
    *total = int16_t(*total + delta);
    *probeH = int16_t(*probeH - lift->facing);
}

// The same rule holds here with dirV: delta has to be -dirV for the probe to keep its distance.
void AdjustLiftV(SpriteVT* lift, int8_t delta, int16_t* probeV, int16_t* total) {
    OffsetSprite_VT(*lift, 0, delta);
    lift->realRect.top = int16_t(lift->realRect.top + delta);
    lift->realRect.bottom = int16_t(lift->realRect.bottom + delta);
    *total = int16_t(*total + delta);
    *probeV = int16_t(*probeV - lift->dirV);
}
