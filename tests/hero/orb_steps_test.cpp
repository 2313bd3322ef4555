// The orb lifted off its stand, pocketed and set on a pedestal of "Ante
// Room ll", the pedestals counted, and what a reach takes off its hook.
#include <gtest/gtest.h>

#include "game/core/level_extra.h"
#include "game/hero/hero_roles.h"
#include "game/hero/item_steps.h"
#include "game/hero/orbs.h"
#include "hands_fixture.h"

namespace {

class OrbSteps : public HandsFixture {
protected:
    // The hero file's strings carry their length in byte 0 and their characters from byte 1. The
    // text is therefore s[0] characters taken from s + 1, and a length of 0 gives the empty string
    // the tests compare a vacant slot with.
    static std::string Text(ConstStringPtr s) { return std::string(reinterpret_cast<const char*>(s + 1), s[0]); }
    static std::string Room(int32_t slot) { return Text(heroFILE.orbs[slot].room); }
    static std::string File(int32_t slot) { return Text(heroFILE.orbs[slot].file); }
};

// Both halves work on the same cell, (6, 9). The first leaves it showing the empty piece 8352, and
// the second relies on that: neither the level nor the hero's target is set up again in between,
// so the pedestal filled at the end is the stand emptied at the start.
TEST_F(OrbSteps, AnOrbIsLiftedPocketedAndSetOnTheSecondPedestalOfAnteRoomII) {
    SetRoom("Orb Vault");
    // Cells are numbered row by row, so the cell one row up has a number smaller by kColumns.
    const int32_t stand = Cell(6, 9), above = stand - kColumns;
    Put(stand, 8096);
    Put(above, 7840);
    hero::Target(HERO) = stand;
    Start(act::orbget, 0, 1);
    StartObjectLift();
    EXPECT_EQ(Piece(stand), 8352) << "the stand shows empty";
    EXPECT_EQ(Piece(above), 0);
    ASSERT_EQ(HERO.attached, &ORB);

    // Fourteen frames of two steps each, and the orb's own three-step wait
    // at frame 8, before the reach into the pocket.
    EXPECT_EQ(Until({act::orbget}), 32);
    EXPECT_EQ(HERO.base.action, act::putaway);
    Until({act::putaway});
    EXPECT_EQ(HERO.base.action, act::turnforw);
    // Once pocketed, the orb is no longer a sprite. It lives on as the power count and as the room
    // and file names in the carried slot.
    EXPECT_EQ(ORB.base.on, 0);
    EXPECT_EQ(HERO.attached, nullptr);
    EXPECT_EQ(heroFILE.powers[3], 1) << "an orb in the pocket";
    EXPECT_EQ(File(HeroFile::kCarriedOrbSlot), "RU3 Levels");
    EXPECT_EQ(Room(HeroFile::kCarriedOrbSlot), "Orb Vault");

    // In "Ante Room ll" the hero reaches into the pocket over the second of
    // two empty pedestals and sets the orb on it.
    SetRoom("Ante Room ll");
    // Column 2 comes before column 6 in the same row, so this pedestal is number 0 in cell order
    // and the one at the target is number 1. That is why slot 1 is filled below and slot 0 stays
    // empty.
    Put(Cell(2, 9), 8352);
    Start(act::putaway, 0, 1);
    // The first putaway ended in turnforw with the orb gone from his hand. This one starts with
    // the pocket full and prevAction at orbget, and ends in orbget with the orb sprite on again
    // and the power count back at 0.
    HERO.base.prevAction = act::orbget;
    Until({act::putaway});
    ASSERT_EQ(HERO.base.action, act::orbget);
    EXPECT_EQ(ORB.base.on, 1);
    EXPECT_EQ(heroFILE.powers[3], 0);
    Until({act::orbget});
    EXPECT_EQ(HERO.base.action, act::turnback);
    // Placing undoes the lift piece by piece: the stand goes from 8352 back to 8096 and the cell
    // above from 0 to 7840, while the other empty pedestal keeps its 8352.
    EXPECT_EQ(Piece(stand), 8096);
    EXPECT_EQ(Piece(above), 7840);
    EXPECT_EQ(Piece(Cell(2, 9)), 8352);
    EXPECT_EQ(Room(1), "Orb Vault") << "quest orb 1: the second pedestal in cell order";
    EXPECT_EQ(File(1), "RU3 Levels");
    EXPECT_EQ(Room(0), "");
    EXPECT_EQ(Room(HeroFile::kCarriedOrbSlot), "") << "the pocket is empty";
    EXPECT_EQ(gameSAVE, 1);
    EXPECT_EQ(ORB.base.on, 0);
    EXPECT_EQ(HERO.attached, nullptr);
    EXPECT_TRUE(OrbInLevel());
}

// PlaceOrb is called directly, without the reach into the pocket, so the carried slot is filled by
// hand first. The orb's names move to the first extra slot, and the quest orb count stays 0.
TEST_F(OrbSteps, AnOrbSetOutsideAnteRoomIIIsAnExtraOrbAndOverNoPedestalItIsNumberZero) {
    CToPStr("Tower", heroFILE.orbs[HeroFile::kCarriedOrbSlot].room);
    CToPStr("RU3 Levels", heroFILE.orbs[HeroFile::kCarriedOrbSlot].file);
    SetRoom("Library");
    Put(Cell(30, 9), 8353);
    PlaceOrb();
    EXPECT_EQ(Room(HeroFile::kFirstExtraOrbSlot), "Tower");
    EXPECT_EQ(heroFILE.QuestOrbCount(-1), 0);
}

// The count is compared for equality, so 11 filled pedestals fail just as 9 do, and ten of them in
// another room do not count either.
TEST_F(OrbSteps, AllOrbsArePlacedOnlyWithExactlyTenFilledPedestalsInAnteRoomII) {
    struct Case {
        const char* room;
        int filled;
        bool all;
    } cases[] = {{"Ante Room ll", 10, true}, {"Ante Room ll", 9, false}, {"Ante Room ll", 11, false},
                 {"Library", 10, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.room << " " << c.filled);
        // Each case needs a fresh level. Pedestals left from the case with 10 would still stand in
        // the case with 9, which would then wrongly come out as complete.
        MakeLevel(kColumns, kRows);
        mainLEVEL.builtIn = 1;
        SetRoom(c.room);
        // Filled pedestals come as two pieces, 8096 in the even columns and 8097 in the odd ones,
        // and both must count: with ten pedestals there are five of each.
        for (int16_t n = 0; n < c.filled; n++) Put(Cell(n, 9), n % 2 ? 8097 : 8096);
        // An empty pedestal stands beside the filled ones. If it were counted, the case with 9
        // would reach 10 and the case with 10 would reach 11.
        Put(Cell(20, 9), 8352);
        EXPECT_EQ(CheckAllOrbs(), c.all);
        EXPECT_FALSE(OrbInLevel()) << "no orb pieces above the pedestals";
    }
    // OrbInLevel goes by the orb piece itself, here 7841, and needs no pedestal under it.
    Put(Cell(4, 3), 7841);
    EXPECT_TRUE(OrbInLevel());
}

// A bunch takes 7 keys to the limit of 9. At 9 keys nothing is taken and the piece stays on the
// hook. The empty hook keeps the variant of the full one: 1560 and 1304 become 1916, 1305 becomes
// 1917. A trap empties the hook too but adds no key, and the trap choice decides which of the two
// marked hooks it is.
TEST_F(OrbSteps, AReachTakesKeysUpToTheLimitOrDropsTheWeightByTheTrapChoice) {
    struct Case {
        const char* what;
        uint16_t hook;
        uint16_t marker;  // layer 7, one row above
        uint8_t trapChoice;
        uint8_t keys, keysAfter;
        uint16_t hookAfter;
    } cases[] = {
        {"a bunch with 7 keys", 1560, 0, 0, 7, 9, 1916},
        {"a bunch with 9 keys", 1561, 0, 0, 9, 9, 1561},
        {"one key", 1305, 0, 0, 3, 4, 1917},
        {"1304 under 4303, choice 0: the trap", 1304, 4303, 0, 3, 3, 1916},
        {"1305 under 4305, choice 0", 1305, 4305, 0, 3, 4, 1917},
        {"1304 under 4303, choice 1", 1304, 4303, 1, 3, 4, 1916},
        {"1305 under 4305, choice 1: the trap", 1305, 4305, 1, 3, 3, 1917},
    };
    const int32_t hook = Cell(6, 8);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Put(hook, c.hook);
        // The cases share one hook cell, so a marker of 0 is written as well, which clears the
        // layer 7 cell for the unmarked hooks.
        Put(hook - kColumns, c.marker, 7);
        levelEXTRA.levelFlag2 = c.trapChoice;
        heroFILE.heroInfo.keys = c.keys;
        hero::Target(HERO) = hook;
        // Started at frame 1, the reach takes what hangs on the hook within the single animation
        // step below.
        Start(act::reach, 1, 1);
        AnimateHero();
        EXPECT_EQ(heroFILE.heroInfo.keys, c.keysAfter);
        EXPECT_EQ(Piece(hook), c.hookAfter);
        EXPECT_EQ(HERO.animDir, -1) << "the reach backs out";
    }
    levelEXTRA.levelFlag2 = 0;
}

}  // namespace

