/*
 * Finds the belt under a point from its layer-6 piece and can carry a sprite along with it.
 */
#include "game/objects/belts.h"

#include "engine/levels/level.h"
#include "game/core/globals.h"
#include "game/core/sprite_classes.h"
#include "game/core/sprite_moves.h"

namespace {
constexpr int8_t kBeltLayer = 6;
constexpr int16_t kCarry = 3;
}  // namespace

int8_t CheckBelts(int16_t h, int16_t v) {
    const int16_t cell = mainLEVEL.GetPieceNumber(h, v);
    // A cell number outside the level becomes piece -1, which lies in neither range and so counts
    // as no belt.
    const int16_t piece =
        cell < 0 || cell >= mainLEVEL.numCells ? int16_t(-1) : int16_t(mainLEVEL.GetPiece(kBeltLayer, cell));
    if (piece >= 2424 && piece <= 2435) return -1;
    if (piece >= 2680 && piece <= 2691) return 1;
    return 0;
}

int8_t CheckBeltRoll(SpriteBaseVT* sprite, uint8_t move) {
    const Rect& r = sprite->base.rect;
    const int8_t belt = CheckBelts(int16_t(r.left + (r.right - r.left) / 2), r.bottom);
    // The direction is also the sign: a belt running left moves the sprite by 3 x -1 = -3 pixels.
    if (move && belt != 0) OffsetSprite_VT(*sprite, int16_t(kCarry * belt), 0);
    return belt;
}
