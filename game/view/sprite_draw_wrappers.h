// The wrappers through which the object drawers draw sprite frames. In the
// normal pass each draws the frame with the 16-bit colour-effect blitter; in
// shadow mode (shadow_mode.h) each draws instead a silhouette of the frame:
// black at a shadow alpha (16 of 32 unless a wrapper says otherwise), moved
// by the shadow offset, laid cell by cell over the level's cached scenery
// with the stairs, floors and walls of the mask layers cut out.
//
// Arguments are the colour-effect blitter's, in its order: source sheet,
// destination, mask, source rectangle, destination rectangle, clip (nil:
// the destination's bounds), transfer mode, colour index (-1 for none),
// lookup table, colour levels, flips, quarter turns; then each wrapper's
// own. A silhouette ignores the mode, mask, colour index, table and levels.
#pragma once

#include <cstdint>

#include "engine/blit/blit_pixel_formats.h"
#include "platform/toolkit/pixmap.h"
#include "platform/types.h"

void DrawSprite(PixMapHandle src, PixMapHandle dst, PixMapHandle mask, const Rect* srcRect, const Rect* dstRect,
                const Rect* clip, int32_t mode, int32_t colorIndex, const void* table, const RGBAColor16* levels,
                uint8_t flipH, uint8_t flipV, int8_t turns);

// With a mask rectangle and an alpha plane. Its silhouette takes the
// levels' alpha when that is 15 or less, else 16, so callers pass levels.
void DrawSpriteAlpha(PixMapHandle src, PixMapHandle dst, PixMapHandle mask, const Rect* srcRect,
                     const Rect* dstRect, const Rect* clip, int32_t mode, int32_t colorIndex, const void* table,
                     const RGBAColor16* levels, uint8_t flipH, uint8_t flipV, int8_t turns, const Rect* maskRect,
                     PixMapHandle alphaMap);

// DrawSprite whose silhouette has the given alpha, not capped.
void DrawSpriteFadeShadow(PixMapHandle src, PixMapHandle dst, PixMapHandle mask, const Rect* srcRect,
                          const Rect* dstRect, const Rect* clip, int32_t mode, int32_t colorIndex,
                          const void* table, const RGBAColor16* levels, uint8_t flipH, uint8_t flipV, int8_t turns,
                          int8_t shadowAlpha);

// DrawSpriteAlpha whose silhouette has the given alpha, not capped.
void DrawSpriteAlphaShadow(PixMapHandle src, PixMapHandle dst, PixMapHandle mask, const Rect* srcRect,
                           const Rect* dstRect, const Rect* clip, int32_t mode, int32_t colorIndex,
                           const void* table, const RGBAColor16* levels, uint8_t flipH, uint8_t flipV,
                           int8_t turns, const Rect* maskRect, PixMapHandle alphaMap, int8_t shadowAlpha);

// Scaled to the destination when the sizes differ. Its silhouette is not
// scaled: the frame at its natural size, centred on the shadow's rectangle
// and cut to it.
void DrawScaleSprite(PixMapHandle src, PixMapHandle dst, PixMapHandle mask, const Rect* srcRect,
                     const Rect* dstRect, const Rect* clip, int32_t mode, int32_t colorIndex, const void* table,
                     const RGBAColor16* levels, uint8_t flipH, uint8_t flipV, int8_t turns, const Rect* maskRect,
                     PixMapHandle alphaMap);

// The hero's wrapper. Its shadow is the frame turned upside down and
// squashed to half height, from 2 pixels above the sprite's bottom, black
// at half strength; it ignores the offset and the mask layers.
void DrawSprite2(PixMapHandle src, PixMapHandle dst, PixMapHandle mask, const Rect* srcRect, const Rect* dstRect,
                 const Rect* clip, int32_t mode, int32_t colorIndex, const void* table, const RGBAColor16* levels,
                 uint8_t flipH, uint8_t flipV, int8_t turns);

// The unscaled blitter when the sizes match (width and height exchanged
// for an odd number of quarter turns), else the scaled one. No shadow mode:
// what a drawer draws through it in the shadow pass is drawn as normal.
void CopyScaleSpriteRGB(PixMapHandle src, PixMapHandle dst, PixMapHandle mask, const Rect* srcRect,
                        const Rect* dstRect, const Rect* clip, int32_t mode, int32_t colorIndex, const void* table,
                        const RGBAColor16* levels, uint8_t flipH, uint8_t flipV, int8_t turns,
                        const Rect* maskRect, PixMapHandle alphaMap, const Rect* alphaRect);
