// Sprites drawn between the level's layers: the tile cache hands the layers
// up to tempLayer to the view as finished tiles, so drawing order cannot put
// a sprite among them. Instead the sprite is drawn cell by cell with the
// cell's cached tile as its mask: through its transparent pixels (behind the
// layers) or, with the inverted mask test, onto its opaque ones (a shadow on
// the level's surfaces).
//
// Each cell draws the whole sprite clipped to the cell's visible part, with
// the mask placed so that the cell's tile lies under the cell: the blitter
// itself picks the source pixels for every flip and turn, so the cells
// together draw exactly what one blit through the assembled tiles would.
#include "engine/blit/colour_effect_dispatch.h"
#include "engine/blit/sprite_blitter.h"
#include "engine/levels/copy_rect_table.h"
#include "engine/levels/level.h"
#include "engine/levels/piece_set.h"
#include "platform/toolkit/rects.h"

namespace {

constexpr int kMaskableLayers = 32;  // the bits of a layer mask

Rect RectAt(int32_t left, int32_t top, int32_t width, int32_t height) {
    return Rect{int16_t(top), int16_t(left), int16_t(top + height), int16_t(left + width)};
}

int16_t Limit(int32_t value, int32_t high) { return int16_t(value < 0 ? 0 : value > high ? high : value); }

// Cuts the holes of the chosen layers' pieces of one cell into the scratch
// mask, over the visible part `part` (cell-local).
void CutLayerHoles(Level& level, int32_t cell, const Rect& part, uint32_t layerMask, const void* holeTable,
                   bool useAnim) {
    if (level.infoPmap.Size() == 0 || !level.infoPmap[0] || !*level.infoPmap[0]) return;
    const PixMapHandle maskTiles = level.infoPmap[0];
    const Rect& tilesBounds = (*maskTiles)->bounds;
    const int32_t tilesPerRow = (tilesBounds.right - tilesBounds.left) / level.pieceWidth;
    const int32_t tileRows = (tilesBounds.bottom - tilesBounds.top) / level.pieceHeight;
    if (tilesPerRow < 1) return;

    const int32_t layers = level.numLayers < kMaskableLayers ? level.numLayers : kMaskableLayers;
    for (int32_t layer = 0; layer < layers; layer++) {
        if (!(layerMask & (uint32_t(1) << layer))) continue;
        uint16_t p = level.piece[uint32_t(layer)][uint32_t(cell)];
        const uint8_t slot = level.psetTable[p];
        if (slot == kNoPieceSet || slot >= level.numPsets || slot >= level.pset.Size()) continue;
        const PieceSet* set = level.pset[slot];
        if (!set || set->hidden) continue;
        if (useAnim) p = level.animTable[p];
        const auto mask = uint16_t(level.maskTable[p]);
        if (mask / tilesPerRow >= tileRows) continue;  // past the last mask tile: no hole
        Rect tilePart = part;
        OffsetRect(&tilePart, int16_t((mask % tilesPerRow) * level.pieceWidth),
                   int16_t((mask / tilesPerRow) * level.pieceHeight));
        CopyRectTable(maskTiles, level.scratchPmap, &tilePart, &part, &part, holeTable);
    }
}

// Walks the cells under dstRect that the cache holds and draws the sprite
// into each: draw(mask pixel map, mask rectangle, clip). The mask rectangle
// puts the cell's mask under the cell, measured from dstRect's top-left.
template <class Draw>
void DrawThroughCachedTiles(Level& level, const Rect& dstRect, const Rect* clipRect, uint32_t layerMask,
                            const void* holeTable, bool useAnim, Draw draw) {
    if (!level.tempPmap || !level.scratchPmap || level.pieceWidth == 0 || level.pieceHeight == 0) return;
    const int32_t pw = level.pieceWidth, ph = level.pieceHeight;
    const Rect& destRect = level.destRect;

    // The cells under the sprite, in level pixels, both ends included.
    const auto x0 = int16_t(dstRect.left - destRect.left + level.viewH);
    const auto x1 = int16_t(dstRect.right - destRect.left + level.viewH);
    const auto y0 = int16_t(dstRect.top - destRect.top + level.viewV);
    const auto y1 = int16_t(dstRect.bottom - destRect.top + level.viewV);
    const int16_t firstColumn = Limit(x0 / pw, level.sizeX), lastColumn = Limit(x1 / pw, level.sizeX);
    const int16_t firstRow = Limit(y0 / ph, level.sizeY), lastRow = Limit(y1 / ph, level.sizeY);

    Rect limit = dstRect;
    if (clipRect) SectRect(&limit, clipRect, &limit);

    for (int16_t row = firstRow; row <= lastRow; row++) {
        for (int16_t column = firstColumn; column <= lastColumn; column++) {
            Rect tile;
            if (!level.GetTempRect(column, row, &tile)) continue;
            const Rect cellRect =
                RectAt(column * pw - level.viewH + destRect.left, row * ph - level.viewV + destRect.top, pw, ph);
            Rect visible;
            if (!SectRect(&cellRect, &limit, &visible)) continue;
            const int16_t fromCellH = int16_t(dstRect.left - cellRect.left);
            const int16_t fromCellV = int16_t(dstRect.top - cellRect.top);

            if (layerMask == 0) {
                Rect maskRect = tile;
                OffsetRect(&maskRect, fromCellH, fromCellV);
                draw(level.tempPmap, maskRect, visible);
                continue;
            }
            // The cell's tile, with holes, in the scratch map.
            Rect part = visible;
            OffsetRect(&part, int16_t(-cellRect.left), int16_t(-cellRect.top));
            Rect tilePart = part;
            OffsetRect(&tilePart, tile.left, tile.top);
            CopySprite(level.tempPmap, level.scratchPmap, nullptr, &tilePart, &part, &part, 0, -1, nullptr,
                       nullptr, 0, 0, 0, nullptr);
            CutLayerHoles(level, int32_t(row) * level.sizeX + column, part, layerMask, holeTable, useAnim);
            draw(level.scratchPmap, RectAt(fromCellH, fromCellV, pw, ph), visible);
        }
    }
}

}  // namespace

