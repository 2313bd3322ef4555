// The sprite blitter: draws a rectangle of a source pixel map (as a rule a
// frame of a sprite sheet) into a destination pixel map, clipped, mirrored,
// turned by quarter turns and, through ScaleSprite, scaled by nearest
// sampling, through an optional mask, lookup table, single colour and (at 8
// bits) blend table.
//
// Arguments of every entry point and dispatcher:
//   srcPmap, dstPmap, maskPmap  pixel maps; the mask (nil: none) and source
//                               must have the destination's depth
//   srcRect, dstRect            rectangles in each map's coordinates;
//                               dstRect is where the whole srcRect lands
//   clipRect                    in the destination's coordinates; nil: its bounds
//   mode                        0 draw; 1 skip transparent source pixels;
//                               2 also skip over transparent destination
//                               pixels; 3 skip where lookup(source) is
//                               transparent; +16 inverts the mask test (with
//                               a mask, pixels are drawn only where the mask
//                               pixel is transparent, with +16 only where not)
//   colorIndex                  a pixel value drawn in place of every drawn
//                               source pixel; -1: none
//   lookupTable                 entries of the depth's pixel type, indexed by
//                               the source pixel; nil: none
//   blendTable                  8 bits: entry (v x 256 + d) is drawn for
//                               value v over destination pixel d; ignored at
//                               16 and 32 bits
//   flipH, flipV, quarterTurns  the source is turned clockwise by
//                               quarterTurns, then mirrored in the destination
//   maskRect                    its top-left (in the destination's
//                               coordinates) is the mask pixel under dstRect's
//                               top-left; nil: the mask lines up with the
//                               destination pixel for pixel
//
// Only the destination is clipped. A call that cannot be drawn safely (see
// PlanSpriteBlit in sprite_blit_setup.h) draws nothing. Scaled blits share
// the one scale table: InitScaleTable must have run, and they run one after
// the other.
#pragma once

#include <cstdint>

#include "platform/toolkit/pixmap.h"

// The signature shared by every entry point and dispatcher.
using SpriteBlitFunction = void(PixMapHandle srcPmap, PixMapHandle dstPmap, PixMapHandle maskPmap,
                                const Rect* srcRect, const Rect* dstRect, const Rect* clipRect, int32_t mode,
                                int32_t colorIndex, const void* lookupTable, const void* blendTable,
                                uint8_t flipH, uint8_t flipV, int8_t quarterTurns, const Rect* maskRect);

// By the destination's depth: 8 bits, 16 bits, anything else 32 bits. A nil
// destination draws nothing.
SpriteBlitFunction CopySprite;   // sizes must match (after quarter turns)
SpriteBlitFunction ScaleSprite;  // any sizes

SpriteBlitFunction CopySprite8, CopySprite16, CopySprite32;
SpriteBlitFunction ScaleSprite8, ScaleSprite16, ScaleSprite32;

// CopySprite16 through the generic core, which tests every option per
// pixel: the reference for what the specialised cores draw.
SpriteBlitFunction TestSprite16;
