// The action key's cases at the hero's feet: the stances the rest of the
// list starts from, rocks lying on the floor and the items of the item pool
// within his reach; armour and trophies are taken with a turn of their own.
#include <cstdint>

#include "engine/math/geometry.h"
#include "game/core/action_numbers.h"
#include "game/core/globals.h"
#include "game/core/level_name.h"
#include "game/core/pools.h"
#include "game/enemies/wall_eyes.h"
#include "game/hero/action_entry.h"
#include "game/hero/action_key_cases.h"
#include "game/hero/action_key_terms.h"
#include "game/hero/hero_actions.h"
#include "game/hero/hero_roles.h"
#include "game/hero/hero_weapons.h"
#include "game/objects/item_roles.h"
#include "game/screens/help_system.h"
#include "platform/toolkit/rects.h"

namespace {
Hero& H = HERO;

constexpr int8_t kItemLayer = 4;
constexpr int32_t kFirstRock = 1, kLastRock = 7;

// His hands reach 6 pixels to either side of his centre, 8 above his feet;
// ducking or crawling, 4 pixels further the way he faces.
bool Reached(const ItemVT& item) {
    if (!item.base.on) return false;
    const int16_t w = IsAction(H.base.action, {act::duck, act::crawl}) ? int16_t(4 * H.facing) : int16_t(0);
    const int16_t h = int16_t(HeroCentre() + w), v = int16_t(H.base.rect.bottom - 8);
    return RectHolds(item.base.rect, int16_t(h - 6), v) || RectHolds(item.base.rect, int16_t(h + 6), v);
}

// Armour or a trophy: he turns his back to take it, the wall eyes closed
// while he does; the item's piece cell is the one at his feet.
void TurnToTake(ItemVT& item) {
    EnterPlaced(act::turnback, 0, Fit::centre, int16_t(CentreH(item.base.rect) + 2 * H.facing));
    H.base.nextAction = act::orbget;
    hero::ActionTimer(H) = 1;
    hero::Target(H) = ProbeFeet(0, -8).cell;
    hero::ActionMode(H) = item.base.action;
    item::State(item) = 1;
    hero::Alive(H) = 0;
    H.takingItem = 1;
    H.speedH = H.speedV = 0;
    DisableEyes();
}
}  // namespace

bool OutsideActionStances() {
    if (!IsAction(H.base.action, {act::stand, act::run, act::shieldstand, act::duck, act::crawl})) return true;
    return H.HasWeapon(0) != nullptr;
}

bool PickUpRocks() {
    if (!helpSYST.controls.canPickUp) return false;
    const ActionProbe probe = ProbeFeet(0, -8);
    const int32_t piece = PieceAt(kItemLayer, probe);
    if (piece < kFirstRock || piece > kLastRock || !HeroInWindow(probe.ccx, 24, 24)) return false;
    HeroPickup();
    hero::Target(H) = probe.cell;
    return true;
}

bool TakeItem() {
    if (!helpSYST.controls.canPickUp) return false;
    for (itemNum = int8_t(ITEM.Size() - 1); itemNum >= 0; itemNum--) {
        ItemVT& item = ITEM[uint32_t(itemNum)];
        if (!Reached(item)) continue;
        const int16_t kind = item.base.action;
        if (kind != action::trophy && kind != action::armor)
            HeroPickup();
        else if (kind == action::armor || !IsLevel("Laboratory"))
            TurnToTake(item);
        hero::ActionCount(H) = itemNum;
        return true;
    }
    return false;
}
