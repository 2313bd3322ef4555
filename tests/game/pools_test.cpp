/*
 * Checks the global object pools, the chain that links sprites, and a few small game-state types.
 * The pool tests work on the program's own globals, so what they switch on or write stays for
 * later tests in the process unless they undo it. The game-state tests mostly build local values
 * and compare them after a call.
 */
#include "game/core/pools.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "game/core/camera.h"
#include "game/core/game_time.h"
#include "game/core/globals.h"
#include "game/core/level_extra.h"

namespace {

TEST(Pools, ANewObjectTakesTheFreeSlotWithTheHighestIndex) {
    // With every slot on, the search must fail and leave -1 in the cursor, not a stale index.
    for (uint32_t n = 0; n < BOMB.Size(); n++) BOMB[n].base.on = 1;
    EXPECT_FALSE(FindFreeSlot(BOMB, bombNum));
    EXPECT_EQ(bombNum, -1);

    BOMB[1].base.on = 0;
    EXPECT_TRUE(FindFreeSlot(BOMB, bombNum));
    EXPECT_EQ(bombNum, 1);

    // Slots 0, 1 and 3 are now free, so the search must give 3; one from the bottom would give 0.
    BOMB[0].base.on = 0;
    BOMB[3].base.on = 0;
    EXPECT_TRUE(FindFreeSlot(BOMB, bombNum));
    EXPECT_EQ(bombNum, 3);
    // The pool is global, so its slots are turned off again for whatever runs next.
    for (uint32_t n = 0; n < BOMB.Size(); n++) BOMB[n].base.on = 0;

    // The spark pool counts with a 16-bit cursor.
    EXPECT_EQ(SPARK.Size(), 1024u);
}

TEST(Pools, TheChainHoldsTheHeroesFirstAndEverySpriteOnceInCreationOrder) {
    EXPECT_EQ(firstSPRITE, &HERO);
    EXPECT_EQ(HERO.nextSprite, &heroSTART);
    EXPECT_EQ(HALVEK.nextSprite, &PEST[0]);
    EXPECT_EQ(WEAP[9].nextSprite, &BKNIGHT);
    EXPECT_EQ(exitMARK.nextSprite, &HENCH[0]);
    EXPECT_EQ(TORCH[7].nextSprite, &cameraPIN);
    EXPECT_EQ(cameraPIN.nextSprite, nullptr);

    // The start-of-level snapshot and the hero restored from it keep their
    // places in the chain.
    HERO.base.rect = Rect{10, 20, 58, 44};
    HERO.aimPrevV = 270;
    // Assignment must copy the hero's data but not nextSprite. HERO links to heroSTART, so a
    // copied link would make heroSTART point to itself and the walk below would never reach
    // cameraPIN.
    heroSTART = HERO;
    HERO.base.rect = Rect{};
    HERO = heroSTART;
    EXPECT_EQ(HERO.base.rect, (Rect{10, 20, 58, 44}));
    EXPECT_EQ(HERO.aimPrevV, 270);

    std::set<SpriteClass*> seen;
    int32_t walked = 0;
    // The bound ends the walk even if the chain loops: walked then stops at numSPRITES + 1 and the
    // count check fails instead of hanging.
    for (SpriteClass* s = firstSPRITE; s && walked <= numSPRITES; s = s->nextSprite, walked++) seen.insert(s);
    EXPECT_EQ(walked, numSPRITES);
    EXPECT_EQ(seen.size(), size_t(numSPRITES));
    EXPECT_EQ(lastSPRITE, &cameraPIN);
}

TEST(Pools, AssignSpriteTypesTypesFivePoolsAndLeavesTheRest) {
    AssignSpriteTypes();
    EXPECT_EQ(ITEM[0].type, 3);
    EXPECT_EQ(WEAP[9].type, 4);
    EXPECT_EQ(PEST[35].type, 2);
    EXPECT_EQ(CROW[5].type, 6);
    EXPECT_EQ(ENEMY[15].type, 7);
    EXPECT_EQ(MUTANT[0].type, -1);
    EXPECT_EQ(HERO.type, -1);
    EXPECT_EQ(itemNum, -1);
    EXPECT_EQ(enemyNum, -1);
}

TEST(GameState, GameSecsCountsFifteenStepsASecondAndTruncates) {
    struct Case {
        float seconds;
        int16_t steps;
    };
    // Truncation is toward zero: 0.5 gives 7.5 steps and so 7, while -0.5 gives -7, where rounding
    // down would give -8.
    const Case cases[] = {{0.5f, 7}, {1.0f, 15}, {10.0f, 150}, {1.6f, 24}, {0.1f, 1}, {0.0f, 0}, {-0.5f, -7}};
    for (const Case& c : cases) EXPECT_EQ(GameSecs(c.seconds), c.steps) << c.seconds;
}

TEST(GameState, TimesCompareByHourMinuteAndSecond) {
    Time half, quarter, later;
    half.Set(10, 30, 0);
    quarter.Set(10, 45, 0);
    later.Set(11, 0, 0);
    EXPECT_FALSE(half >= quarter);
    EXPECT_TRUE(quarter >= half);
    EXPECT_TRUE(half >= half);
    EXPECT_TRUE(quarter < later);
    EXPECT_FALSE(later < quarter);
}

TEST(GameState, LevelExtraResetRemakesItsArraysAtTheirSizes) {
    LevelExtra extra;
    // Starting from sizes such as 2 and 30 shows that Reset replaces existing arrays, here with 8
    // and 3 entries.
    extra.sideExits.ManualInit(2);
    extra.comboMatch.ManualInit(30);
    extra.wallBits.ManualInit(5);
    extra.exitDelay = 30;
    extra.fireRect = Rect{1, 2, 3, 4};
    extra.Reset();
    EXPECT_EQ(extra.sideExits.Size(), 8u);
    EXPECT_EQ(extra.doorExits.Size(), 8u);
    EXPECT_EQ(extra.comboMatch.Size(), 3u);
    EXPECT_EQ(extra.comboSwitch.Size(), 3u);
    EXPECT_EQ(extra.switchReady.Size(), 9u);
    EXPECT_EQ(extra.startSwitch.Size(), 8u);
    EXPECT_EQ(extra.wallBits.Size(), 5u);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(extra.switchReady.Name() + 1), 11), "switchReady");
    EXPECT_EQ(extra.exitDelay, 0);
    EXPECT_EQ(extra.fireRect, Rect{});
}

TEST(GameState, InputRecordsClearTheDirectionsOnlyWhenAsked) {
    InputData input;
    input.left = input.down = input.jump = input.actionHeld = 1;
    input.aimDelta = 12;
    input.spare2 = 3;
    // An argument of 0 keeps left and down but clears the other fields set above.
    input.Clear(0);
    EXPECT_EQ(input.left, 1);
    EXPECT_EQ(input.down, 1);
    EXPECT_EQ(input.jump + input.actionHeld + input.aimDelta + input.spare2, 0);
    input.Clear(1);
    EXPECT_EQ(input.left + input.down, 0);
}

}  // namespace
