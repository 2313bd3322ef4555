#include "game/levels/lifts.h"

#include "game/core/pools.h"

namespace {
// A point this far below a band of the lift still stands on it: a sprite
// counts as on the lift from when its bottom reaches the lift's top until it
// is 8 pixels below the lift's bottom.
constexpr int16_t kStandingBand = 8;

bool InSpan(int16_t x, int16_t start, int16_t end) { return x >= start && x < end; }
}  // namespace

bool CheckLifts(int16_t h, int16_t v) {
    for (liftNum = int8_t(LIFT.Size() - 1); liftNum >= 0; liftNum--) {
        const SpriteVT& lift = LIFT[uint32_t(liftNum)];
        if (!lift.base.on || !LiftIsSolid(lift)) continue;
        const Rect& r = lift.realRect;
        if (InSpan(h, r.left, r.right) &&
            (InSpan(v, r.top, r.bottom) || InSpan(int16_t(v - kStandingBand), r.top, r.bottom)))
            return true;
    }
    return false;
}
