/*
 * Centres a cogwheel on its cell, or on the rectangle CheckOffsetStamp leaves, and starts it with
 * animDir 0; without a free slot nothing is placed.
 */
#include "engine/math/geometry.h"
#include "game/core/action_numbers.h"
#include "game/core/effect_spawning.h"
#include "game/core/pools.h"
#include "game/objects/machinery.h"
#include "game/objects/stamps.h"

void PlaceCogwheel(const Rect& cell, int32_t index) {
    SpriteVT* cogwheel = TakeEffectSlot(EXTRA, extraNum, action::cogwheel);
    if (!cogwheel) return;
    Rect r = cell;
    CheckOffsetStamp(index, -1, &r);
    CentreOnFrame(*cogwheel, CentreH(r), CentreV(r));
    cogwheel->animDir = 0;  // stepDir
    cogwheel->Activate();
}
