// The cell and mask queries the game asks many times a step: plain table
// reads with coordinates clamped into the level, never an allocation.
#include "engine/levels/level.h"

using level_cells::Clamp;

uint16_t* Level::operator()(int16_t column, int16_t row, int16_t layer) {
    column = Clamp(column, 0, int16_t(sizeX - 1));
    row = Clamp(row, 0, int16_t(sizeY - 1));
    return &piece[uint32_t(layer)][uint32_t(row * sizeX + column)];
}

void Level::SetPiece(int8_t layer, int32_t cell, uint16_t pieceNumber) {
    if (cell < 0 || cell >= numCells || layer < 0 || layer >= numLayers) return;
    piece[uint32_t(layer)][uint32_t(cell)] = pieceNumber;
}

int16_t Level::GetPieceNumber(int16_t x, int16_t y) const {
    if (numCells <= 0 || pieceWidth == 0 || pieceHeight == 0) return -1;
    x = Clamp(x, 0, int16_t(levelRect.right - 1));
    y = Clamp(y, 0, int16_t(levelRect.bottom - 1));
    return int16_t((y / pieceHeight) * sizeX + x / pieceWidth);
}

Rect Level::GetPieceRect(int32_t cell) const {
    const auto left = int16_t((cell % sizeX) * pieceWidth);
    const auto top = int16_t((cell / sizeX) * pieceHeight);
    return Rect{top, left, int16_t(top + pieceHeight), int16_t(left + pieceWidth)};
}

// Answers 0, as for an empty cell, where the answer would come from outside
// the level or the mask-tile pixel map: a layer the level lacks, no mask
// tiles, or a mask index past the last tile.
uint8_t Level::GetMaskPixel8(int16_t x, int16_t y, int16_t layer, uint8_t followAnim) const {
    if (layer < 0 || layer >= numLayers) return 0;
    return GetMaskPixel8(GetMaskPoint(x, y), layer, followAnim);
}

int16_t Level::PieceMask(int8_t layer, int32_t cell, uint8_t followAnim) const {
    uint16_t p = piece[uint32_t(layer)][uint32_t(cell)];
    if (followAnim) p = animTable[p];
    return maskTable[p];
}

uint8_t Level::GetMaskPixel1(int16_t, int16_t, int16_t, uint8_t) const { return 0; }

uint8_t Level::GetMaskPixel4(int16_t, int16_t, int8_t, uint8_t) const { return 0; }
