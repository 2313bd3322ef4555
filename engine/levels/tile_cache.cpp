// The tile cache: for every cell the view can show, the level's layers 0 to
// tempLayer composed once into one tile of tempPmap. The cache holds one
// tile more than the view in each direction and wraps: a cell's tile lives
// in the slot of its column and row modulo the cache size, so a scroll
// composes only the tiles that have come into view and tiles never move.
// Each slot remembers the cell it holds; a jump of a whole cache width or
// height composes everything.
#include <cstdlib>

#include "engine/levels/level.h"
#include "engine/levels/level_renderers.h"
#include "engine/levels/level_tile_kernels.h"
#include "engine/levels/piece_set.h"

void Level::PrepareTempPmap(uint8_t force) {
    if (numPsets < 1 || !tempBase || sizeX <= 0 || sizeY <= 0) return;
    LevelDrawLocals d{};
    d.drawLayer = 0;
    d.clip = destRect;
    // A negative view (a level narrower than the view) is cached from 0, as it is drawn.
    const auto c0 = int16_t((viewH > 0 ? viewH : 0) / pieceWidth);
    const auto r0 = int16_t((viewV > 0 ? viewV : 0) / pieceHeight);
    d.firstCol = c0;
    d.firstRow = r0;
    // One column past the level's last (and one row past its last) holds
    // column 0 (row 0) again.
    const int32_t columnEnd = std::min<int32_t>(c0 + tempCols, sizeX + 1);
    const int32_t rowEnd = std::min<int32_t>(r0 + tempRows, sizeY + 1);
    if (std::abs(viewH - tempViewH) >= tempCols * pieceWidth || std::abs(viewV - tempViewV) >= tempRows * pieceHeight)
        force = 1;

    FullRowsWhileComposing fullRows;
    for (int32_t row = r0; row < rowEnd; row++) {
        for (int32_t column = c0; column < columnEnd; column++) {
            const auto slot = uint32_t(tempCols * (row % tempRows) + column % tempCols);
            const auto sourceColumn = int16_t(column % sizeX), sourceRow = int16_t(row % sizeY);
            if (!force && tempSourceX[slot] == sourceColumn && tempSourceY[slot] == sourceRow) continue;
            tempSourceX[slot] = sourceColumn;
            tempSourceY[slot] = sourceRow;
            d.cell = int32_t(sourceRow) * sizeX + sourceColumn;
            d.slotLeft = tempRect[slot].left;
            d.slotTop = tempRect[slot].top;
            BlitTempUpdateRect<DrawMode::Doubles, Clipped::NoClip>(this, d);
        }
    }
    tempViewH = viewH;
    tempViewV = viewV;
}

namespace {

// One tile's composition: the cell's pieces of the cached layers, as
// stored (animation does not reach the cache), drawn bottom to top.
template <DrawMode Mode, Clipped Clip>
class TileComposition {
public:
    TileComposition(Level* level, LevelDrawLocals& d)
        : level(level),
          d(d),
          pw(int16_t(level->pieceWidth)),
          ph(int16_t(level->pieceHeight)),
          tile{d.slotTop, d.slotLeft, int16_t(d.slotTop + ph), int16_t(d.slotLeft + pw)},
          scratch{0, 0, ph, pw},
          topLayer(level->tempLayer < level->numLayers ? level->tempLayer : int16_t(level->numLayers - 1)) {}

    void Run() {
        // Below the highest opaque piece nothing shows, unless that piece is
        // to be blended under a property-9 piece above it.
        int16_t layer = topLayer;
        while (layer > 0 && !(PropertyAt(layer) == 1 && !UnderAlphaPiece(layer))) layer--;
        if (layer == 0) layer = ComposeLayer0();
        for (; layer <= topLayer; layer++) ComposeLayer(layer);
    }

private:
    uint16_t PieceAt(int16_t layer) const { return level->piece[uint32_t(layer)][uint32_t(d.cell)]; }
    int8_t PropertyAt(int16_t layer) const { return level->propTable[PieceAt(layer)]; }
    // The piece of the next layer up is blended over this one alone (property
    // 9). At the top cached layer this looks at the first uncached layer, as
    // the drawing always has: the piece then goes to the scratch tile only.
    bool UnderAlphaPiece(int16_t layer) const {
        return layer + 1 < level->numLayers && PropertyAt(int16_t(layer + 1)) == 9;
    }

