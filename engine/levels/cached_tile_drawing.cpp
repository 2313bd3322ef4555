// Copying a cell's cached tile into the destination. The cached layers'
// pieces, looked at from the top down, decide how: nothing there shows what
// lies behind the level; an opaque tile is copied; a see-through one is
// drawn over what lies behind. Behind the level is the level's back
// procedure (the sky) when one is installed, else the back pixel map at the
// cell's place.
#include "engine/levels/level.h"
#include "engine/levels/level_renderers.h"
#include "engine/levels/level_tile_kernels.h"

namespace {

// The property that decides how the tile shows: the lowest non-empty one
// from drawLayer down, where an opaque (1) or alpha (8, 9) piece ends the
// search.
int8_t DecidingProperty(const Level* level, LevelDrawLocals& d) {
    int8_t deciding = 0;
    for (int16_t layer = d.drawLayer; layer >= 0; layer--) {
        const uint16_t p = level->piece[uint32_t(layer)][uint32_t(d.cell)];
        RecordPiece(level, d, p);
        const int8_t property = level->propTable[p];
        if (property == 0) continue;
        deciding = property;
        if (property == 1 || property == 8 || property == 9) break;
    }
    return deciding;
}

}  // namespace

template <DrawMode Mode, Clipped Clip>
BlitTempRect<Mode, Clip>::BlitTempRect(Level* level, LevelDrawLocals& d) {
    if (d.drawLayer >= level->numLayers) d.drawLayer = int16_t(level->numLayers - 1);
    const int8_t deciding = DecidingProperty(level, d);
    const auto pw = int16_t(level->pieceWidth), ph = int16_t(level->pieceHeight);
    const Rect cell{d.cellTop, d.cellLeft, int16_t(d.cellTop + ph), int16_t(d.cellLeft + pw)};
    const Rect tile{d.tempTop, d.tempLeft, int16_t(d.tempTop + ph), int16_t(d.tempLeft + pw)};
    const backProc drawBehind = BackProc<Clip>::Func(level);
    switch (deciding) {
        case 0:
            if (drawBehind)
                drawBehind(level, &cell, &cell, 0);
            else if (level->backBase)
                BlitTile<Mode, Clip>(&cell, &cell, level->backBase, level->destBase, level->backRow, level->destRow,
                                     d.clip);
            break;
        case 1:
            BlitTile<Mode, Clip>(&tile, &cell, level->tempBase, level->destBase, level->tempRow, level->destRow,
                                 d.clip);
            break;
        case 2:
        case 3:
        case 4:
        case 7:
        case 8:
        case 9:
            if (drawBehind)
                drawBehind(level, &tile, &cell, deciding);
            else if (level->backBase)
                BlitTileMask<DrawMode::Chars, Clip>(&tile, &cell, &cell, level->tempBase, level->destBase,
                                                    level->backBase, level->tempRow, level->destRow,
                                                    level->backRow, d.clip);
            break;
        // A cell decided by a piece of property 5 or 6 (translucent through
        // transTable2, which nothing sets) draws nothing and keeps what the
        // destination held, as it always has; so does any other property.
        default:
            break;
    }
}

template struct BlitTempRect<DrawMode::Chars, Clipped::NoClip>;
template struct BlitTempRect<DrawMode::Chars, Clipped::Clip>;
template struct BlitTempRect<DrawMode::Doubles, Clipped::NoClip>;
template struct BlitTempRect<DrawMode::Doubles, Clipped::Clip>;
