// "Catapult Yard" in the running game: walked off the ledge into the
// catapult's bowl, the hero is thrown up and to the left, blasts his way
// through the column of secret wall without a scratch and flies on; come
// down, he tumbles on along the floor into the low haystack. A game that
// holds the direction into the bowl plays back from its recording. The
// room's treasure lies on the floor between the haystack and the wall,
// where the action key takes it.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "engine/math/geometry.h"
#include "game/core/action_numbers.h"
#include "game/core/globals.h"
#include "game/core/pools.h"
#include "game/core/sound_objects.h"
#include "game/hero/hero_actions.h"
#include "game/hero/screen_shake.h"
#include "game/herofile/hero_file.h"
#include "scenarios/action_key_pickup.h"
#include "scenarios/hero_placement.h"
#include "scenarios/scenario_test.h"
#include "support/scratch_folder.h"
#include "support/playback_match.h"

namespace {

constexpr const char* kRoom = "Catapult Yard";
constexpr int8_t kWallLayer = 4;
constexpr int kWallColumn = 10, kWallTop = 3, kWallBottom = 12, kCell = 32;

int WallCellsStanding() {
    int standing = 0;
    for (int row = kWallTop; row <= kWallBottom; row++)
        if (mainLEVEL.GetPiece(kWallLayer, int32_t(row) * mainLEVEL.sizeX + kWallColumn) != 0) standing++;
    return standing;
}

const ItemVT* LyingTreasure() {
    for (uint32_t i = 0; i < ITEM.Size(); i++)
        if (ITEM[i].base.on && ITEM[i].base.action == action::treasure) return &ITEM[i];
    return nullptr;
}

bool HayBursts() {
    for (uint32_t i = 0; i < EXTRA.Size(); i++)
        if (EXTRA[i].base.on && EXTRA[i].base.action == action::hay) return true;
    return false;
}

class CatapultYard : public SteppedScenario {
protected:
    // Left off the ledge into the bowl, and on until he is thrown.
    bool Launch() {
        return StepUntil(kStepLeft, [] { return HERO.base.action == act::flying; }, 120);
    }
};

TEST_F(CatapultYard, ThrownIntoTheSecretWallHeBlastsThroughItUnhurtAndFliesOn) {
    game.OpenLevel(kRoom);
    ASSERT_EQ(WallCellsStanding(), kWallBottom - kWallTop + 1);
    ASSERT_TRUE(Launch()) << "the catapult throws him";
    auto health = HERO.health;
    const auto intact = [] { return WallCellsStanding() == kWallBottom - kWallTop + 1; };
    for (int i = 0; i < 40 && intact(); i++) {
        health = HERO.health;
        game.Step(0);
    }
    ASSERT_FALSE(intact()) << "his flight meets the wall";
    EXPECT_EQ(WallCellsStanding(), kWallBottom - kWallTop + 1 - 2) << "the two cells he meets are blasted away";
    EXPECT_GT(shakeCOUNT, 0) << "the blast shakes the screen";
    EXPECT_EQ(HERO.base.action, act::flying) << "and he keeps flying";
    EXPECT_EQ(HERO.speedH, -16);
    EXPECT_EQ(HERO.health, health) << "the wall costs him nothing";
    bool hurt = false;
    ASSERT_TRUE(StepUntil(
        0, [] { return HERO.base.action != act::flying; }, 40,
        [&] { hurt = hurt || HERO.health < health || HERO.base.action == act::hitwall; }));
    EXPECT_FALSE(hurt) << "nor does the rest of it";
    EXPECT_LT(HERO.base.rect.right, kWallColumn * kCell) << "he comes down beyond the wall";
}

// Tumbling left along the floor, he slides into the low haystack's right
// half (column 4) and is drawn only where he is still outside it.
TEST_F(CatapultYard, TumblingOnAlongTheFloorHeSlidesIntoTheLowHaystack) {
    game.OpenLevel(kRoom);
    ASSERT_TRUE(Launch());
    ASSERT_TRUE(StepUntil(0, [] { return HERO.base.action == act::fallforw; }, 60)) << "he comes down tumbling";
    ASSERT_EQ(HERO.inHay, 0);
    bool burst = false;
    ASSERT_TRUE(StepUntil(0, [] { return HERO.inHay != 0; }, 20, [&] { burst = burst || HayBursts(); }))
        << "he slides into the hay";
    EXPECT_EQ(HERO.base.action, act::fallforw) << "still tumbling";
    EXPECT_TRUE(burst || HayBursts()) << "in a burst of hay";
    const Rect& shown = HERO.clipRect;
    constexpr int16_t kHayRight = 5 * kCell, kFloorTop = 13 * kCell;
    EXPECT_EQ(shown.left, kHayRight) << "the part of him inside the hay is hidden";
    EXPECT_EQ(shown.right, kHayRight + 2 * kCell);
    EXPECT_EQ(shown.top, kFloorTop - 2 * kCell);
    EXPECT_EQ(shown.bottom, kFloorTop);
}

// Walked from beside the haystack to the treasure, he takes it with the
// action key: it rests on the floor, where his reach finds it, and taking it
// rings the gold, records the room's treasure as found and raises the score
// by one.
TEST_F(CatapultYard, WalkedToTheTreasureHeTakesItWithTheActionKey) {
    constexpr int kTreasureColumn = 7, kFloorRow = 13;
    game.OpenLevel(kRoom);
    ASSERT_FALSE(heroFILE.CheckTreasure(levelNAME));
    const ItemVT* treasure = LyingTreasure();
    ASSERT_NE(treasure, nullptr) << "the treasure lies in the room";
    EXPECT_EQ(treasure->base.rect.bottom, kFloorRow * kCell + 1) << "its last row lies on the floor's top row";
    PlaceHeroStanding(kTreasureColumn - 2, kFloorRow);
    game.Step(0);
    constexpr int16_t kTreasureCentre = kTreasureColumn * kCell + kCell / 2;
    ASSERT_TRUE(StepUntil(kStepRight, [] { return CentreH(HERO.base.rect) >= kTreasureCentre; }, 40))
        << "he walks to it";
    ASSERT_TRUE(StepUntil(0, [] { return HERO.base.action == act::stand; }, 30)) << "and stops over it";
    const auto scoreBefore = heroFILE.heroInfo.score;
    const ActionKeyPickup seen = PressActionKeyToPickUp(game);
    ASSERT_TRUE(seen.stoodAgain);
    EXPECT_TRUE(seen.stooped) << "he reaches down for it";
    EXPECT_EQ(LyingTreasure(), nullptr) << "the treasure is gone from the floor";
    EXPECT_TRUE(seen.Gave(goldSND)) << "the gold rings";
    EXPECT_TRUE(heroFILE.CheckTreasure(levelNAME)) << "the room's treasure is recorded as found";
    EXPECT_EQ(heroFILE.heroInfo.score, scoreBefore + 1);
    EXPECT_TRUE(seen.Gave(bonusSND)) << "with the bonus sound";
}

// The bowl locks the keys while he sits in it: the direction the player
// still holds must not steer him there, or the recording, which holds no
// input while the keys are locked, would play back another game.
TEST_F(CatapultYard, AGameHoldingTheDirectionIntoTheBowlPlaysBackAsRecorded) {
    const std::string file = ScratchPath("scenario-catapult-yard.ru3replay");
    GameHarness::Settings novice;
    novice.skill = 0;
    bool thrown = false;
    const std::vector<StepHashes> recorded = game.Record(
        file, kRoom, 200,
        [&](int) {
            thrown = thrown || HERO.base.action == act::flying;
            return ScriptedStep{kStepLeft, 0};
        },
        novice);
    ASSERT_EQ(recorded.size(), 200u);
    ASSERT_TRUE(thrown) << "the catapult threw him";
    EXPECT_TRUE(PlaysAsRecorded(recorded, game.Play(file, novice)));
    std::remove(file.c_str());
}

}  // namespace
