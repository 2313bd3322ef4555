// Rectangle copies between pixel maps of different depths, converting every
// pixel: 8-bit indexed to 16 and 32 bits (through a table built from a colour
// table, optionally through a gamma table), 16 to 32 bits and 32 to 16 bits.
// Rectangles are in each map's own coordinates; the clip is in destination
// coordinates. There is no scaling: rectangles of different sizes copy nothing.
#pragma once

#include <cstdint>

#include "engine/pixels/gamma_table.h"
#include "engine/pixels/pixel_conversions.h"
#include "platform/toolkit/pixmap.h"

// The 8-to-16 and 8-to-32 bit colour tables, rebuilt by every 8-bit copy.
extern uint16_t flushTABLE[256];
extern uint32_t flushLongTABLE[256];

void CopyRect8To16(PixMapHandle src, PixMapHandle dst, const Rect* srcRect, const Rect* dstRect,
                   const Rect* clipRect, CTabHandle colors, const GammaTable* gamma);
void CopyRect8To32(PixMapHandle src, PixMapHandle dst, const Rect* srcRect, const Rect* dstRect,
                   const Rect* clipRect, CTabHandle colors, const GammaTable* gamma);
void CopyRect16To32(PixMapHandle src, PixMapHandle dst, const Rect* srcRect, const Rect* dstRect,
                    const Rect* clipRect, const GammaTable* gamma);
void CopyRect32To16(PixMapHandle src, PixMapHandle dst, const Rect* srcRect, const Rect* dstRect,
                    const Rect* clipRect, const GammaTable* gamma);

