// The ways into "Crossroads" and back into "Dungeon" on the sample castle:
// entering replays the switches of the emptied pedestal and stands, closes
// the door that stood open and lifts the default sky; the lamp blinks its chain; from the
// dungeon's floor he arrives at the left exit in line with the one he left
// by, not at the first; through the dungeon's second doorway he arrives at
// the random door drawn on entry, any of five, and a game of such trips
// plays back the same; out through the gap in the floor he slides into the
// dungeon from its marker.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/math/geometry.h"
#include "engine/sound/music.h"
#include "game/core/game_state.h"
#include "game/core/globals.h"
#include "game/core/level_name.h"
#include "game/core/sound_objects.h"
#include "game/hero/hero_actions.h"
#include "game/herofile/hero_file.h"
#include "scenarios/hero_placement.h"
#include "scenarios/scenario_test.h"
#include "support/build_folder.h"
#include "support/scratch_folder.h"
#include "support/playback_match.h"
#include "support/random_draw_log.h"

namespace {

constexpr int kCell = 32;
constexpr int16_t kColumns = 20;
constexpr uint16_t kLampDark = 13000, kLampLit = 13001;
constexpr uint16_t kBarrierOpen = 284;
constexpr uint16_t kSecretDoorOpen = 136, kUnwoundWinch = 26;

int32_t Cell(int column, int row) { return row * mainLEVEL.sizeX + column; }
int Column() { return CentreH(HERO.base.rect) / kCell; }
bool Standing() { return HERO.base.action == act::stand; }

// The random doors, in the order of their stamps: the doorway's column and
// the row its floor tops.
constexpr int kRandomDoors = 5;
constexpr struct {
    int column, floorRow;
} kRandomDoor[kRandomDoors] = {{4, 13}, {7, 13}, {10, 13}, {2, 7}, {15, 7}};

class Crossroads : public SteppedScenario {
protected:
    // From the dungeon's second doorway up into the crossroads and back:
    // the door drawn on entry, where he arrived; -1 when a step of it failed.
    int TripThroughTheSecondDoorway() {
        RandomDrawLog draws;
        if (!StepUntil(kStepUp, [] { return IsLevel("Crossroads"); }, 200)) return -1;
        const int door = Drawn(draws, "RandomOf( extra->randCount )", kRandomDoors);
        const int next = Drawn(draws, "RandomOf( levelEXTRA.randCount )", kRandomDoors);
        EXPECT_GE(next, 0) << "entering by a random door draws the next";
        EXPECT_EQ(levelEXTRA.randChoice, next);
        if (door < 0 || !StepUntil(0, Standing, 100)) return -1;
        EXPECT_EQ(Column(), kRandomDoor[door].column) << "at the doorway under random door " << door;
        EXPECT_EQ(HERO.base.rect.bottom, kRandomDoor[door].floorRow * kCell) << "random door " << door;
        if (!StepUntil(kStepUp, [] { return IsLevel("Dungeon"); }, 200) || !StepUntil(0, Standing, 100)) return -1;
        EXPECT_EQ(Column(), 15) << "back at the doorway whose link names the crossroads";
        return door;
    }

