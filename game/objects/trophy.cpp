/*
 * Places a trophy as an item standing at the bottom centre of its cell, and returns false when no
 * item was made. In the Laboratory it is refused during a replay, before a slot is taken, and
 * otherwise starts in state 1 with a glow.
 */
#include "engine/math/geometry.h"
#include "game/core/action_numbers.h"
#include "game/core/effect_spawning.h"
#include "game/core/globals.h"
#include "game/core/level_name.h"
#include "game/core/pools.h"
#include "game/herofile/hero_file.h"
#include "game/objects/floor_fitting.h"
#include "game/objects/item_roles.h"
#include "game/objects/props.h"
#include "game/objects/stamps.h"

bool PlaceTrophy(int32_t index, int8_t trophyIndex) {
    const bool laboratory = IsLevel("Laboratory");
    if (laboratory && heroFILE.replayActive) return false;
    ItemVT* slot = TakeCleanSlot(ITEM, itemNum);
    if (!slot) return false;
    ItemVT& trophy = *slot;
    StartAction(trophy, action::trophy);
    const Rect cell = mainLEVEL.GetPieceRect(index);
    StandOnFrame(trophy, CentreH(cell), cell.bottom);
    CheckOffsetStamp(index, -1, &trophy.base.rect);
    item::Cell(trophy) = index;
    trophy.base.on = 1;
    item::Counter(trophy) = trophyIndex;
    if (laboratory) {
        item::State(trophy) = 1;  // on its stand
        trophy.level = 32;  // glow
    }
    // A trophy in state 1 keeps the height it was placed at instead of being fitted to the floor.
    if (item::State(trophy) != 1) AdjustSpriteToFloor(&trophy, 0, 0);
    return true;
}
