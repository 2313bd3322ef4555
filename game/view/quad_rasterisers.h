// The two rasterisers of a clipped quad into raw rows of 16-bit 5-5-5
// pixels: TextureFreeRect maps the quad's picture from its sheet,
// ShadowFreeRect uses the picture as a stencil and halves the destination
// under it. They work on a base address and row bytes rather than a pixel
// map, so the free-sprite drawer can point them at the build pixel map or
// at its double-size scratch.
//
// Both clip the quad themselves when the clip rectangle is not the quad's
// clip key, and sample the sheet nearest-texel: the quad's texture
// coordinates must lie within the sheet (debug builds check every read).
#pragma once

#include <cstdint>

#include "platform/types.h"

struct FreeRect;

// Mode 0 copies every texel, mode 1 skips the transparent value; any other
// mode draws nothing. The table is not used (callers pass nil).
void TextureFreeRect(char* dstBase, uint32_t dstRowBytes, FreeRect* quad, const Rect* clip, uint8_t mode,
                     const uint8_t* table);

// A nonzero mode halves each destination pixel under an opaque texel. With
// a save rectangle the rows must be those of buildPMAP: the draw-vertex
// bounds go into *saveRect, that area of buildPMAP is kept in savePMAP
// first, and afterwards the undarkened pixels come back wherever the
// level's cached scenery is transparent, so the shadow lies on the scenery
// (floors and walls included) and never on the sky.
void ShadowFreeRect(char* dstBase, uint32_t dstRowBytes, FreeRect* quad, const Rect* clip, uint8_t mode,
                    Rect* saveRect);
