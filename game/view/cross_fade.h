// The cross-fade of two pictures into a third at one of 257 levels (0: all
// the first picture, 256: all the second), for 16-bit 5-5-5 pixel maps and
// for 8-bit ones (alpha planes).
//
// The pixels are blended in an ordered 4x4 pattern of eight phases, each
// covering two pixels of every 4x4 tile. A full blend at level L writes
// every pixel once: the pixels of phase i & 7 carry weight (i + 8) / 8 out
// of 32 for i = L - 8 ... L - 1. An incremental call (full 0) runs only the
// phase of its own level, L - 1, with weight (L + 7) / 8; eight calls at
// consecutive levels refresh every pixel once, so a slowly rising fade costs
// one eighth of a blend per level. The pattern is anchored at the top-left
// of the clipped destination.
//
// Rectangles are in each pixel map's own coordinates; nothing is drawn
// unless rect1 and destRect have the same size and destRect meets the clip
// (which is cut to the destination's bounds). rect2 is trimmed with rect1;
// callers pass two sources of the same size. Any integer level is taken
// modulo 257 (-1 is 256); level 0 with full 0 draws nothing.
#pragma once

#include <cstdint>

#include "platform/toolkit/pixmap.h"
#include "platform/types.h"

void BlendSprite(PixMapHandle source1, PixMapHandle source2, PixMapHandle destination, const Rect* rect1,
                 const Rect* rect2, const Rect* destRect, const Rect* clip, int32_t level, uint8_t full);
void BlendSprite_8(PixMapHandle source1, PixMapHandle source2, PixMapHandle destination, const Rect* rect1,
                   const Rect* rect2, const Rect* destRect, const Rect* clip, int32_t level, uint8_t full);

// One pixel's blend with weight 0-32: a + floor(w x (b - a) / 32), for each
// 5-bit channel of a 5-5-5 pixel, or for a byte.
uint16_t BlendPixel16(uint16_t a, uint16_t b, int32_t weight);
uint8_t BlendPixel8(uint8_t a, uint8_t b, int32_t weight);

// The first column and row that phase 0-7 visits in a 4x4 tile.
struct BlendPhase {
    int16_t column;
    int16_t row;
};
extern const BlendPhase kBlendPhases[8];

// Any integer level as the blend takes it, 0-256.
int32_t BlendLevel(int32_t level);

// Pass i of a blend (a full blend at level L runs passes L - 8 ... L - 1, an
// incremental one pass L - 1): the phase whose pixels it writes, 0-7, and
// their weight, 0-32.
struct BlendPass {
    int32_t phase;
    int32_t weight;
};
BlendPass BlendPassOf(int32_t i);
