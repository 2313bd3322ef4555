// The hero in the sample castle's action room, walking right and pressing
// the action key every other step: he pulls the chain and the wall switch,
// unlocks the locked door with his key, opens the plain door, works the
// handbook machine and the slot machine and stoops for the rocks; the game
// recorded so plays back step for step.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/levels/level.h"
#include "game/core/globals.h"
#include "game/core/sound_objects.h"
#include "game/hero/action_entry.h"
#include "game/hero/hero_actions.h"
#include "game/herofile/hero_file.h"
#include "scenarios/hero_placement.h"
#include "scenarios/scenario_test.h"
#include "scenarios/sounds_given.h"
#include "scenarios/working_walk.h"
#include "support/game_harness.h"
#include "support/playback_match.h"

namespace {

constexpr const char* kRoom = "Action Room";
constexpr int32_t kColumns = 52;
constexpr int32_t kLockCell = 11 * kColumns + 15, kPlainDoorCell = 11 * kColumns + 20;
constexpr int16_t kFloorRow = 13, kRocksColumn = 30;
constexpr int32_t kRocksCell = (kFloorRow - 1) * kColumns + kRocksColumn;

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

TEST_F(ActionRoom, WalkingRightWithTheKeyWorksEachFixtureAndPlaysBackStepForStep) {
    GameHarness::Settings settings;
    settings.lives = 3;
    settings.prepare = [] {
        heroFILE.heroInfo.keys = 1;
        heroFILE.heroInfo.rocks = 10;
    };
    const std::string file = DTV_SAMPLE_DATA_DIR "/scenario-action-room.ru3replay";
    std::set<int16_t> seen;
    WorkingWalk walk;
    // What the room shows when the recording ends (the level is gone after).
    int32_t lockPiece = -1, doorPiece = -1, keys = -1;
    int16_t lastAction = -1;
    const std::vector<StepHashes> recorded = game.Record(
        file, kRoom, 400,
        [&](int step) {
            seen.insert(HERO.base.action);
            lockPiece = mainLEVEL.GetPiece(4, kLockCell);
            doorPiece = mainLEVEL.GetPiece(3, kPlainDoorCell);
            keys = heroFILE.heroInfo.keys;
            lastAction = HERO.base.action;
            return walk.Next(step);
        },
        settings);
    ASSERT_EQ(recorded.size(), 400u);
    for (int16_t action :
         {act::pullchain, act::pullswitch, act::reachpocket, act::opendoor, act::pickup, act::shieldget})
        EXPECT_TRUE(seen.count(action)) << "never in action " << action;
    EXPECT_EQ(lockPiece, 2441) << "the key drew the bolt back: the lock's piece stands by the opened door";
    EXPECT_EQ(keys, 2) << "his one key opens the lock, the hooks beyond it give two";
    EXPECT_EQ(doorPiece, 0) << "the plain door stands open";
    EXPECT_EQ(lastAction, act::shieldstand) << "he ends with the shield taken from its rest";

    const std::vector<StepHashes> played = game.Play(file, settings);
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
        SoundsGiven sounds;
        std::set<uint32_t> given;
        bool stooped = false;
        game.Step(kStepAction);
        ASSERT_TRUE(StepUntil(0, [] { return HERO.base.action == act::stand; }, 60, [&] {
            stooped = stooped || HERO.base.action == act::pickup;
            given.merge(sounds.Look());
        }));
        EXPECT_TRUE(stooped);
        EXPECT_EQ(given.count(c.given.Buffer(0)), 1u);
        EXPECT_EQ(given.count(c.notGiven.Buffer(0)), 0u);
        EXPECT_EQ(heroFILE.heroInfo.rocks, c.rocksAfter);
        EXPECT_EQ(mainLEVEL.GetPiece(4, kRocksCell), c.pieceLeft);
    }
}

}  // namespace
