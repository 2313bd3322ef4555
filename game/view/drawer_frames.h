// What the object drawers share: the source rectangle of a sprite's current
// frame, and the blits most rows of their tables make, the frame to the
// sprite's draw rectangle in buildPMAP.
#pragma once

#include <cstdint>

#include "engine/blit/blit_pixel_formats.h"
#include "engine/sprites/sprite_base.h"
#include "platform/toolkit/pixmap.h"
#include "platform/types.h"

// The current frame's rectangle on its sheet; none when the step lies
// outside the frame array, and then the drawers draw nothing.
const Rect* FrameRect(const SpriteBase& sprite);
// Frame n of the array, none when n lies outside its `count` frames.
const Rect* FrameRect(const Frame* array, int32_t count, int32_t n);

// DrawSprite (the shadow-casting wrapper) of the source to the sprite's draw
// rectangle, mode 1, no colour index; nothing without a source.
void DrawFrame(PixMapHandle sheet, const SpriteBase& sprite, const Rect* source, const Rect* clip,
               const void* table, const RGBAColor16* levels, uint8_t flipH, uint8_t flipV = 0,
               int8_t turns = 0);
// The plain blitter, which knows no shadow mode, likewise, without tables
// or flips unless given.
void CopyFrame(PixMapHandle sheet, const SpriteBase& sprite, const Rect* source, const Rect* clip,
               int32_t mode, uint8_t flipH = 0);
// The colour-effect blitter, which knows no shadow mode, likewise.
void CopyFrameRGB(PixMapHandle sheet, const SpriteBase& sprite, const Rect* source, const Rect* clip,
                  int32_t mode, const void* table, const RGBAColor16* levels, uint8_t flipH,
                  PixMapHandle alphaMap, int32_t colorIndex = -1);
// CopyScaleSpriteRGB (scaled when the sizes differ) likewise.
void ScaleFrameRGB(PixMapHandle sheet, const SpriteBase& sprite, const Rect* source, const Rect* clip,
                   int32_t mode, const void* table, const RGBAColor16* levels, uint8_t flipH, uint8_t flipV,
                   int8_t turns, PixMapHandle alphaMap);

// The low byte of a flip or turn field, as the blitters take it.
inline uint8_t Low(int16_t field) { return uint8_t(field); }

// A level rectangle moved to view coordinates: plus (destination left -
// view h, destination top - view v) of the level in play.
Rect LevelToView(const Rect& level);
