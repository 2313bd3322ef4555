// Drawing a level's layers into the destination, one layer per call so that
// the game can draw its sprites between them. The call for tempLayer finds,
// for every visible cell, the highest opaque piece (visLayer) and copies the
// cells' cached tiles; the calls for higher layers draw piece by piece with
// the kernel each piece's property asks for. A cell under an opaque piece of
// a higher layer is skipped by every call below that layer.
//
// Interior cells use the unclipped kernels; the top and bottom rows and the
// first and partly visible last cell of every row go through the clipped
// ones. All coordinates are 16-bit, as the level's.
#include <algorithm>

#include "engine/levels/level.h"
#include "engine/levels/level_renderers.h"
#include "engine/levels/level_tile_kernels.h"
#include "engine/levels/levels.h"
#include "engine/levels/piece_set.h"

namespace {

int16_t RoundUp(int16_t span, int16_t pieceSize) {
    return span % pieceSize ? int16_t(span + pieceSize - span % pieceSize) : span;
}

// visLayer of every visible cell: the highest layer above 0 whose piece,
// after animation, is opaque (property 1), or 0. Every layer of the level
// is looked at, also those the game never draws.
void RebuildVisLayer(Level* level) {
    const auto pw = int16_t(level->pieceWidth), ph = int16_t(level->pieceHeight);
    const Rect& dest = level->destRect;
    auto cols = int16_t(RoundUp(int16_t(dest.right - dest.left), pw) / pw);
    auto rows = int16_t(RoundUp(int16_t(dest.bottom - dest.top), ph) / ph);
    auto h = std::max<int16_t>(level->viewH, 0), v = std::max<int16_t>(level->viewV, 0);
    // A level narrower than the view has no valid view; keep inside it anyway.
    h = std::max<int16_t>(std::min(h, int16_t((level->sizeX - cols) * pw)), 0);
    v = std::max<int16_t>(std::min(v, int16_t((level->sizeY - rows) * ph)), 0);
    cols++;
    rows++;
    const int32_t first = int32_t(v / ph) * level->sizeX + h / pw;
    const int32_t end = std::min(first + int32_t(rows) * level->sizeX, level->numCells);
    int32_t r = 0;
    for (int32_t rowStart = first; rowStart < end; rowStart += level->sizeX, r++) {
        const int32_t rowEnd = std::min(rowStart + cols, level->numCells);
        for (int32_t j = rowStart; j < rowEnd; j++) {
            uint8_t& lowest = level->visLayer[uint32_t(r * cols + (j - rowStart))];
            lowest = 0;
            for (int16_t k = int16_t(level->numLayers - 1); k >= 1; k--) {
                if (level->propTable[level->animTable[level->piece[uint32_t(k)][uint32_t(j)]]] == 1) {
                    lowest = uint8_t(k);
                    break;
                }
            }
        }
    }
}

// One layer's walk over the visible cells, row by row, left to right.
template <DrawMode Mode>
class LayerWalk {
public:
    LayerWalk(Level* level, int16_t layer) : level(level), layer(layer) {}

    void Run() {
        locals.drawLayer = layer;
        locals.clip = level->destRect;
        Rect& clip = locals.clip;
        pw = int16_t(level->pieceWidth);
        ph = int16_t(level->pieceHeight);
        if (clip.right <= clip.left || clip.bottom <= clip.top || pw == 0 || ph == 0) return;
        const Rect& bounds = (*level->destPmap)->bounds;
        clip = Rect{int16_t(clip.top - bounds.top), int16_t(clip.left - bounds.left),
                    int16_t(clip.bottom - bounds.top), int16_t(clip.right - bounds.left)};
        const auto width = int16_t(clip.right - clip.left), height = int16_t(clip.bottom - clip.top);
        auto h = std::max<int16_t>(level->viewH, 0), v = std::max<int16_t>(level->viewV, 0);
        h = std::min(h, int16_t(pw * level->sizeX - width));
        v = std::min(v, int16_t(ph * level->sizeY - height));
        locals.rowLeft = int16_t(clip.left - h % pw);
        locals.cellTop = int16_t(clip.top - v % ph);
        const int32_t first = int32_t(v / ph) * level->sizeX + h / pw;
        // The cache's size in pixels, and the tile of the view's first cell.
        cacheWidth = int16_t(RoundUp(width, pw) + pw);
        cacheHeight = int16_t(RoundUp(height, ph) + ph);
        locals.rowTempLeft = int16_t((level->viewH - level->viewH % pw) % cacheWidth);
        locals.tempTop = int16_t((level->viewV - level->viewV % ph) % cacheHeight);

        level->PrepareTempPmap(0);

        StartRow(first, 0);
        while (locals.cellLeft < clip.right) DrawCell<Clipped::Clip>();
        uint32_t rowStart = uint32_t(level->tempCols);
        int32_t rowCell = first + level->sizeX;
        NextRow();
        while (locals.cellTop <= clip.bottom - ph) {
            StartRow(rowCell, rowStart);
            DrawCell<Clipped::Clip>();
            while (locals.cellLeft <= clip.right - pw) DrawCell<Clipped::NoClip>();
            if (locals.cellLeft < clip.right) DrawCell<Clipped::Clip>();
            rowStart += uint32_t(level->tempCols);
            rowCell += level->sizeX;
            NextRow();
        }
        if (locals.cellTop >= clip.bottom) return;
        StartRow(rowCell, rowStart);
        while (locals.cellLeft < clip.right) DrawCell<Clipped::Clip>();
    }

private:
    void StartRow(int32_t cell, uint32_t visIndex) {
        locals.cellLeft = locals.rowLeft;
        locals.tempLeft = locals.rowTempLeft;
        locals.cell = cell;
        i = visIndex;
    }

