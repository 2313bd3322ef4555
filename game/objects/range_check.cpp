/*
 * Takes strayed level sprites out of play and gives their cells their markers back.
 */
#include "game/objects/range_check.h"

#include "engine/levels/level.h"
#include "engine/sprites/level_view.h"
#include "game/core/globals.h"
#include "game/core/sprite_classes.h"
#include "game/objects/marked_roles.h"

void CheckSpriteBounds(SpriteVT* sprite) {
    if (RectsOverlap(sprite->base.rect, mainLEVEL.outerActionRect)) return;
    // A sprite already off or no longer alive keeps its state, and its marker is not written back
    // here.
    if (!sprite->base.on || !marked::Alive(*sprite)) return;
    sprite->base.on = 0;
    RestoreOriginMarker(*sprite);
}

void RestoreOriginMarker(const SpriteVT& sprite) {
    const int32_t cell = marked::OriginCell(sprite);
    if (cell >= 0 && cell < mainLEVEL.NumPieces()) mainLEVEL.SetPiece(8, cell, uint16_t(marked::OriginPiece(sprite)));
}
