// The level and the cell readers and writers of the generated rooms (the
// labyrinths and the hedge maze), which build mainLEVEL piece by piece.
#pragma once

#include <cstdint>
#include <initializer_list>

class Level;

// mainLEVEL emptied to the size, 9 layers, named levelNAME, with the
// built-in piece sets loaded in the order given.
void InitGeneratedLevel(int16_t columns, int16_t rows, std::initializer_list<const char*> pieceSets);

// Layer n of cell (x, y) of mainLEVEL; -1 (no piece) when x or y lies
// outside the level's columns or rows.
int32_t PieceAt(int8_t layer, int32_t x, int32_t y);
// Layer n of cell (x, y) := piece; skipped when the index x + y x Size X
// lies outside the level's cells (x and y themselves are not tested).
void SetPieceAt(int8_t layer, int32_t x, int32_t y, uint16_t piece);

// Puts the piece into the layer that its piece set's "Layer Table" assigns
// to it, under the write rule. A piece of no loaded set is refused.
void SetAutoPiece(int16_t x, int16_t y, uint16_t piece);
// Replaces the auto piece 15757 in layer 1 of (x, y) by the piece; any
// other piece, or a cell outside the level, stays.
void TexturePiece(int16_t x, int16_t y, int16_t piece);

// The background that every carved cell of a labyrinth starts with.
constexpr uint16_t kAutoPiece = 15757;
