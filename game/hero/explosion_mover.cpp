#include "game/hero/explosion_mover.h"

#include "game/core/pools.h"
#include "game/objects/explosion.h"

void MoveExplosions() {
    for (explNum = int8_t(EXPL.Size() - 1); explNum >= 0; explNum--) {
        SpriteVT& link = EXPL[uint32_t(explNum)];
        if (!link.base.on || !link.byteT) continue;  // byteT: chainPending
        link.byteT = 0;
        const int8_t cursor = explNum;
        DoExplosion(&link, link.facing, link.dirV, 0, link.lookup);
        explNum = cursor;
    }
}