    void Fill(const Rect& rect, uint8_t* base, int16_t rowBytes) {
        SetTile<DrawMode::Doubles, Clipped::NoClip>(&rect, base, rowBytes, d.clip, TransparentPixel());
    }

    // Layer 0 starts the tile; answers the layer to go on with.
    int16_t ComposeLayer0() {
        const PieceSet* set = RecordPiece(level, d, PieceAt(0));
        if (PropertyAt(0) == 0 || !set) {
            Fill(tile, level->tempBase, level->tempRow);
            // A property-9 piece in layer 1 blends over this empty layer, not
            // over whatever an earlier composition left in the scratch tile.
            if (UnderAlphaPiece(0)) Fill(scratch, level->scratchBase, level->scratchRow);
            return 1;
        }
        if (level->clearTempTiles || UnderAlphaPiece(0)) {
            Fill(tile, level->tempBase, level->tempRow);
            return 0;
        }
        const Rect src = PieceSourceRect(level, set, d.localPiece);
        BlitTile<Mode, Clip>(&src, &tile, set->pixBase, level->tempBase, set->pixRow, level->tempRow, d.clip);
        return 1;
    }

    void ComposeLayer(int16_t layer) {
        const uint16_t p = PieceAt(layer);
        const PieceSet* set = RecordPiece(level, d, p);
        const int8_t property = level->propTable[p];
        if (UnderAlphaPiece(layer)) {
            // The piece goes to the scratch tile only, opaque whatever its property.
            if (set) {
                const Rect src = PieceSourceRect(level, set, d.localPiece);
                BlitTile<Mode, Clip>(&src, &scratch, set->pixBase, level->scratchBase, set->pixRow,
                                     level->scratchRow, d.clip);
            } else {
                Fill(scratch, level->scratchBase, level->scratchRow);
            }
            return;
        }
        if (!set || property <= 0 || property > 9) return;
        const Rect src = PieceSourceRect(level, set, d.localPiece);
        uint8_t* const tempBase = level->tempBase;
        const int16_t tempRow = level->tempRow;
        switch (property) {
            case 1:
                BlitTile<Mode, Clip>(&src, &tile, set->pixBase, tempBase, set->pixRow, tempRow, d.clip);
                break;
            case 2:
                BlitTilePartial<DrawMode::Chars, Clip>(&src, &tile, set->pixBase, tempBase, set->pixRow, tempRow,
                                                       d.clip);
                break;
            case 3:
            case 5:
                if (const uint8_t* table = property == 3 ? level->transTable : level->transTable2)
                    BlitTile_TransSolid<Clip>(&src, &tile, set->pixBase, tempBase, set->pixRow, tempRow, d.clip,
                                              table);
                break;
            case 4:
            case 6:
                if (const uint8_t* table = property == 4 ? level->transTable : level->transTable2)
                    BlitTile_TransPartial<Clip>(&src, &tile, set->pixBase, tempBase, set->pixRow, tempRow, d.clip,
                                                table);
                break;
            case 7:
            case 8:
                if (set->alphaBase)
                    BlitTile_AlphaSolid<Clip>(&src, &tile, set->pixBase, tempBase, set->alphaBase, set->pixRow,
                                              tempRow, set->alphaRow, d.clip);
                break;
            default:  // 9: blended over the layer below alone, in the scratch tile
                if (set->alphaBase)
                    BlitTile_AlphaSolid<Clip>(&src, &scratch, set->pixBase, level->scratchBase, set->alphaBase,
                                              set->pixRow, level->scratchRow, set->alphaRow, d.clip);
                BlitTilePartial<DrawMode::Chars, Clip>(&scratch, &tile, level->scratchBase, tempBase,
                                                       level->scratchRow, tempRow, d.clip);
                break;
        }
    }

    Level* level;
    LevelDrawLocals& d;
    const int16_t pw, ph;
    const Rect tile;     // in tempPmap
    const Rect scratch;  // in scratchPmap
    const int16_t topLayer;
};

}  // namespace

template <DrawMode Mode, Clipped Clip>
BlitTempUpdateRect<Mode, Clip>::BlitTempUpdateRect(Level* level, LevelDrawLocals& d) {
    TileComposition<Mode, Clip>(level, d).Run();
}

template struct BlitTempUpdateRect<DrawMode::Doubles, Clipped::NoClip>;
