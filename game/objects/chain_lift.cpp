#include "engine/math/geometry.h"
#include "game/core/action_numbers.h"
#include "game/core/effect_spawning.h"
#include "game/core/frame_registry.h"
#include "game/core/globals.h"
#include "game/core/pools.h"
#include "game/levels/lifts.h"
#include "game/objects/machinery.h"
#include "game/objects/stamps.h"
#include "platform/toolkit/rects.h"

namespace {
constexpr int16_t kHalfSpacing = 18;  // each half's centre from the cell's
constexpr int16_t kDrop = 72;         // the lower half hangs this far below the cell's top
constexpr int16_t kRise = 24;
constexpr int16_t kWait = 40;
constexpr int8_t kSpeed = 4;
}  // namespace

void PlaceChains(int32_t index, const Rect& cell) {
    Rect r = cell;
    CheckOffsetStamp(index, index < mainLEVEL.sizeX ? 1 : -1, &r);
    const int16_t chainHeight = frameLIST[action::chainlift] ? frameLIST[action::chainlift][0].Height() : 0;
    for (int8_t half = 0; half < 2; half++) {
        SpriteVT* lift = TakeEffectSlot(LIFT, liftNum, action::chainlift);
        if (!lift) continue;
        Rect& main = lift->base.rect;
        StandOnFrame(*lift, CentreH(r), r.top);
        OffsetRect(&main, 0, int16_t(main.bottom - main.top));  // hanging: its top on the cell's top
        lift->dirV = half == 0 ? 1 : -1;                        // directionV
        CentreOnFrame(*lift, int16_t(CentreH(r) + (half == 0 ? kHalfSpacing : -kHalfSpacing)), CentreV(main));
        lift::Other(*lift) = main;
        OffsetRect(&main, 0, half == 0 ? int16_t(kDrop - chainHeight) : int16_t(-kRise));
        lift->Activate();
        lift::Timer3(*lift) = kWait;  // the delay between turns
        lift::Timer1(*lift) = kWait;  // the countdown to the next turn
        lift->speedH = 0;
        lift::TargetSpeed(*lift) = int8_t(kSpeed * lift->dirV);
        lift->speedV = -lift::TargetSpeed(*lift);
        Rect& window = lift::Other(*lift);
        InsetRect(&window, -8, 0);
        window.bottom = int16_t(window.bottom + 8);
    }
}
