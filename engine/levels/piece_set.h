// A set of pieces (tiles) shared by the levels that use it.
//
// Only what the engine's foundation needs of it exists yet: the property of
// a piece, which the game computes through its CalcCustomPieceProp hook.
#pragma once

#include <cstdint>

class PieceSet {
public:
    // The game's property of the piece; a hook answer of -1, or no hook,
    // counts as property 0.
    int16_t CalcPieceProp(uint16_t piece);
};
