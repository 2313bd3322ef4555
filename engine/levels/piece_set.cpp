#include "engine/levels/piece_set.h"

#include "engine/core/application.h"

int16_t PieceSet::CalcPieceProp(uint16_t piece) {
    int16_t property = APPL.CalcCustomPieceProp(this, piece);
    return property == -1 ? 0 : property;
}
