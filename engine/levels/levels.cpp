#include "engine/levels/levels.h"

#include "engine/core/linked_list.h"
#include "engine/levels/level.h"
#include "engine/pixels/pixmap_registry.h"

namespace {
// Made on first use and never destroyed, so that a level ending after the
// other statics (the application's level lives until exit) still finds it.
LinkedItemListTemplate<Level*>& LevelList() {
    static auto* levelList = new LinkedItemListTemplate<Level*>();
    return *levelList;
}
}  // namespace

uint8_t hasCACHE = 1;

// The first listed level makes the registry call RealignLevels after each lock.
void AddLevel(Level* level) {
    SetRealignAfterLockHook(RealignLevels);
    LinkedItemListTemplate<Level*>& list = LevelList();
    LinkedItemListTemplate<Level*>::LinkType probe(level);
    if (!list.Find(&probe)) list.AddItem(level);
}

void RemoveLevel(Level* level) { LevelList().RemoveItem(level); }

void RealignLevels() {
    LinkedItemListTemplate<Level*>& list = LevelList();
    for (auto* link = list.First(); link; link = list.Next(link)) link->item->Realign();
}

uint8_t* CheckHasCache() {
    hasCACHE = 1;
    return &hasCACHE;
}
