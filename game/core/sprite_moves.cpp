/*
 * Shifts a sprite's parts, brings moveDelta up to date and tests rectangles against the level. The
 * CalculateMoveDelta functions suit moves made without OffsetSprite_VT, which already counts its
 * own.
 */
#include "game/core/sprite_moves.h"

#include "engine/sprites/level_view.h"
#include "platform/toolkit/rects.h"

void OffsetParts(SpriteClass& sprite, int16_t dh, int16_t dv) {
    for (uint32_t n = 0; n < SpriteClass::kPartCount; n++) {
        if (sprite.parts[n].on) OffsetRect(&sprite.parts[n].rect, dh, dv);
    }
}

void CalculateMoveDeltaH(SpriteBaseVT& sprite) {
    // Adds to the total, so a second call counts the same move again: centres 10 and 4 turn 2 into
    // 8, then 14.
    sprite.moveDelta.h = int16_t(sprite.moveDelta.h + RectCentre(sprite.base.rect).h - RectCentre(sprite.oldRect).h);
}

void CalculateMoveDeltaV(SpriteBaseVT& sprite) {
    sprite.moveDelta.v = int16_t(sprite.moveDelta.v + RectCentre(sprite.base.rect).v - RectCentre(sprite.oldRect).v);
}

void CalculateMoveDelta(SpriteBaseVT& sprite) {
    CalculateMoveDeltaH(sprite);
    CalculateMoveDeltaV(sprite);
}

// A null sprite counts as out of bounds.
bool InBounds(const SpriteClass* sprite) { return sprite && InLevelBounds(sprite->base.rect); }

bool InBounds(const Rect* r) { return r && InLevelBounds(*r); }
