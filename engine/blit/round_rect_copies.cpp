/*
 * Copies pixels through a region shaped like a rounded rectangle, or through its inverse.
 * CopyRoundRect does it in a single CopyBits call. HiliteRoundRect goes tile by tile: CopyTile
 * puts a piece of the source, brightened at 16 bits, into a kept scratch map, and CopyBits then
 * moves it to the destination through the region. Both build the region with RoundRectMask and
 * dispose of it themselves.
 */
#include "engine/blit/round_rect_copies.h"

#include <algorithm>

#include "engine/core/errors.h"
#include "engine/pixels/graphics_hooks.h"
#include "engine/pixels/main_window.h"
#include "engine/blit/blit_pixel_formats.h"
#include "engine/blit/colour_effect_dispatch.h"
#include "engine/pixels/image_utils.h"
#include "engine/pixels/pixmap_registry.h"
#include "engine/blit/sprite_blitter.h"

namespace {

// Both the size of the scratch maps and the step of the tile loops, so a tile always fits its
// scratch map.
constexpr int16_t kTile = 32;
// Brightness levels: 24 is normal; levels are 32nds.
constexpr int32_t kNormalBrightness = 24;
constexpr int32_t kFullLevel = 32;

// The rounded rectangle framed in the destination rectangle, or with invert
// everything of the game area outside it.
RgnHandle RoundRectMask(const Rect& dstRect, int16_t cornerSize, uint8_t invert) {
    RgnHandle round = NewRoundRectRgn(dstRect, cornerSize, cornerSize);
    // The exclusive-or leaves the game area minus the shape only while the shape lies inside
    // mainRECT; a part sticking out would join the mask.
    return invert ? NewXorRgn(NewRectRgn(mainRECT), round) : round;
}

// The 32 x 32 scratch maps of 8, 16 and 32 bits, made on first use and kept.
PixMapHandle ScratchMap(int16_t depth) {
    // One slot per depth, reused by later calls. A slot still nil after CreatePixMap is tried
    // again next time.
    static PixMapHandle scratch[3] = {};
    const int index = depth == 8 ? 0 : depth == 16 ? 1 : 2;
    if (!scratch[index]) {
        const Rect bounds{0, 0, kTile, kTile};
        CreatePixMap(int8_t(depth == 8 || depth == 16 ? depth : 32), &scratch[index], &bounds, 1, 0, 1);
    }
    return scratch[index];
}

// Copies a tile of the source into the scratch map at (0, 0), brightened at
// 16 bits, unchanged at 8; 32 bits is not done (fatal).
void CopyTile(PixMapHandle src, PixMapHandle scratch, const Rect& tile, const Rect& scratchRect,
              int16_t level) {
    switch ((*scratch)->pixelSize) {
        case 16:
            CopySpriteRGB(
                {.sprite = {.srcPmap = src,
                            .dstPmap = scratch,
                            .srcRect = &tile,
                            .dstRect = &scratchRect,
                            .clipRect = &mainRECT},
                 .levels = QuickRGBA16(uint16_t(level), uint16_t(level), uint16_t(level), kFullLevel)});
            break;
        case 8:
            CopySprite(src, scratch, nullptr, &tile, &scratchRect, &mainRECT, 0, -1, nullptr, nullptr, 0, 0,
                       0, nullptr);
            break;
        default:
            ErrorDialog("HiliteRoundRect needs to be finished for 32 bits", "", 0, 1);
            break;
    }
}

}  // namespace

void CopyRoundRect(PixMapHandle src, PixMapHandle dst, const Rect* srcRect, const Rect* dstRect, int16_t mode,
                   int16_t cornerSize, uint8_t invert) {
    if (!src || !dst || !srcRect || !dstRect) return;
    // The region is framed in destination coordinates. With invert, a copy confined to dstRect
    // changes just the corners outside the curve.
    RgnHandle mask = RoundRectMask(*dstRect, cornerSize, invert);
    CopyBits(src, dst, srcRect, dstRect, mode, mask);
    DisposeRgn(mask);
}

void HiliteRoundRect(PixMapHandle src, PixMapHandle dst, const Rect* srcRect, const Rect* dstRect,
                     int16_t cornerSize, int16_t brightness, uint8_t invert) {
    if (!src || !*src || !dst || !*dst || !srcRect || !dstRect) return;
    PixMapHandle scratch = ScratchMap((*dst)->pixelSize);
    if (!scratch) return;
    // Multiplying before dividing keeps the fraction: brightness 12 gives 384 / 24 = 16, whereas
    // 12 / 24 first would give 0.
    const int16_t level = int16_t(int32_t(brightness) * kFullLevel / kNormalBrightness);
    // One region for the whole rectangle serves all tiles, so only the outer corners are rounded,
    // not those of each tile.
    RgnHandle mask = RoundRectMask(*dstRect, cornerSize, invert);
    const int32_t width = dstRect->right - dstRect->left, height = dstRect->bottom - dstRect->top;
    const int32_t dh = dstRect->left - srcRect->left, dv = dstRect->top - srcRect->top;
    for (int32_t y = 0; y < height; y += kTile) {
        for (int32_t x = 0; x < width; x += kTile) {
            Rect tile{int16_t(srcRect->top + y), int16_t(srcRect->left + x), 0, 0};
            int32_t tileWidth = srcRect->right - tile.left, tileHeight = srcRect->bottom - tile.top;
            // The loops run over the destination's size but tiles are cut from the source; nothing
            // is scaled, and tiles beyond a smaller source are skipped.
            if (tileWidth <= 0 || tileHeight <= 0) continue;
            // A source 70 pixels wide gives tiles of 32, 32 and 6.
            if (tileWidth > kTile) tileWidth = rectW = kTile;
            if (tileHeight > kTile) tileHeight = rectH = kTile;
            tile.right = int16_t(tile.left + tileWidth);
            tile.bottom = int16_t(tile.top + tileHeight);
            // Sized to the current tile, so a narrower last tile does not bring along pixels left
            // in the scratch map by an earlier one.
            const Rect scratchRect{0, 0, int16_t(tileHeight), int16_t(tileWidth)};
            CopyTile(src, scratch, tile, scratchRect, level);
            const Rect dstTile{int16_t(tile.top + dv), int16_t(tile.left + dh), int16_t(tile.bottom + dv),
                               int16_t(tile.right + dh)};
            // The rounding is applied here; CopyTile's own copies are not given the region.
            CopyBits(scratch, dst, &scratchRect, &dstTile, srcCopy, mask);
        }
    }
    // The scratch map is not released, as ScratchMap keeps it for the next call.
    DisposeRgn(mask);
}