    // The value of the last traced draw made with this text, reduced as
    // the game reduced it.
    static int Drawn(const RandomDrawLog& log, const std::string& text, uint32_t n) {
        int value = -1;
        for (const RecordedDraw& d : log.draws())
            if (d.text == text) value = int(d.state % n);
        return value;
    }
};

TEST_F(Crossroads, OnEntryTheStandsSwitchOpensTheBarrierTheOpenDoorClosesAndTheDefaultSkyIsRaised) {
    game.OpenLevel("Crossroads");
    ASSERT_EQ(mainLEVEL.sizeX, kColumns);
    ASSERT_TRUE(StepUntil(0, [] { return mainLEVEL.GetPiece(4, Cell(16, 10)) == kBarrierOpen; }, 60))
        << "the switch over the emptied stand fired channel 1";
    struct Expect {
        int column, row, layer;
        uint16_t piece;
    } kClosedDoor[] = {{16, 4, 3, 3142}, {17, 4, 3, 3143}, {16, 5, 3, 3398}, {17, 5, 3, 3399},
                       {16, 6, 3, 3654}, {17, 6, 3, 3655}, {16, 4, 8, 2886}, {15, 3, 4, 0}};
    for (const Expect& e : kClosedDoor)
        EXPECT_EQ(mainLEVEL.GetPiece(int8_t(e.layer), Cell(e.column, e.row)), e.piece)
            << e.column << "," << e.row << " layer " << e.layer;
    const SkyMap& sky = mainLEVEL.skyMap;
    EXPECT_EQ(sky.horizon, 426) << "raised by its stamp 5575";
    EXPECT_EQ(sky.driftH, -0.5);
    EXPECT_EQ(sky.skyObjects, 1);
    EXPECT_EQ(mainMUSIC.name, "Forest");
    EXPECT_TRUE(mainMUSIC.Playing());
    EXPECT_TRUE(GameHarness::ExportPNG(BuildFolder() + "/screenshot-crossroads.png"));
}

// The stand lies under a stamp of the secret door's channel; the wide
// stand's right half lies on a stamp of the winch's channel.
TEST_F(Crossroads, OnEntryTheEmptiedStandsOpenTheHighLedgesSecretDoorAndLetTheRopeDown) {
    game.OpenLevel("Crossroads");
    ASSERT_EQ(mainLEVEL.sizeX, kColumns);
    const int32_t door = Cell(4, 5), winch = Cell(13, 4);  // cells of the room's rows
    ASSERT_TRUE(StepUntil(0, [&] { return mainLEVEL.GetPiece(3, door) == kSecretDoorOpen; }, 60))
        << "the stand's switch opened the secret door";
    EXPECT_EQ(mainLEVEL.GetPiece(4, winch), kUnwoundWinch) << "the wide stand's switch let the rope down";
    PlaceHeroStanding(1, 7);
    EXPECT_TRUE(StepUntil(kStepRight, [] { return Column() >= 5; }, 120))
        << "from the high way in he walks through the opened door and off the ledge";
}

// The lamp's countdown lives in its piece set, which outlasts a game: the
// first frame shown may be part way through; from the first change on, each
// frame holds for its delay + 1 steps.
TEST_F(Crossroads, TheSignalLampIsDarkFourStepsAndLitOne) {
    game.OpenLevel("Crossroads");
    std::vector<uint16_t> shown;
    for (int step = 0; step < 20; step++) {
        game.Step(0);
        shown.push_back(mainLEVEL.animTable[kLampDark]);
        ASSERT_TRUE(shown.back() == kLampDark || shown.back() == kLampLit) << shown.back();
    }
    // The lengths of the runs of one frame after the first run.
    std::vector<std::pair<uint16_t, int>> runs;
    for (size_t i = 1; i < shown.size(); i++) {
        if (shown[i] != shown[i - 1])
            runs.push_back({shown[i], 1});
        else if (!runs.empty())
            runs.back().second++;
    }
    ASSERT_GE(runs.size(), 4u) << testing::PrintToString(shown);
    runs.pop_back();  // cut short by the end of the steps
    for (const auto& [piece, length] : runs) EXPECT_EQ(length, piece == kLampDark ? 4 : 1) << piece;
}

TEST_F(Crossroads, FromTheDungeonsFloorHeArrivesAtTheLeftExitInLineNotTheFirstAndFromTheLedgeAtTheFirstRightExit) {
    game.OpenLevel("Dungeon");
    PlaceHeroStanding(17, 13);
    ASSERT_TRUE(StepUntil(kStepRight, [] { return IsLevel("Crossroads"); }, 60));
    EXPECT_EQ(HERO.base.rect.bottom, 13 * kCell) << "at the exit in line, on the floor, not on the ledge";
    EXPECT_LT(Column(), 2);
    EXPECT_EQ(mainMUSIC.name, "Forest") << "the room's stamp chose it";

    PlaceHeroStanding(2, 7);
    ASSERT_TRUE(StepUntil(kStepLeft, [] { return IsLevel("Dungeon"); }, 60));
    EXPECT_EQ(HERO.base.rect.bottom, 13 * kCell) << "none in line: at the first, lowered onto the floor";
    EXPECT_GT(Column(), 17);
    EXPECT_FALSE(mainMUSIC.Playing()) << "the dungeon has no music";
}

TEST_F(Crossroads, ThroughTheDungeonsSecondDoorwayHeArrivesAtTheRandomDoorDrawnOnEntry) {
    game.OpenLevel("Dungeon");
    PlaceHeroStanding(15, 13);
    for (int trip = 0; trip < 3; trip++) {
        SCOPED_TRACE(trip);
        ASSERT_GE(TripThroughTheSecondDoorway(), 0);
    }
}

// Over a few seeds the draw on entry picks each of the five doors, the two
// up on the ledge and the landing among them.
TEST_F(Crossroads, EachOfTheFiveRandomDoorsIsDrawnUnderSomeSeed) {
    bool drawn[kRandomDoors] = {};
    for (uint32_t seed = 1; seed <= 12; seed++) {
        SCOPED_TRACE(seed);
        GameHarness::Settings settings;
        settings.seed = seed;
        game.OpenLevel("Dungeon", settings);
        PlaceHeroStanding(15, 13);
        for (int trip = 0; trip < 2; trip++) {
            const int door = TripThroughTheSecondDoorway();
            ASSERT_GE(door, 0);
            drawn[door] = true;
        }
    }
    for (int door = 0; door < kRandomDoors; door++) EXPECT_TRUE(drawn[door]) << "random door " << door;
}

// Trips through the random doors play back the same, also after another
// game in the same process.
TEST_F(Crossroads, ARecordedGameThroughTheRandomDoorsPlaysBackTheSame) {
    const std::string file(ScratchPath("scenario-crossroads-doors.ru3replay"));
    GameHarness::Settings settings;
    settings.prepare = [] { PlaceHeroStanding(15, 13); };
    // Up through the doorway he stands in, rests, and up again.
    const auto trips = [](int step) { return ScriptedStep{step % 60 < 40 ? kStepUp : 0u, 0}; };
    constexpr int kSteps = 360;
    int arrivals = 0;
    bool inCrossroads = false;
    const std::vector<StepHashes> recorded = game.Record(
        file, "Dungeon", kSteps,
        [&](int step) {
            if (IsLevel("Crossroads") && !inCrossroads) arrivals++;
            inCrossroads = IsLevel("Crossroads");
            return trips(step);
        },
        settings);
    ASSERT_EQ(recorded.size(), size_t(kSteps));
    EXPECT_GE(arrivals, 2) << "the game went through the random doors more than once";
    EXPECT_TRUE(PlaysAsRecorded(recorded, game.Play(file, settings, kSteps + 5)));

    GameHarness::Settings other;
    other.seed = 0x5EED0042;
    game.OpenLevel("Crossroads", other);
    for (int step = 0; step < 60; step++) game.Step(step % 2 ? kStepRight : kStepLeft | kStepJump);
    EXPECT_TRUE(PlaysAsRecorded(recorded, game.Play(file, settings, kSteps + 5))) << "after another game";
}

TEST_F(Crossroads, OutThroughTheGapInTheFloorHeSlidesIntoTheDungeonFromItsMarker) {
    GameHarness::Settings settings;
    settings.lives = 3;
    game.OpenLevel("Crossroads", settings);
    PlaceHeroStanding(14, 13);
    ASSERT_TRUE(StepUntil(kStepRight, [] { return IsLevel("Dungeon"); }, 120)) << "past the opened barrier";
    EXPECT_EQ(HERO.base.action, act::slide);
    EXPECT_EQ(HERO.facing, 1) << "the marker slides him in facing right";
    EXPECT_EQ(heroFILE.heroInfo.lives, 3);
    ASSERT_TRUE(StepUntil(0, Standing, 120));
    EXPECT_EQ(HERO.base.rect.bottom, 13 * kCell);
    EXPECT_GT(Column(), 2) << "slid on to the right of the marker";
}

}  // namespace
