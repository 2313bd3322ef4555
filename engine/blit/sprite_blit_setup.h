// The preparation every sprite dispatcher makes before it calls a core
// (plain, colour-effect and effect-table families alike): argument checks,
// rectangles made local, clipping, orientation and trimming (CalcRectStart),
// start addresses, steps, and the folding of lookup table, colour and mode
// into what the core receives.
#pragma once

#include <cstdint>

#include "engine/blit/blit_pixel_formats.h"
#include "engine/blit/sprite_core_contract.h"
#include "platform/toolkit/pixmap.h"

// The geometric arguments of a sprite blit, as the caller gives them:
// rectangles in each pixel map's own coordinates. Unnamed fields ask for
// nothing (no mask, no clip, no flip or turn).
struct SpriteBlitRequest {
    PixMapHandle srcPmap = nullptr;
    PixMapHandle dstPmap = nullptr;
    PixMapHandle maskPmap = nullptr;  // nil: no mask
    const Rect* srcRect = nullptr;
    const Rect* dstRect = nullptr;   // where the whole source rectangle lands
    const Rect* clipRect = nullptr;  // nil: the destination's bounds
    uint8_t flipH = 0;
    uint8_t flipV = 0;
    int8_t quarterTurns = 0;         // clockwise, 0-3
    const Rect* maskRect = nullptr;  // top-left = mask pixel under dstRect's top-left; nil: the mask lines up
                                     // with the destination
};

enum class SpriteScaling { kUnscaled, kScaled };

// A blit reduced to numbers. Rectangles are local to their pixel maps;
// offsets count pixels from each map's first pixel.
struct SpriteBlitPlan {
    Rect src;      // the source rectangle trimmed to what lands in `visible`
    Rect dst;      // the whole destination rectangle
    Rect visible;  // dst within the clip; never empty
    int32_t startCorner, colStepCode, rowUndoCode, rowDirection;
    uint8_t minifyH, minifyV;
    int32_t srcRowPixels, dstRowPixels, maskRowPixels;
    int32_t colStep, rowStep;
    int32_t srcSpanV, dstSpanV;  // scaled only; 0 when unscaled
    int32_t srcStart, dstStart, maskStart;
    int32_t visibleWidth, visibleHeight;
};

// Plans the blit at the depth whose pixels are `pixelBytes` wide (1, 2 or 4).
// Returns false, leaving nothing to draw and nothing read, when:
// - a pixel map is nil, or the source or mask is not of the destination's
//   depth, or the destination is not of `pixelBytes`;
// - nothing is visible after clipping;
// - unscaled and the sizes (after quarter turns) differ;
// - quarterTurns is outside 0-3 or a rectangle has a negative size;
// - the source rectangle is not inside the source's bounds, or the mask
//   pixels under the visible part are not inside the mask's bounds;
// - scaled with an empty source, or wider than the scale table allows.
bool PlanSpriteBlit(const SpriteBlitRequest& request, SpriteScaling scaling, int pixelBytes,
                    SpriteBlitPlan* plan);

// The pixel width of a pixel map's depth: 1 at 8 bits, 2 at 16, else 4.
int PixelBytesOfDepth(int16_t pixelSize);

// The core arguments of a planned blit: addresses, steps, spans and walk
// codes; mode -1 (draws nothing) and no options until FoldSpriteOptions.
template <class Pixel>
SpriteCoreArgs<Pixel> SpriteCoreWalk(const SpriteBlitRequest& request, const SpriteBlitPlan& plan) {
    SpriteCoreArgs<Pixel> a{};
    a.mode = -1;
    a.srcStart = static_cast<const Pixel*>((*request.srcPmap)->baseAddr) + plan.srcStart;
    a.dstStart = static_cast<Pixel*>((*request.dstPmap)->baseAddr) + plan.dstStart;
    a.maskStart = request.maskPmap ? static_cast<const Pixel*>((*request.maskPmap)->baseAddr) + plan.maskStart
                                   : nullptr;
    a.colStep = plan.colStep;
    a.srcRowPixels = plan.srcRowPixels;
    a.dstRowPixels = plan.dstRowPixels;
    a.maskRowPixels = plan.maskRowPixels;
    a.rowStep = plan.rowStep;
    a.srcSpanV = plan.srcSpanV;
    a.dstSpanV = plan.dstSpanV;
    a.dstEnd = a.dstStart + plan.dstRowPixels * plan.visibleHeight;
    a.visibleWidth = plan.visibleWidth;
    a.rowDirection = plan.rowDirection;
    a.minifyH = plan.minifyH;
    a.colorIndex = -1;
    return a;
}

// The option folding: a lookup table with a colour turns into the colour's
// entry and no table; without a table, mode 3 becomes 1 (19 becomes 17).
// Sets mode, colorIndex and lookupTable of `a`; returns the lookup and
// colour bits of the slot.
template <class Pixel>
unsigned FoldSpriteOptions(int32_t mode, int32_t colorIndex, const void* lookupTable,
                           SpriteCoreArgs<Pixel>* a) {
    const Pixel* lookup = static_cast<const Pixel*>(lookupTable);
    if (lookup && colorIndex != -1) {
        colorIndex = int32_t(lookup[LookupIndex(Pixel(colorIndex))]);
        lookup = nullptr;
    }
    if (!lookup && (mode & 3) == 3) mode = (mode & 16) | 1;
    a->mode = mode;
    a->colorIndex = colorIndex;
    a->lookupTable = lookup;
    return (lookup ? kSlotLookup : 0u) | (colorIndex != -1 ? kSlotColor : 0u);
}
