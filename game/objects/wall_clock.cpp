/*
 * Puts a clock in an effect slot, stands it on the bottom of the given cell and then fits it to
 * the floor; false when no slot is had.
 */
#include "engine/math/geometry.h"
#include "game/core/action_numbers.h"
#include "game/core/effect_spawning.h"
#include "game/core/globals.h"
#include "game/core/pools.h"
#include "game/objects/floor_fitting.h"
#include "game/objects/props.h"
#include "game/objects/stamps.h"
#include "game/objects/trap_roles.h"

bool PlaceClock(int32_t index) {
    SpriteVT* clock = TakeEffectSlot(EXTRA, extraNum, action::wallclock);
    if (!clock) return false;
    const Rect cell = mainLEVEL.GetPieceRect(index);
    StandOnFrame(*clock, CentreH(cell), cell.bottom);
    // The stamp check gets the clock's rectangle, so the placing above comes first.
    CheckOffsetStamp(index, -1, &clock->base.rect);
    trap::Cell(*clock) = index;
    clock->Activate();
    AdjustSpriteToFloor(clock, 0, 0);
    clock->moveDelta = Point{};  // the fit to the floor is no movement to draw
    return true;
}
