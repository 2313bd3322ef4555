// Piece changes while the level is shown, and the queries of the cache's
// window: which tile holds a cell, and the cached pixel under a view point.
#include "engine/levels/piece_updates.h"

#include <algorithm>

#include "engine/core/application.h"
#include "engine/levels/level.h"
#include "engine/levels/level_renderers.h"

// Fails, leaving out untouched, for a cell outside the level or outside the window of tempCols by
// tempRows cells that starts at the view's corner.
bool Level::GetTempRect(int16_t column, int16_t row, Rect* out) const {
    if (column < 0 || row < 0 || column >= sizeX || row >= sizeY) return false;
    const int32_t c0 = viewH / pieceWidth, r0 = viewV / pieceHeight;
    // Before a cache exists tempCols and tempRows are 0, so the window is empty and this returns
    // before the modulo below could divide by 0.
    if (column < c0 || column >= c0 + tempCols || row < r0 || row >= r0 + tempRows) return false;
    *out = tempRect[uint32_t(tempCols * (row % tempRows) + column % tempCols)];
    return true;
}

// The low byte of the cached pixel that shows at (h, v) of the view.
int16_t Level::GetTempPixel(int16_t h, int16_t v) const {
    if (h < 0 || v < 0 || h >= destRect.right - destRect.left || v >= destRect.bottom - destRect.top || !tempBase)
        return -1;
    // The cache wraps, so level pixels are taken modulo its size: with 11 columns of 32 pixels
    // (352), viewH 340 and h 20 give x = 8.
    const int32_t x = (viewH + h) % (tempCols * pieceWidth), y = (viewV + v) % (tempRows * pieceHeight);
    const uint8_t* row = tempBase + y * tempRow;
    switch ((*tempPmap)->pixelSize) {
        case 8:
            return row[x];
        case 16:
            return int16_t(reinterpret_cast<const uint16_t*>(row)[x] & 0xFF);
        default:
            return int16_t(reinterpret_cast<const uint32_t*>(row)[x] & 0xFF);
    }
}

// The piece is stored first because the composition reads the cell's pieces back from the level.
// The store stands even when the empty rectangle comes back, for a layer above tempLayer or a cell
// outside the window.
Rect Level::SetTempPiece(int16_t column, int16_t row, int16_t layer, uint16_t pieceNumber) {
    *(*this)(column, row, layer) = pieceNumber;
    Rect tile{};
    if (layer > tempLayer || !GetTempRect(column, row, &tile)) return Rect{};
    LevelDrawLocals d{};
    d.clip = destRect;
    d.cell = int32_t(row) * sizeX + column;
    d.slotLeft = tile.left;
    d.slotTop = tile.top;
    FullRowsWhileComposing fullRows;
    BlitTempUpdateRect<DrawMode::Doubles, Clipped::NoClip>(this, d);
    return tile;
}

Rect Level::UpdatePiece(int16_t column, int16_t row, uint8_t redraw) {
    const Rect bounds = destPmap ? (*destPmap)->bounds : Rect{};
    LevelDrawLocals d{};
    // The clip is counted from the pixel map's own top left corner, hence the subtraction of its
    // bounds.
    d.clip = Rect{int16_t(destRect.top - bounds.top), int16_t(destRect.left - bounds.left),
                  int16_t(destRect.bottom - bounds.top), int16_t(destRect.right - bounds.left)};
    const auto width = int16_t(d.clip.right - d.clip.left), height = int16_t(d.clip.bottom - d.clip.top);
    // Holds the view inside the level: 20 columns of 32 pixels under a 480 pixel view allow 0 to
    // 160, and a level narrower than the view stays at 0.
    const auto h = std::clamp<int32_t>(viewH, 0, std::max<int32_t>(sizeX * pieceWidth - width, 0));
    const auto v = std::clamp<int32_t>(viewV, 0, std::max<int32_t>(sizeY * pieceHeight - height, 0));
    d.rowLeft = d.cellLeft = int16_t(d.clip.left + column * pieceWidth - h);
    d.cellTop = int16_t(d.clip.top + row * pieceHeight - v);
    // Before SetDestRect there is no cache to place the tile in.
    const int32_t cacheWidth = tempCols * pieceWidth, cacheHeight = tempRows * pieceHeight;
    d.tempLeft = d.rowTempLeft = cacheWidth ? int16_t(int16_t(column * pieceWidth) % cacheWidth) : int16_t(0);
    d.tempTop = cacheHeight ? int16_t(int16_t(row * pieceHeight) % cacheHeight) : int16_t(0);
    d.cell = int32_t(row) * sizeX + column;

    // Below the highest opaque piece (after animation) nothing shows.
    int16_t start = int16_t(numLayers - 1);
    while (start > 0 && propTable[animTable[*(*this)(column, row, start)]] != 1) start--;
    for (int16_t layer = start; layer < numLayers; layer++) {
        // Writes back the piece already there; the call is made for the re-composition of the
        // cached tile.
        SetTempPiece(column, row, layer, *(*this)(column, row, layer));
        // Layers below tempLayer are already part of the cached tile, so drawing starts with that
        // tile and adds the later layers over it.
        if (!redraw || layer < tempLayer || !destBase || !tempBase) continue;
        d.drawLayer = layer;
        if (layer == tempLayer)
            BlitTempRect<DrawMode::Chars, Clipped::Clip>(this, d);
        else
            BlitRect<DrawMode::Chars, Clipped::Clip>(this, d);
    }
    // Not cut to the clip, so it can lie partly or wholly outside the view.
    return Rect{d.cellTop, d.cellLeft, int16_t(d.cellTop + pieceHeight), int16_t(d.cellLeft + pieceWidth)};
}

Rect UpdatePiece(uint16_t cell, uint8_t redraw) {
    Level* level = APPL.level;
    if (!level || cell >= level->numCells) return Rect{};
    // Cells count along the rows: with 40 columns, cell 85 is column 5 of row 2.
    return level->UpdatePiece(int16_t(cell % level->sizeX), int16_t(cell / level->sizeX), redraw);
}

Rect SetUpdatePiece(int8_t layer, int32_t cell, uint16_t piece) {
    Level* level = APPL.level;
    if (!level || cell < 0 || cell >= level->numCells || layer < 0 || layer >= level->numLayers) return Rect{};
    level->SetPiece(layer, cell, piece);
    // With redraw 0 only the cache is refreshed; nothing is drawn to the destination here.
    return UpdatePiece(uint16_t(cell), 0);
}

Rect SetUpdatePiece(int8_t layer, int32_t cell, int16_t dy, uint16_t piece) {
    const int32_t columns = APPL.level ? APPL.level->sizeX : 0;
    // A negative dy goes up: with 40 columns, cell 85 and dy -1 give 45. The range check is left
    // to the first form.
    return SetUpdatePiece(layer, cell + dy * columns, piece);
}
