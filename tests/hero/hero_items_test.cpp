// Items the hero takes, from the item pool or from the level's item pieces:
// each count up to its limit and refused when full, the item left where it
// is when refused; the most keys; the reach into the pocket.
#include "game/hero/hero_items.h"

#include <gtest/gtest.h>

#include "engine/levels/level.h"
#include "game/core/frame_registry.h"
#include "game/core/game_state.h"
#include "game/core/globals.h"
#include "game/core/pools.h"
#include "game/hero/hero_actions.h"
#include "game/hero/hero_roles.h"
#include "game/herofile/hero_file.h"
#include "game/level_in_play.h"
#include "game/objects/item_roles.h"

namespace {

// Puts the hero, 44 high and 24 wide with his feet at v 144, on an empty 32 x 32 level and hands
// him items through GetItem. Two routes lead there: a target of -1 makes GetItem take the pool
// item whose index it is given, and a target holding a cell number makes it take the piece in
// layer 4 of that cell.
class HeroItems : public MainLevelInPlay {
protected:
    void SetUp() override {
        MainLevelInPlay::SetUp();
        // The frames have to be set up before SizeFrames overwrites their sizes, and the loop
        // relies on the action numbers running without a gap from stand to shielduse.
        SetupFrames();
        for (int16_t a = act::stand; a <= act::shielduse; a++) SizeFrames(a);
        MakeLevel(32, 32);
        HERO.Reset();
        HERO.base.rect = Rect{100, 100, 144, 124};
        HERO.base.on = 1;
        HERO.health = 100;
        heroFILE.heroInfo = HeroInfo{};
    }
    // The hero file and the item pool are globals that outlive the fixture, so counts or a refused
    // item left switched on would carry over into the next test.
    void TearDown() override {
        heroFILE.heroInfo = HeroInfo{};
        for (uint32_t i = 0; i < ITEM.Size(); i++) ITEM[i].Reset();
        bknightDEFEAT = 0;
        MainLevelInPlay::TearDown();
    }
    // Every frame of the action 24 x 44.
    static void SizeFrames(int16_t action) {
        for (int s = 0; s < kFrameArrays[action].count; s++) frameLIST[action][s].setFrame(0, 0, 24, 44);
    }
    // Hands out the same slot 3 on each call and resets it first, so a reference from an earlier
    // call names the new item. Anything beyond kind, cell and the on flag has to be set after the
    // call.
    static ItemVT& PoolItem(int8_t kind) {
        ItemVT& item = ITEM[3];
        item.Reset();
        item::Kind(item) = kind;
        item::Cell(item) = 9;
        item.base.on = 1;
        return item;
    }
};

// The limit is tested before the gain is added. Rocks come in tens and are refused from 80 up, so
// 79 still takes the item and ends at 89, above the limit. Gas is cut off instead: 95 becomes 99,
// and 98 also becomes 99, a gain of one.
TEST_F(HeroItems, EachCountGrowsUpToItsLimitAndAFullCountRefusesTheItem) {
    HeroInfo& info = heroFILE.heroInfo;
    struct Case {
        const char* what;
        int8_t kind;
        // Points into the live hero file, so writing the starting count through it sets what
        // GetItem will read.
        uint8_t* count;
        uint8_t before, after;
    } cases[] = {
        {"rocks", 1, &info.rocks, 79, 89},    {"rocks full", 1, &info.rocks, 80, 80},
        {"elixir", 2, &info.elixirs, 98, 99}, {"elixirs full", 2, &info.elixirs, 99, 99},
        {"warp", 3, &info.warps, 2, 3},       {"warps full", 3, &info.warps, 3, 3},
        {"bomb", 5, &info.bombs, 49, 50},     {"bombs full", 5, &info.bombs, 50, 50},
        {"gas", 7, &info.gas, 95, 99},        {"gas at 98", 7, &info.gas, 98, 99},
        {"gas full", 7, &info.gas, 99, 99},   {"key", 9, &info.keys, 8, 9},
        {"keys full", 9, &info.keys, 9, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        *c.count = c.before;
        ItemVT& item = PoolItem(c.kind);
        hero::Target(HERO) = -1;
        GetItem(3);
        EXPECT_EQ(*c.count, c.after);
        // An unchanged count can stand for a refusal because the cases that are taken gain at
        // least one.
        EXPECT_EQ(item.base.on, c.after == c.before ? 1 : 0) << "a refused item stays";
    }
    EXPECT_EQ(KeysLimit(), 9);
}

// A health item gives 50, cut off at 100: 40 becomes 90 and 99 becomes 100. The unknown kinds are
// tried at health 50, where a health item would be taken, so full health can't be what refuses
// them. Kind -1 is left out because it is an armour treasure.
TEST_F(HeroItems, HealthBelow100TakesAHealthItemAndUnknownKindsAreNeverTaken) {
    struct Case {
        int8_t kind, health, healthAfter;
        bool taken;
    } cases[] = {{6, 99, 100, true}, {6, 40, 90, true},   {6, 100, 100, false},
                 {0, 50, 50, false}, {10, 50, 50, false}, {-2, 50, 50, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << int(c.kind) << " health " << int(c.health));
        HERO.health = c.health;
        ItemVT& item = PoolItem(c.kind);
        hero::Target(HERO) = -1;
        GetItem(3);
        EXPECT_EQ(HERO.health, c.healthAfter);
        EXPECT_EQ(item.base.on, c.taken ? 0 : 1);
    }
}

TEST_F(HeroItems, APoisonItemIsAlwaysTakenAndAnArmourTreasureCountsOnlyForTheScore) {
    ItemVT& poison = PoolItem(4);
    hero::Target(HERO) = -1;
    GetItem(3);
    EXPECT_EQ(poison.base.on, 0);
    EXPECT_NE(HERO.poisonState, 0);

    const uint16_t piece = 0x0204;
    // Cell 9 is the cell PoolItem gives its items, so clearing the taken item's own cell would
    // show up here.
    mainLEVEL.SetPiece(4, 9, piece);
    // This reuses the poison item's slot, which is why the checks on the poison come first.
    ItemVT& armor = PoolItem(-1);
    armor.base.action = 277;
    GetItem(3);
    EXPECT_EQ(armor.base.on, 0);
    EXPECT_EQ(mainLEVEL.GetPiece(4, 9), piece) << "an armour piece leaves the layer as it is";
}

TEST_F(HeroItems, ALevelItemPieceIsTakenByTheLowByteOfItsPieceAndClearedOnlyWhenTaken) {
    // Cell 67, which as the hero's target sends GetItem to the level's piece instead of the pool.
    const int32_t cell = 2 * 32 + 3;
    mainLEVEL.SetPiece(4, cell, uint16_t(0x1300 + 9));  // a key
    hero::Target(HERO) = cell;
    heroFILE.heroInfo.keys = 8;
    GetItem(0);
    EXPECT_EQ(heroFILE.heroInfo.keys, 9);
    EXPECT_EQ(mainLEVEL.GetPiece(4, cell), 0);

    // The first take cleared the cell, so the piece is put back. With the keys now at 9 the same
    // call must leave both the count and the whole piece, high byte included, as they were.
    mainLEVEL.SetPiece(4, cell, uint16_t(0x1300 + 9));
    GetItem(0);
    EXPECT_EQ(heroFILE.heroInfo.keys, 9);
    EXPECT_EQ(mainLEVEL.GetPiece(4, cell), 0x1309) << "refused at the limit";
}

TEST_F(HeroItems, UsingAKeyTurnsHimAroundToReachIntoHisPocket) {
    // Speeds other than zero, so that the zeros checked below prove he was halted.
    HERO.speedH = 5;
    HERO.speedV = 3;
    HeroUseKey();
    EXPECT_EQ(HERO.base.action, act::turnback);
    EXPECT_EQ(HERO.base.step, 0);
    EXPECT_EQ(HERO.base.nextAction, act::reachpocket);
    EXPECT_EQ(HERO.speedH, 0);
    EXPECT_EQ(HERO.speedV, 0);
    EXPECT_EQ(HERO.animDir, 1);
    // His feet stay at the height they started from while the action changes.
    EXPECT_EQ(HERO.base.rect.bottom, 144);
}

}  // namespace
