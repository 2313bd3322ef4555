// The colour-effect sprite blit: a sprite drawn into a 16-bit (5-5-5) pixel
// map tinted, brightened, faded, through an 8-bit alpha plane, recoloured by
// a lookup table or as one colour, through a mask, unscaled or scaled,
// mirrored and turned.
//
// Arguments: those of the sprite blitter (sprite_blitter.h), with the colour
// levels in place of the blend table, then two more:
//   levels      red, green and blue levels in 32nds (32 neutral; 0-32 scale
//               the channel, 33-64 move it toward 31) and the alpha level
//               (the drawn pixel's share against the destination, 0-32);
//               nil: neutral
//   alphaPmap   an 8-bit plane aligned with the source pixel map, one share
//               (0-32) per source pixel; nil: none
//   alphaRect   not used: the alpha plane always lines up with the source
//
// A sprite pixel meets the effects in this order: lookup table, then levels
// (a single colour instead goes through both once per call), then the blend
// with the destination by the alpha level and the alpha plane.
//
// Only 16-bit destinations are drawn. A call that cannot be drawn safely
// (see PlanSpriteBlit in sprite_blit_setup.h), or whose alpha plane is not
// an 8-bit map covering the source pixels read, draws nothing. Scaled blits
// share the one scale table; colour-effect blits share alphStart: they run
// one after the other.
#pragma once

#include <cstdint>

#include "engine/blit/blit_pixel_formats.h"
#include "engine/blit/colour_effect_core_args.h"
#include "engine/blit/sprite_blit_setup.h"
#include "platform/toolkit/pixmap.h"

using ColourEffectBlitFunction = void(PixMapHandle srcPmap, PixMapHandle dstPmap, PixMapHandle maskPmap,
                                      const Rect* srcRect, const Rect* dstRect, const Rect* clipRect,
                                      int32_t mode, int32_t colorIndex, const void* lookupTable,
                                      const RGBAColor16* levels, uint8_t flipH, uint8_t flipV,
                                      int8_t quarterTurns, const Rect* maskRect, PixMapHandle alphaPmap,
                                      const Rect* alphaRect);

ColourEffectBlitFunction CopySpriteRGB16, ScaleSpriteRGB16;

// CopySpriteRGB16 through the generic core, which decides every option per
// pixel: the reference for what the specialised cores draw.
ColourEffectBlitFunction TestSpriteRGB16;

// One colour-effect blit with its arguments named. What is not named takes
// the value that asks for nothing: no mask, clip or table, colour index -1,
// neutral levels, mode 0, no flip or turn, no alpha plane.
struct ColourEffectRequest {
    SpriteBlitRequest sprite;
    int32_t mode = 0;
    int32_t colorIndex = -1;
    const void* lookupTable = nullptr;
    const RGBAColor16* levels = nullptr;
    PixMapHandle alphaPmap = nullptr;
};

// The game's entry points, by the destination's depth: 16 bits draws, any
// other depth draws nothing. Their arguments are named, since lists of them
// in another order (source, mask, destination, source rectangle, mask
// rectangle, ...) have the same types and would compile and draw nothing:
//   CopySpriteRGB({.sprite = {.srcPmap = sheet, .dstPmap = buildPMAP, .srcRect = &frame,
//                             .dstRect = &drawRect, .clipRect = &viewRECT, .flipH = flip},
//                  .mode = 1, .lookupTable = table, .alphaPmap = alpha});
// The positional functions above take the order given at the top of this
// header: source, destination, mask, then the rectangles source, destination,
// clip, and the mask rectangle after the flips and turns.
void CopySpriteRGB(const ColourEffectRequest& request);   // sizes must match (after quarter turns)
void ScaleSpriteRGB(const ColourEffectRequest& request);  // any sizes

// The dispatchers' preparation: plans the blit, folds the options, derives
// the effect parameters, walks the alpha plane and, when scaled, fills the
// scale table. Returns false when nothing is to be drawn; else *args and
// *slot are what the core of that slot receives.
bool PrepareColourEffect(const ColourEffectRequest& request, SpriteScaling scaling, ColourEffectCoreArgs* args,
                         unsigned* slot);

// The effect parameters of `levels` (nil: neutral): per-channel multipliers
// and offsets, the alpha level, and the uniform pair when red, green and
// blue are equal. A single colour (colorIndex not -1) is put through the
// levels here, once, and then no level reaches the core.
void SetColourEffectLevels(const RGBAColor16* levels, ColourEffectCoreArgs* args);
