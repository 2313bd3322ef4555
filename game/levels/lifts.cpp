#include "game/levels/lifts.h"

#include "game/core/pools.h"

namespace {
bool Holds(const Rect& r, int16_t h, int16_t v) { return h >= r.left && h < r.right && v >= r.top && v < r.bottom; }
}  // namespace

bool CheckLifts(int16_t h, int16_t v) {
    for (liftNum = int8_t(LIFT.Size() - 1); liftNum >= 0; liftNum--) {
        const SpriteVT& lift = LIFT[liftNum];
        if (!lift.base.on || !LiftIsSolid(lift)) continue;
        if (Holds(lift.realRect, h, v) || Holds(lift.realRect, h, int16_t(v - 8))) return true;
    }
    return false;
}