namespace {

// A custom set's trophy lifted in a replay game: the trophy of the skill and
// the set's tube is won and the game quits instead of going to the
// laboratory.
TEST_F(OrbSteps, ATrophyLiftedInAReplayGameWinsTheTrophyAndQuits) {
    // The slot number has to match the ActionCount given to the hero further down, since that is
    // how the lift finds this item.
    ItemVT& trophy = ITEM[5];
    trophy.Reset();
    StartAction(trophy, action::trophy, 0);
    trophy.base.on = 1;
    // The skill is the first index and the custom slot the second, so skill 1 with slot 2 must
    // show up in trophy[1][2].
    heroFILE.replayActive = 1;
    heroFILE.customSlot = 2;
    heroFILE.skill = 1;
    gameQUIT = 0;
    // With this mode the lift attaches the item from the ITEM pool; in the orb test above the same
    // orbget action attaches ORB.
    hero::ActionMode(HERO) = action::trophy;
    hero::ActionCount(HERO) = 5;               // the item
    hero::Target(HERO) = Cell(6, 9);
    Start(act::orbget, 0, 1);
    StartObjectLift();
    ASSERT_EQ(HERO.attached, &trophy);
    int steps = 0;
    while (!gameQUIT && steps++ < 200) AnimateHero();
    EXPECT_EQ(gameQUIT, 1);
    EXPECT_EQ(heroFILE.trophy[1][2], 1);
    EXPECT_EQ(HERO.base.step, 8) << "the trophy is held up at frame 8";
    // These globals outlive the test, so they are put back by hand for the tests that follow.
    heroFILE.trophy[1][2] = 0;
    heroFILE.customSlot = -1;
    gameQUIT = 0;
    trophy.Reset();
}

}  // namespace
