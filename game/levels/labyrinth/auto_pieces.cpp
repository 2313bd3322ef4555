/*
 * Gives the room generators their shared way into mainLEVEL: the level is set up once, then single
 * cells are read and written by layer, x and y. The cell index is x + y * sizeX throughout. Auto
 * writes take the layer from the loaded piece sets, so InitGeneratedLevel has to run before them.
 */
#include "game/levels/labyrinth/auto_pieces.h"

#include "engine/levels/level.h"
#include "engine/levels/piece_set.h"
#include "engine/text/strings.h"
#include "game/core/game_state.h"
#include "game/core/globals.h"

void InitGeneratedLevel(int16_t columns, int16_t rows, std::initializer_list<const char*> pieceSets) {
    mainLEVEL.Init(columns, rows, 9, 0);
    CopyString(levelNAME, mainLEVEL.levelName);
    for (const char* set : pieceSets) mainLEVEL.AddPieceSet(set);
    mainLEVEL.SetCryptKey(builtInCryptKEY);
    mainLEVEL.InitPsets();
    mainLEVEL.LoadPieceSets();
}

int32_t PieceAt(int8_t layer, int32_t x, int32_t y) {
    // Testing x by itself matters: with 84 columns, x = 84 on row 0 would otherwise read column 0
    // of row 1.
    if (x < 0 || x >= mainLEVEL.sizeX || y < 0 || y >= mainLEVEL.sizeY) return -1;
    const int32_t cell = x + y * mainLEVEL.sizeX;
    if (cell < 0 || cell >= mainLEVEL.NumPieces() || layer < 0 || layer >= mainLEVEL.numLayers) return -1;
    return mainLEVEL.GetPiece(layer, cell);
}

void SetPieceAt(int8_t layer, int32_t x, int32_t y, uint16_t piece) {
    mainLEVEL.SetPiece(layer, x + y * mainLEVEL.sizeX, piece);
}

void SetAutoPiece(int16_t x, int16_t y, uint16_t piece) {
    if (piece >= mainLEVEL.psetTable.Size()) return;
    const uint8_t slot = mainLEVEL.psetTable[piece];
    if (slot == kNoPieceSet || slot >= mainLEVEL.pset.Size()) return;
    const PieceSet* set = mainLEVEL.pset[slot];
    if (!set) return;
    // The table may still name the slot of an earlier level's set.
    const int32_t column = (piece & 0xFF) - (set->basePiece & 0xFF), row = piece / 256 - set->basePiece / 256;
    // A piece's low byte is its column and its high byte its row, so 15757 is column 141 of row
    // 61. Both must fall inside the rectangle of the set now in the slot.
    if (column < 0 || column >= set->piecesH || row < 0 || row >= set->piecesV) return;
    const uint16_t local = set->LocalPiece(piece);
    if (local >= set->piece.Size()) return;
    SetPieceAt(int8_t(set->piece[local].layer), x, y, piece);
}

void TexturePiece(int16_t x, int16_t y, int16_t piece) {
    if (PieceAt(1, x, y) == kAutoPiece) SetPieceAt(1, x, y, uint16_t(piece));
}
