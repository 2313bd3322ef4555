/*
 * Lets the hero take an item and start his reach for a key. GetItem finds the item's kind, lets
 * ApplyItem change the counts, health or score, and then cheers and removes the item, or groans
 * and leaves it. HERO's target cell decides throughout whether the item is a level piece or, at
 * -1, a slot of the pool, so it must not change before the removal.
 */
#include "game/hero/hero_items.h"

#include "engine/core/errors.h"
#include "engine/levels/level.h"
#include "engine/levels/piece_updates.h"
#include "engine/text/strings.h"
#include "game/core/game_state.h"
#include "game/core/pools.h"
#include "game/core/sound_channels.h"
#include "game/core/sound_layer.h"
#include "game/core/sound_objects.h"
#include "game/hero/action_entry.h"
#include "game/hero/hero_actions.h"
#include "game/hero/hero_harm.h"
#include "game/hero/hero_roles.h"
#include "game/hero/hero_sound.h"
#include "game/herofile/hero_file.h"
#include "game/herofile/hero_stats.h"
#include "game/objects/item_roles.h"
#include "game/screens/help_box.h"
#include "game/screens/status_bar.h"

namespace {
constexpr int8_t kItemLayer = 4;
constexpr int8_t kMostKeys = 9;
constexpr int16_t kArmorItem = 277;

// Level data holds these numbers in a piece's low byte, so they cannot be renumbered freely; a
// byte of 255 reads as -1, a treasure.
enum ItemKind : int8_t {
    kTreasure = -1,
    kRocks = 1,
    kElixir = 2,
    kWarp = 3,
    kPoison = 4,
    kBomb = 5,
    kHealth = 6,
    kGas = 7,
    kNote = 8,
    kKey = 9,
};

int8_t ItemKindTaken(int8_t slot) {
    const int32_t cell = hero::Target(HERO);
    if (cell == -1) return item::Kind(ITEM[uint32_t(slot)]);
    // A target outside the level has no piece to read and counts as a treasure.
    if (cell < 0 || cell >= mainLEVEL.NumPieces()) return kTreasure;
    return int8_t(mainLEVEL.GetPiece(kItemLayer, cell) & 0xFF);
}

// One more of a count when it is at most the highest count that still takes
// one; false (and nothing changes) when the count is full.
bool AddUpTo(uint8_t& count, int32_t takesUpTo, int32_t amount) {
    // The test comes before the addition, so a step of 10 may pass the limit: rocks at 79 become
    // 89, while 80 are refused.
    if (count > takesUpTo) return false;
    count = uint8_t(count + amount);
    return true;
}

// The level cell the item came from: the pool item's own, or the piece's.
int32_t ItemCell(int8_t slot) {
    return hero::Target(HERO) == -1 ? item::Cell(ITEM[uint32_t(slot)]) : hero::Target(HERO);
}

// An armour piece lying as a treasure counts for the score only.
void TakeTreasure(int8_t slot) {
    const bool armor = hero::Target(HERO) == -1 && ITEM[uint32_t(slot)].base.action == kArmorItem;
    if (!armor) {
        PlayLevelSound_RU3(&goldSND, NextChanRU3(), &HERO.base.rect, 255, 60);
        // GetItem will switch off a pool treasure's slot but not clear the level cell it came
        // from, so that happens here.
        SetUpdatePiece(kItemLayer, ItemCell(slot), 0);
        heroFILE.SaveTreasure(levelNAME);
    }
    CheckScore(1);
}

void ReadNote(int8_t slot) {
    const ItemVT& item = ITEM[uint32_t(slot)];
    // A Pascal string has at most 255 characters, so it fits with its closing zero.
    char text[256];
    PToCStr(item.noteText, text);
    HelpBox(text, "Note", 0);
    heroFILE.SaveHint(levelNAME, ItemCell(slot), item.noteText);
}

// The kind's effect; false when the item is not taken.
bool ApplyItem(int8_t kind, int8_t slot) {
    HeroInfo& info = heroFILE.heroInfo;
    switch (kind) {
        case kTreasure:
            TakeTreasure(slot);
            return true;
        case kRocks:
            return AddUpTo(info.rocks, 79, 10) && (DisplayRocks(), true);
        case kElixir:
            return AddUpTo(info.elixirs, 98, 1) && (DisplayElixirs(), true);
        case kWarp:
            return AddUpTo(info.warps, 2, 1) && (DisplayWarps(), true);
        case kPoison:
            HeroPoison(1);
            return true;
        case kBomb:
            return AddUpTo(info.bombs, 49, 1) && (DisplayBombs(), true);
        case kHealth:
            if (HERO.health > 99) return false;
            HeroHealth(50);
            return true;
        case kGas:
            if (!AddUpTo(info.gas, 98, 10)) return false;
            // From 95 the addition gives 105, which is cut back to 99; at 99 AddUpTo has already
            // refused.
            if (info.gas > 99) info.gas = 99;
            DisplayGas();
            return true;
        case kNote:
            ReadNote(slot);
            return true;
        case kKey:
            return AddUpTo(info.keys, kMostKeys - 1, 1) && (DisplayKeys(), true);
        default:
            DebugDialog("Unknown item!", "", 0);
            return false;
    }
}
}  // namespace

void GetItem(int8_t slot) {
    const int8_t kind = ItemKindTaken(slot);
    if (!ApplyItem(kind, slot)) {
        HeroSound(&groanSND);
        return;
    }
    if (kind == kPoison)
        PlaySound_RU3(&yuckSND, NextChanRU3(), &HERO.base.drawRect, 255, 60, 0);
    else
        HeroSound(&yeahSND);
    if (hero::Target(HERO) != -1)
        SetUpdatePiece(kItemLayer, hero::Target(HERO), 0);
    else
        ITEM[uint32_t(slot)].base.on = 0;
}

int8_t KeysLimit() { return kMostKeys; }

void HeroUseKey() {
    Hero& h = HERO;
    EnterAction(h, act::turnback, 0, BackEdge(h), FitV::bottom);
    // The turn comes first; the reach is queued behind it as the next action.
    h.base.nextAction = act::reachpocket;
    h.speedH = h.speedV = 0;
    h.animDir = 1;
}
