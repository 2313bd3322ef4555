// The hero in the sample castle's action room, walking right and pressing
// the action key every other step: he pulls the chain and the wall switch,
// unlocks the locked door with his key, opens the plain door, works the
// handbook machine (which opens the handbook, closed again by a press below
// it) and the slot machine and stoops for the rocks; the game recorded so
// plays back step for step. Each pull cord drops the weight tied to it, and
// the key hook under the weight mark drops its weight instead of giving its
// key when the room drew the left keyholes.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/levels/level.h"
#include "engine/math/geometry.h"
#include "game/core/action_numbers.h"
#include "game/core/globals.h"
#include "game/core/level_extra.h"
#include "game/core/pools.h"
#include "game/core/sound_objects.h"
#include "game/hero/action_entry.h"
#include "game/hero/hero_actions.h"
#include "game/herofile/hero_file.h"
#include "game/screens/handbook.h"
#include "scenarios/action_key_pickup.h"
#include "scenarios/book_closing_hands.h"
#include "scenarios/hero_placement.h"
#include "scenarios/scenario_test.h"
#include "scenarios/working_walk.h"
#include "support/scratch_folder.h"
#include "support/game_harness.h"
#include "support/playback_match.h"

namespace {

constexpr const char* kRoom = "Action Room";
constexpr int32_t kColumns = 52;
constexpr int32_t kLockCell = 11 * kColumns + 15, kPlainDoorCell = 11 * kColumns + 20;
constexpr int16_t kFloorRow = 13, kRocksColumn = 30;
constexpr int32_t kRocksCell = (kFloorRow - 1) * kColumns + kRocksColumn;
constexpr int16_t kKeyHookUnderTheMarkColumn = 36;
// A game seed with which the room, entered, draws the left keyholes to drop
// their weights (the scenarios' own seed draws the right ones).
constexpr uint32_t kLeftKeyholesSeed = 0x5EED0003;

// The weights falling, by the columns their centres are over.
std::set<int> FallingWeightColumns() {
    std::set<int> columns;
    for (uint32_t i = 0; i < TRAP.Size(); i++)
        if (TRAP[i].base.on && TRAP[i].base.action == action::weight) columns.insert(CentreH(TRAP[i].base.rect) / 32);
    return columns;
}

// The hero file outlives the game: what the walk uses up (keys, rocks for
// the slot machine, the lock flag) is given back for the suites after it.
class ActionRoom : public SteppedScenario {
protected:
    void SetUp() override {
        SteppedScenario::SetUp();
        keptInfo = heroFILE.heroInfo;
        keptLockedDoor = heroFILE.lockedDoor;
    }
    void TearDown() override {
        game.Close();
        heroFILE.heroInfo = keptInfo;
        heroFILE.lockedDoor = keptLockedDoor;
        SteppedScenario::TearDown();
    }

