// Building a sample piece set from the pieces' global numbers: each piece
// goes to the column and row of the set's grid that gives it its number.
#pragma once

#include <cstdint>
#include <initializer_list>

#include "piece_set_tables.h"

// 1 for art that covers its piece, 2 for art that lets the scenery through.
int16_t PropertyOf(PieceArt art);

class SetBuilder {
public:
    SetBuilder(const char* name, uint16_t basePiece, int16_t piecesH, int16_t piecesV);

    SetBuilder& Add(std::initializer_list<uint16_t> numbers, const char* what, PieceArt art, uint32_t hue,
                    int16_t mask, uint8_t layer);
    // The run first, first + 1, ..., first + count - 1.
    SetBuilder& AddRun(uint16_t first, int count, const char* what, PieceArt art, uint32_t hue, int16_t mask,
                       uint8_t layer);
    SamplePieceSet Done() { return set; }

private:
    SamplePieceSet set;
};