void Level::CopyTempSprite(PixMapHandle srcPmap, PixMapHandle dstPmap, PixMapHandle, const Rect* srcRect,
                           const Rect* dstRect, const Rect* clipRect, int32_t mode, int32_t colorIndex,
                           const void* lookupTable, const void* blendTable, uint8_t flipH, uint8_t flipV,
                           int8_t quarterTurns, uint32_t layerMask, const void* holeTable, uint8_t useAnim) {
    if (!dstRect) return;
    DrawThroughCachedTiles(*this, *dstRect, clipRect, layerMask, holeTable, useAnim != 0,
                           [&](PixMapHandle mask, const Rect& maskRect, const Rect& clip) {
                               CopySprite(srcPmap, dstPmap, mask, srcRect, dstRect, &clip, mode, colorIndex,
                                          lookupTable, blendTable, flipH, flipV, quarterTurns, &maskRect);
                           });
}

void Level::CopyTempSpriteRGB(const ColourEffectRequest& request, uint32_t layerMask, const void* holeTable,
                              uint8_t) {
    if (!request.sprite.dstRect) return;
    DrawThroughCachedTiles(*this, *request.sprite.dstRect, request.sprite.clipRect, layerMask, holeTable, false,
                           [&](PixMapHandle mask, const Rect& maskRect, const Rect& clip) {
                               ColourEffectRequest cell = request;
                               cell.sprite.maskPmap = mask;
                               cell.sprite.maskRect = &maskRect;
                               cell.sprite.clipRect = &clip;
                               CopySpriteRGB(cell);
                           });
}
