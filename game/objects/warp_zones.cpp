#include "game/objects/warp_zones.h"

#include "engine/core/call_trace.h"
#include "engine/math/geometry.h"
#include "engine/sprites/level_view.h"
#include "engine/sprites/sprite_alignment.h"
#include "game/core/action_numbers.h"
#include "game/core/globals.h"
#include "game/core/pools.h"
#include "game/core/sprite_moves.h"
#include "game/levels/lifts.h"
#include "platform/toolkit/rects.h"

Rect warpRectLEFT{};
Rect warpRectRIGHT{};

namespace {
constexpr int16_t kZoneGap = 32;     // between the stamp's cell and the zone
constexpr int16_t kZoneWiden = 320;  // the zone beyond the cell's width
}  // namespace

void AddWarpStamp(Rect* zone, const Rect& cell, int8_t side) {
    const bool unset = zone->left >= zone->right || zone->top >= zone->bottom;
    if (unset) {
        *zone = cell;
        if (side < 0) {
            zone->left = int16_t(cell.left - kZoneGap - kZoneWiden);
            zone->right = int16_t(cell.right - kZoneGap);
        } else {
            zone->left = int16_t(cell.left + kZoneGap);
            zone->right = int16_t(cell.right + kZoneGap + kZoneWiden);
        }
    }
    if (cell.top < zone->top) zone->top = cell.top;
    if (cell.bottom > zone->bottom) zone->bottom = cell.bottom;
}

namespace {
constexpr int16_t kLogLimitBelowWater = 8;

// The lift the sprite is, searched from the last slot down; none.
SpriteVT* AsLift(const SpriteClass* sprite) {
    for (liftNum = int8_t(LIFT.Size() - 1); liftNum >= 0; liftNum--) {
        if (&LIFT[uint32_t(liftNum)] == sprite) return &LIFT[uint32_t(liftNum)];
    }
    return nullptr;
}

// A floating log keeps floating at the same height: its water line and
// the limit under it move with it.
void CarryWaterLine(SpriteVT& log, int16_t dv) {
    lift::WaterLine(log) = int16_t(lift::WaterLine(log) + dv);
    log.clipRect = mainLEVEL.levelRect;
    log.clipRect.bottom = int16_t(lift::WaterLine(log) + kLogLimitBelowWater);
}

void SettleAt(SpriteClass& sprite) {
    const Point centre = CentreOf(sprite.base.rect);
    sprite.posH = int32_t(centre.h) * 256;
    sprite.posV = int32_t(centre.v) * 256;
    sprite.oldRect = sprite.base.rect;
}

void BringRiders(const SpriteClass* lift, int16_t dh, int16_t dv) {
    for (SpriteClass* rider = firstSPRITE; rider; rider = rider->nextSprite) {
        if (!rider->base.on || rider->lift != lift) continue;
        OffsetSprite(*rider, dh, dv);
        SettleAt(*rider);
    }
}

// Re-centres the sprite, which stood centred on `from`, on `to` at the
// size of its current frame, its parts moving with it; the move made.
Point Carry(SpriteClass& sprite, Point from, int16_t h, int16_t v) {
    sprite.base.rect = sprite.oldRect;
    sprite.anchorH = from.h;  // centreDeltaH, centreDeltaV: the scratch centre
    sprite.anchorV = from.v;
    CenterRectToFrame(&sprite.base.rect, h, v, sprite.base.CurrentFrame());
    const Point to = CentreOf(sprite.base.rect);
    const auto dh = int16_t(to.h - from.h), dv = int16_t(to.v - from.v);
    for (uint32_t i = 0; i < SpriteClass::kPartCount; i++) {
        if (sprite.parts[i].on) OffsetRect(&sprite.parts[i].rect, dh, dv);
    }
    return Point{dv, dh};
}
}  // namespace

void CheckSpriteWarpExits() {
    TraceCall("CheckSpriteWarpExits");
    // Most rooms have no warp zone: nothing can overlap an empty one, so the
    // walk over every sprite is spared.
    if (EmptyRect(&warpRectLEFT) && EmptyRect(&warpRectRIGHT)) {
        curSPRITE = nullptr;
        return;
    }
    for (curSPRITE = firstSPRITE; curSPRITE; curSPRITE = curSPRITE->nextSprite) {
        SpriteClass& sprite = *curSPRITE;
        if (!sprite.base.on || sprite.lift) continue;
        const Rect& main = sprite.base.rect;
        const Point centre = CentreOf(main);
        const int16_t previous = CentreH(sprite.oldRect);
        const int16_t halfWidth = int16_t((main.right - main.left) / 2);
        const bool outside = !InLevelBounds(main);
        Point move{};
        if (centre.h < previous && outside && RectsOverlap(main, warpRectLEFT)) {
            const auto height = int16_t(warpRectLEFT.bottom - centre.v);
            move = Carry(sprite, centre, int16_t(warpRectRIGHT.left + halfWidth),
                         int16_t(warpRectRIGHT.bottom - height));
        } else if (centre.h > previous && outside && RectsOverlap(main, warpRectRIGHT)) {
            const auto height = int16_t(warpRectRIGHT.bottom - centre.v);
            move = Carry(sprite, centre, int16_t(warpRectLEFT.right - halfWidth),
                         int16_t(warpRectLEFT.bottom - height));
        } else {
            continue;
        }
        OffsetRect(&sprite.realRect, move.h, move.v);
        if (SpriteVT* lift = AsLift(&sprite)) {
            BringRiders(lift, move.h, move.v);
            if (lift->base.action == action::logfloat) CarryWaterLine(*lift, move.v);
        }
        SettleAt(sprite);
    }
}
