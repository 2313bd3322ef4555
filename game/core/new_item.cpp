/*
 * Claims a pool slot and makes it an active pickup.
 */
#include "game/core/new_item.h"

#include "game/core/pools.h"
#include "game/objects/floor_fitting.h"
#include "game/objects/item_roles.h"

bool NewItem(int8_t kind, int16_t h, int16_t v, uint8_t toFloor) {
    ItemVT* slot = TakeCleanSlot(ITEM, itemNum);
    if (!slot) return false;
    ItemVT& item = *slot;
    item.base.rect = Rect{int16_t(v - 8), int16_t(h - 8), int16_t(v + 8), int16_t(h + 8)};
    item::Kind(item) = kind;
    // Runs after the rectangle is set, because the drop starts from there.
    if (toFloor) AdjustSpriteToFloor(&item, 0, 0);
    item.SpriteBaseVT::Activate();
    return true;
}
