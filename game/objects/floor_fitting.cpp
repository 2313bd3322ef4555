/*
 * Finds resting places by probing the wall value under a centre column and stepping one pixel at a
 * time. The floor fits walk down until something holds, then back up while the row above holds
 * too, so a start in the air and a start inside the floor end at the same height. Callers choose
 * the probed row with dv.
 */
#include "engine/math/geometry.h"
#include "game/objects/floor_fitting.h"

#include "engine/levels/level.h"
#include "engine/sprites/level_view.h"
#include "engine/sprites/sprite_alignment.h"
#include "game/core/globals.h"
#include "game/core/sprite_classes.h"
#include "game/core/sprite_moves.h"
#include "game/hero/floor_tests.h"
#include "game/levels/lifts.h"
#include "game/levels/mask_pixels.h"
#include "platform/toolkit/rects.h"

namespace {
constexpr int8_t kFloorAlignPoint = 6;


int16_t WallUnder(const Rect& r, int32_t v) { return WallPixel(&mainLEVEL, CentreH(r), int16_t(v)); }

// Moves the sprite one pixel; when it has left the level, puts it back where
// `saved` says and answers false.
bool StepWithin(SpriteBaseVT* sprite, int16_t dv, const Rect& saved) {
    // The step is made first and tested after, so failure must undo the whole walk; saved has to
    // be a copy, not the sprite's own rectangle.
    OffsetSprite(*sprite, 0, dv);
    if (InBounds(sprite)) return true;
    OffsetSprite(*sprite, int16_t(saved.left - sprite->base.rect.left), int16_t(saved.top - sprite->base.rect.top));
    return false;
}

bool StepWithin(Rect* rect, int16_t dv, const Rect& saved) {
    OffsetRect(rect, 0, dv);
    if (InLevelBounds(*rect)) return true;
    *rect = saved;
    return false;
}
}  // namespace

Point GetSpriteFloorPoint(const SpriteClass* sprite, int8_t n) {
    Point p{};
    if (sprite->base.action != 0 && n >= 0) p = GetAlignPoint(&sprite->base, n);
    // A point of (0, 0) counts as unset. The bottom edge is already the first row below the
    // sprite, so only an align point needs the added 1.
    if (p == Point{}) {
        const Rect& r = sprite->base.rect;
        return Point{r.bottom, CentreH(r)};
    }
    return Point{int16_t(p.v + 1), p.h};
}

bool AdjustSpriteToFloor(SpriteBaseVT* sprite, int16_t dv, uint8_t lifts) {
    const Rect saved = sprite->base.rect;
    while (!CheckFloors(sprite, 0, int8_t(dv), lifts))
        if (!StepWithin(sprite, 1, saved)) return false;
    // The lift found on the way down stays recorded.
    if (lifts && sprite->lift) lifts = 0;
    // Here dv - 1 is the row above the one that stopped the fall; finding floor there means the
    // sprite is still sunk in.
    while (CheckFloors(sprite, 0, int8_t(dv - 1), lifts))
        if (!StepWithin(sprite, -1, saved)) return false;
    return true;
}

void AdjustSpriteToCeiling(SpriteBaseVT* sprite, int16_t dv, int16_t threshold) {
    // This is a reference, so both tests below follow the sprite as it moves.
    const Rect& r = sprite->base.rect;
    const int16_t levelTop = mainLEVEL.levelRect.top;
    auto above = [&] { return WallUnder(r, r.top + dv); };
    while (above() < threshold && above() <= 0 && r.top >= levelTop) OffsetSprite(*sprite, 0, -1);
    auto under = [&] {
        const int16_t x = WallUnder(r, r.top + dv + 1);
        return x >= threshold || x == 1 || x == 2 || r.top < levelTop;
    };
    while (under() && InBounds(sprite)) OffsetSprite(*sprite, 0, 1);
}

bool AdjustRectToFloor(Rect* rect, int16_t dv, int16_t threshold) {
    const Rect saved = *rect;
    // With dv 0 and floor from row 110, a bottom at 100 sinks ten pixels and one at 115 rises
    // five. Lifts only stop the fall; they do not push the rectangle up.
    while (WallUnder(*rect, rect->bottom + dv) < threshold && !CheckLifts(CentreH(*rect), int16_t(rect->bottom + dv)))
        if (!StepWithin(rect, 1, saved)) return false;
    while (WallUnder(*rect, rect->bottom + dv - 1) >= threshold)
        if (!StepWithin(rect, -1, saved)) return false;
    return true;
}

void AdjustRectToFloor_Water(Rect* rect, int16_t dv, int16_t threshold) {
    const Rect& level = mainLEVEL.levelRect;
    auto stopsFall = [&] {
        const int16_t x = WallUnder(*rect, rect->bottom + dv);
        return x >= threshold || x == kWaterMask || x == kSwampWaterMask ||
               CheckLifts(CentreH(*rect), int16_t(rect->bottom + dv)) || rect->bottom >= level.bottom;
    };
    while (!stopsFall()) OffsetRect(rect, 0, 1);
    // The name is a verb here: it tells whether the row above is still solid or water, so the
    // rectangle rises to the surface. Moving lifts play no part in it.
    auto lifts = [&] {
        const int16_t x = WallUnder(*rect, rect->bottom + dv - 1);
        return (x >= threshold || x == kWaterMask || x >= kSwampWaterMask) && rect->top > level.top;
    };
    while (lifts()) OffsetRect(rect, 0, -1);
}
