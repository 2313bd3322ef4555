// Copies through a rounded rectangle, plain or brightened, in 32-pixel
// tiles through the sprite and colour-effect blitters.
#pragma once

#include <cstdint>

#include "platform/toolkit/pixmap.h"
#include "platform/types.h"

// Copies through a rounded rectangle framed in the destination rectangle
// (with invert: through everything of the game area outside it).
void CopyRoundRect(PixMapHandle src, PixMapHandle dst, const Rect* srcRect, const Rect* dstRect, int16_t mode,
                   int16_t cornerSize, uint8_t invert);
// The same, brightened: brightness 24 leaves colours, 48 makes them white,
// 0 black (16 bits; 8-bit maps are copied unchanged; 32 bits is fatal).
void HiliteRoundRect(PixMapHandle src, PixMapHandle dst, const Rect* srcRect, const Rect* dstRect,
                     int16_t cornerSize, int16_t brightness, uint8_t invert);
