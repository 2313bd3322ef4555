// The screens' own sprite copy: scaled when the sizes differ.
#pragma once

#include <cstdint>

#include "platform/toolkit/pixmap.h"

// CopySprite when the source and destination sizes match (width and height
// exchanged for an odd number of quarter turns), else a scaled blit. It
// ignores the shadow mode.
void CopyScaleSprite(PixMapHandle src, PixMapHandle dst, PixMapHandle mask, const Rect* srcRect,
                     const Rect* dstRect, const Rect* clip, int32_t mode, int32_t colorIndex, const void* table,
                     const void* blendTable, uint8_t flipH, uint8_t flipV, int8_t turns, const Rect* maskRect);
