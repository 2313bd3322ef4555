#include "game/objects/belts.h"

#include "engine/levels/level.h"
#include "game/core/globals.h"

int8_t CheckBelts(int16_t h, int16_t v) {
    const Rect& bounds = mainLEVEL.levelRect;
    if (h < bounds.left || h >= bounds.right || v < bounds.top || v >= bounds.bottom) return 0;
    const uint16_t piece = mainLEVEL.GetPiece(6, mainLEVEL.GetPieceNumber(h, v));
    if (piece >= 2424 && piece <= 2435) return -1;
    if (piece >= 2680 && piece <= 2691) return 1;
    return 0;
}
