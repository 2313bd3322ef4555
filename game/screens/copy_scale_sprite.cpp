/*
 * Draws a sprite by passing its arguments on unchanged, to CopySprite when the source, after its
 * quarter turns, is the same size as the destination, and to ScaleSprite otherwise.
 */
#include "game/screens/copy_scale_sprite.h"

#include <utility>

void CopyScaleSprite(PixMapHandle srcPmap, PixMapHandle dstPmap, PixMapHandle maskPmap, const Rect* srcRect,
                     const Rect* dstRect, const Rect* clipRect, int32_t mode, int32_t colorIndex,
                     const void* lookupTable, const void* blendTable, uint8_t flipH, uint8_t flipV,
                     int8_t quarterTurns, const Rect* maskRect) {
    auto width = int16_t(srcRect->right - srcRect->left), height = int16_t(srcRect->bottom - srcRect->top);
    // An odd number of quarter turns exchanges the sides: a 30 x 20 source turned once is compared
    // as 20 x 30.
    if (quarterTurns & 1) std::swap(width, height);
    const bool sameSize = width == dstRect->right - dstRect->left && height == dstRect->bottom - dstRect->top;
    (sameSize ? CopySprite : ScaleSprite)(srcPmap, dstPmap, maskPmap, srcRect, dstRect, clipRect, mode,
                                          colorIndex, lookupTable, blendTable, flipH, flipV, quarterTurns,
                                          maskRect);
}