    void NextRow() {
        locals.cellTop = int16_t(locals.cellTop + ph);
        locals.tempTop = int16_t((locals.tempTop + ph) % cacheHeight);
    }

    // Draws the cell unless an opaque piece higher up covers it, and moves on.
    template <Clipped Clip>
    void DrawCell() {
        if (level->visLayer[i] <= layer) {
            if (layer == level->tempLayer)
                BlitTempRect<Mode, Clip>(level, locals);
            else
                BlitRect<Mode, Clip>(level, locals);
        }
        locals.cellLeft = int16_t(locals.cellLeft + pw);
        locals.tempLeft = int16_t((locals.tempLeft + pw) % cacheWidth);
        locals.cell++;
        i++;
    }

    Level* level;
    int16_t layer;
    LevelDrawLocals locals{};
    int16_t pw = 0, ph = 0;
    int16_t cacheWidth = 0, cacheHeight = 0;
    uint32_t i = 0;  // the cell's visLayer entry
};

}  // namespace

void Level::Draw(int16_t layer) {
    // Without sets, or before SetDestRect and SetDestPmap, there is nothing to draw with.
    if (numPsets < 1 || layer < tempLayer || !destPmap || !tempBase) return;
    if (layer == tempLayer) RebuildVisLayer(this);
    if (hasCACHE)
        DrawLayer_Chars(layer);
    else
        DrawLayer_Doubles(layer);
}

void Level::DrawLayer_Chars(int16_t layer) { LayerWalk<DrawMode::Chars>(this, layer).Run(); }

void Level::DrawLayer_Doubles(int16_t layer) { LayerWalk<DrawMode::Doubles>(this, layer).Run(); }

template <DrawMode Mode, Clipped Clip>
BlitRect<Mode, Clip>::BlitRect(Level* level, LevelDrawLocals& d) {
    const uint16_t stored = level->piece[uint32_t(d.drawLayer)][uint32_t(d.cell)];
    RecordPiece(level, d, stored);
    // An animation frame draws by its own property, from the set of the piece it animates.
    const PieceSet* set = RecordFrame(level, d, level->animTable[stored]);
    const int8_t property = level->propTable[d.pieceNum];
    if (!set || property <= 0 || property > 9) return;

    const auto pw = int16_t(level->pieceWidth), ph = int16_t(level->pieceHeight);
    const Rect src = PieceSourceRect(level, set, d.localPiece);
    const Rect dst{d.cellTop, d.cellLeft, int16_t(d.cellTop + ph), int16_t(d.cellLeft + pw)};
    const Rect under{d.tempTop, d.tempLeft, int16_t(d.tempTop + ph), int16_t(d.tempLeft + pw)};
    uint8_t* const destBase = level->destBase;
    const int16_t destRow = level->destRow;
    switch (property) {
        case 1:
            BlitTile<Mode, Clip>(&src, &dst, set->pixBase, destBase, set->pixRow, destRow, d.clip);
            break;
        case 2:
        case 9:
            BlitTilePartial<DrawMode::Chars, Clip>(&src, &dst, set->pixBase, destBase, set->pixRow, destRow,
                                                   d.clip);
            break;
        // Shadows: the cell's cached tile gates the darkening.
        case 3:
            if (level->transTable)
                BlitTileMask_TransSolid<Clip>(&src, &dst, &under, set->pixBase, destBase, level->tempBase,
                                              set->pixRow, destRow, level->tempRow, d.clip, level->transTable);
            break;
        case 4:
            if (level->transTable)
                BlitTileMask_TransPartial<Clip>(&src, &dst, &under, set->pixBase, destBase, level->tempBase,
                                                set->pixRow, destRow, level->tempRow, d.clip, level->transTable);
            break;
        case 5:
            if (level->transTable2)
                BlitTile_TransSolid<Clip>(&src, &dst, set->pixBase, destBase, set->pixRow, destRow, d.clip,
                                          level->transTable2);
            break;
        case 6:
            if (level->transTable2)
                BlitTile_TransPartial<Clip>(&src, &dst, set->pixBase, destBase, set->pixRow, destRow, d.clip,
                                            level->transTable2);
            break;
        default:  // 7 and 8: blended by the set's alpha picture
            if (set->alphaBase)
                BlitTile_AlphaSolid<Clip>(&src, &dst, set->pixBase, destBase, set->alphaBase, set->pixRow,
                                          destRow, set->alphaRow, d.clip);
            break;
    }
}

template struct BlitRect<DrawMode::Chars, Clipped::NoClip>;
template struct BlitRect<DrawMode::Chars, Clipped::Clip>;
template struct BlitRect<DrawMode::Doubles, Clipped::NoClip>;
template struct BlitRect<DrawMode::Doubles, Clipped::Clip>;
