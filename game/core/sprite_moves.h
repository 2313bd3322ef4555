// Moving sprites and testing them against the level: the moves that parts
// follow and that the half-step drawing of "Enhanced FPS" counts, and the
// overlap test with the level's area.
#pragma once

#include <cstdint>

#include "engine/sprites/sprite_class.h"
#include "game/core/sprite_classes.h"
#include "platform/toolkit/rects.h"
#include "platform/types.h"

// The centre of the rectangle, each coordinate truncated toward zero.
inline Point RectCentre(const Rect& r) {
    return Point{int16_t(r.top + (r.bottom - r.top) / 2), int16_t(r.left + (r.right - r.left) / 2)};
}

// Moves the rectangle of each part that is on.
void OffsetParts(SpriteClass& sprite, int16_t dh, int16_t dv);
// Moves the sprite's rectangle, and the rectangle of each part that is on.
// Inline: most sprites that move have no part on, and the effects move
// hundreds of times a step.
inline void OffsetSprite(SpriteClass& sprite, int16_t dh, int16_t dv) {
    OffsetRect(&sprite.base.rect, dh, dv);
    if (sprite.AnyPartOn()) OffsetParts(sprite, dh, dv);
}
// OffsetSprite, and the move added to moveDelta.
inline void OffsetSprite_VT(SpriteBaseVT& sprite, int16_t dh, int16_t dv) {
    OffsetSprite(sprite, dh, dv);
    sprite.moveDelta.h = int16_t(sprite.moveDelta.h + dh);
    sprite.moveDelta.v = int16_t(sprite.moveDelta.v + dv);
}
// Adds to moveDelta how far the centre of the sprite's rectangle lies from
// the centre of oldRect (centres truncate toward zero).
void CalculateMoveDeltaH(SpriteBaseVT& sprite);
void CalculateMoveDeltaV(SpriteBaseVT& sprite);
void CalculateMoveDelta(SpriteBaseVT& sprite);

// The sprite's rectangle, or the rectangle, overlaps the level's bounds.
bool InBounds(const SpriteClass* sprite);
bool InBounds(const Rect* r);