    HeroInfo keptInfo{};
    uint8_t keptLockedDoor = 0;
};

// The handbook machine opens the handbook at the logs while the game is
// recorded; the hands close it with a press below the book, and the frames
// it was open, in which the game waited, are no steps of the replay, which
// plays back without it.
TEST_F(ActionRoom, WalkingRightWithTheKeyWorksEachFixtureAndPlaysBackStepForStep) {
    GameHarness::Settings settings;
    settings.lives = 3;
    settings.prepare = [] {
        heroFILE.heroInfo.keys = 1;
        heroFILE.heroInfo.rocks = 10;
    };
    const std::string file = ScratchPath("scenario-action-room.ru3replay");
    constexpr int kSteps = 400;
    std::set<int16_t> seen;
    // What the room shows when the walk ends (the level is gone after).
    int32_t lockPiece = -1, doorPiece = -1, keys = -1;
    int16_t lastAction = -1;
    bool openedAtTheLogs = false;
    const std::vector<StepHashes> recorded = RecordWorkingWalk(
        game, file, kRoom, kSteps,
        [&] {
            seen.insert(HERO.base.action);
            lockPiece = mainLEVEL.GetPiece(4, kLockCell);
            doorPiece = mainLEVEL.GetPiece(3, kPlainDoorCell);
            keys = heroFILE.heroInfo.keys;
            lastAction = HERO.base.action;
        },
        settings, &openedAtTheLogs);
    EXPECT_TRUE(openedAtTheLogs) << "the handbook machine opens the book at the logs";
    ASSERT_EQ(recorded.size(), size_t(kSteps));
    for (int16_t action :
         {act::pullchain, act::pullswitch, act::reachpocket, act::opendoor, act::pickup, act::shieldget})
        EXPECT_TRUE(seen.count(action)) << "never in action " << action;
    EXPECT_EQ(lockPiece, 2441) << "the key drew the bolt back: the lock's piece stands by the opened door";
    EXPECT_EQ(keys, 2) << "his one key opens the lock, the hooks beyond it give two";
    EXPECT_EQ(doorPiece, 0) << "the plain door stands open";
    EXPECT_EQ(lastAction, act::shieldstand) << "he ends with the shield taken from its rest";

    handBOOK.justClosed = 0;
    const std::vector<StepHashes> played = game.Play(file, settings);
    EXPECT_EQ(handBOOK.justClosed, 0) << "a replay played back opens no handbook";
    ASSERT_TRUE(PlaysAsRecorded(recorded, played));
}

// Standing on the rocks he presses the action key once and stoops: with
// room in his pouch he takes them with a cheer; with a full pouch he groans
// and they stay where they lie.
TEST_F(ActionRoom, StoopingForRocksHeCannotCarryHeGroansAndTheyStay) {
    const struct {
        uint8_t rocksBefore, rocksAfter;
        uint16_t pieceLeft;
        const ALSound& given;
        const ALSound& notGiven;
    } kCases[] = {
        {70, 80, 0, yeahSND, groanSND},
        {80, 80, 1, groanSND, yeahSND},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(int(c.rocksBefore));
        game.OpenLevel(kRoom);
        ASSERT_EQ(mainLEVEL.GetPiece(4, kRocksCell), 1) << "rocks lie on the floor";
        heroFILE.heroInfo.rocks = c.rocksBefore;
        PlaceHeroStanding(kRocksColumn, kFloorRow);
        game.Step(0);
        const ActionKeyPickup seen = PressActionKeyToPickUp(game);
        ASSERT_TRUE(seen.stoodAgain);
        EXPECT_TRUE(seen.stooped);
        EXPECT_TRUE(seen.Gave(c.given));
        EXPECT_FALSE(seen.Gave(c.notGiven));
        EXPECT_EQ(heroFILE.heroInfo.rocks, c.rocksAfter);
        EXPECT_EQ(mainLEVEL.GetPiece(4, kRocksCell), c.pieceLeft);
    }
}

// Standing under a pull cord he presses the action key once: he reaches up
// and pulls it, and the weight marked on the cord's switch channel drops
// over the floor at the left, a column right of its mark; the other cord's
// weight stays up.
TEST_F(ActionRoom, EachPullCordDropsTheWeightTiedToIt) {
    const struct {
        const char* cord;
        int16_t column;
        int weightColumn;
    } kCords[] = {{"handle right", 39, 5}, {"handle left", 41, 7}};
    for (const auto& c : kCords) {
        SCOPED_TRACE(c.cord);
        game.OpenLevel(kRoom);
        PlaceHeroStanding(c.column, kFloorRow);
        game.Step(0);
        ASSERT_EQ(FallingWeightColumns(), std::set<int>{});
        game.Step(kStepAction);
        std::set<int> weights;
        bool reached = false;
        StepUntil(0, [&] { return !weights.empty(); }, 60, [&] {
            reached |= HERO.base.action == act::reach;
            weights = FallingWeightColumns();
        });
        EXPECT_TRUE(reached) << "he reaches up to the cord";
        EXPECT_EQ(weights, std::set<int>{c.weightColumn}) << "its own weight drops";
    }
}

// The room draws which keyholes drop their weight when it is entered: with
// the left ones drawn, the left key hook under the weight mark drops its
// weight on the hero's reach and gives no key; with the right ones drawn it
// gives its key.
TEST_F(ActionRoom, TheLeftKeyHookUnderTheMarkDropsItsWeightOnlyWhenTheLeftKeyholesAreDrawn) {
    const struct {
        uint32_t seed;
        uint8_t trappedKeyhole;
        bool weightDrops;
        uint8_t keys;
    } kDraws[] = {{kLeftKeyholesSeed, 0, true, 0}, {GameHarness::Settings{}.seed, 1, false, 1}};
    for (const auto& d : kDraws) {
        SCOPED_TRACE(testing::Message() << "seed " << d.seed);
        GameHarness::Settings settings;
        settings.seed = d.seed;
        settings.lives = 3;
        game.OpenLevel(kRoom, settings);
        ASSERT_EQ(levelEXTRA.levelFlag2, d.trappedKeyhole) << "the keyholes the room drew";  // trappedKeyhole
        PlaceHeroStanding(kKeyHookUnderTheMarkColumn, kFloorRow);
        game.Step(0);
        game.Step(kStepAction);
        bool weightFell = false;
        StepUntil(0, [] { return HERO.base.action == act::stand; }, 60,
                  [&] { weightFell |= !FallingWeightColumns().empty(); });
        EXPECT_EQ(weightFell, d.weightDrops);
        EXPECT_EQ(heroFILE.heroInfo.keys, d.keys);
    }
}

}  // namespace
