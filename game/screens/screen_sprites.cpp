/*
 * Chooses between a plain and a scaling blit by comparing the source size, after turning, with the
 * destination size.
 */
#include "game/screens/screen_sprites.h"

#include "engine/blit/sprite_blitter.h"

void CopyScaleSprite(PixMapHandle src, PixMapHandle dst, PixMapHandle mask, const Rect* srcRect,
                     const Rect* dstRect, const Rect* clip, int32_t mode, int32_t colorIndex, const void* table,
                     const void* blendTable, uint8_t flipH, uint8_t flipV, int8_t turns, const Rect* maskRect) {
    int32_t width = srcRect->right - srcRect->left, height = srcRect->bottom - srcRect->top;
    // An odd number of quarter turns lays the source on its side: 40 x 20 fills 20 x 40 unscaled.
    // The blit still receives the unturned srcRect.
    if (turns & 1) {
        const int32_t swapped = width;
        width = height;
        height = swapped;
    }
    const bool sameSize = width == dstRect->right - dstRect->left && height == dstRect->bottom - dstRect->top;
    SpriteBlitFunction* blit = sameSize ? CopySprite : ScaleSprite;
    blit(src, dst, mask, srcRect, dstRect, clip, mode, colorIndex, table, blendTable, flipH, flipV, turns, maskRect);
}
