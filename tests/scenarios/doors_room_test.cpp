// The doors room: of its two locked doors only the one the level drew
// takes the key, at the other the hero shrugs; the lever fires the wide
// secret door through the stamp on its right half and the door opens from
// its left cell, showing the wall it was; the moon gate opens after midnight and, once opened,
// stays open at a quarter past; the door beyond the gate, linked to the
// doorway of "Puzzle Room", closes behind the hero arriving through it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/action_numbers.h"
#include "game/core/globals.h"
#include "game/core/level_name.h"
#include "game/herofile/hero_file.h"
#include "game/objects/door_sprite.h"
#include "scenarios/doors_room_watch.h"
#include "scenarios/hero_placement.h"
#include "scenarios/scenario_test.h"
#include "scenarios/working_walk.h"
#include "support/scratch_folder.h"
#include "support/playback_match.h"

namespace {

using namespace doors_room;

class DoorsRoom : public SteppedScenario {
protected:
    void SetUp() override {
        SteppedScenario::SetUp();
        settings.lives = 3;
        settings.prepare = [] { heroFILE.heroInfo.keys = 3; };
    }
    void TearDown() override {
        game.Close();
        SteppedScenario::TearDown();
    }

    GameHarness::Settings settings;
};

// The working walk: he tries both locked doors, pulls the lever and
// walks through the secret door up to the closed moon gate.
TEST_F(DoorsRoom, WalkingRightHeTriesBothDoorsOpensTheSecretDoorAndPlaysBackStepForStep) {
    const std::string file = ScratchPath("scenario-doors-room.ru3replay");
    Watch seen;
    WorkingWalk walk;
    const std::vector<StepHashes> recorded = game.Record(
        file, kRoom, 500,
        [&](int step) {
            seen.Look();
            return walk.Next(step);
        },
        settings);
    ASSERT_EQ(recorded.size(), 500u);
    seen.ExpectDoorsTriedAndSecretDoorPassed();
    EXPECT_LT(seen.furthest, kGateColumn * 32) << "the moon gate stays shut at noon";

    const std::vector<StepHashes> played = game.Play(file, settings);
    EXPECT_TRUE(PlaysAsRecorded(recorded, played));
}

TEST_F(DoorsRoom, TheMoonGateOpensAtTenPastMidnightAndOnceOpenedStaysOpenAtAQuarterPast) {
    game.OpenLevel("Doors", settings);
    game.Step(0);
    ASSERT_EQ(At(kGateColumn, kGateRow, 3), 5852) << "shut at noon";
    gameTIME.Set(0, 10, 0);
    PlaceHeroStanding(kSecretColumn + 3, kFloorRow);
    bool swung = false;
    ASSERT_TRUE(StepUntil(kStepRight, MoonGateOpen, 120,
                          [&] { swung |= DOOR.base.on && DOOR.base.action == action::moongate; }))
        << "it opens as it comes into view";
    EXPECT_TRUE(swung) << "it swung open";
    EXPECT_EQ(heroFILE.vtShieldOpen, 1);

    gameTIME.Set(0, 15, 0);
    ASSERT_TRUE(StepUntil(kStepRight, [] { return IsLevel("Puzzle Room"); }, 200)) << "through the gate and on";
    ASSERT_TRUE(StepUntil(kStepLeft, [] { return IsLevel("Doors"); }, 60));
    game.Step(0);
    EXPECT_TRUE(MoonGateOpen()) << "still open at a quarter past";
    EXPECT_EQ(At(kGateColumn + 1, kGateRow, 3), 0);
}

// Up at the doorway of "Puzzle Room" the hero goes through it and arrives in
// this room at the door linked to it, beyond the moon gate; the door, drawn
// shut in the room, closes behind him frame by frame and stands shut again.
TEST_F(DoorsRoom, ThroughTheDoorwayOfThePuzzleRoomHeArrivesAtTheDoorThatClosesBehindHimAndPlaysBackStepForStep) {
    constexpr int kDoorColumn = 31, kDoorRow = 10;
    const std::string file = ScratchPath("scenario-door-behind.ru3replay");
    bool arrived = false, clearedWhileClosing = false;
    int arrivalColumn = -1, arrivalBottom = -1;
    std::vector<int> doorFrames;
    bool cameToRest = false;
    // Where the shut door's top-left, key and bottom-right pieces belong,
    // and the cell up and left of it, which stays empty.
    constexpr int kShutCells[4][2] = {{kDoorColumn, kDoorRow},
                                      {kDoorColumn + 1, kDoorRow + 1},
                                      {kDoorColumn + 1, kDoorRow + 2},
                                      {kDoorColumn - 1, kDoorRow - 1}};
    uint16_t shutPieces[4] = {};
    const std::vector<StepHashes> recorded = game.Record(
        file, "Puzzle Room", 160,
        [&](int) -> ScriptedStep {
            if (!IsLevel("Doors")) return {kStepUp, 0};
            if (!arrived) {
                arrived = true;
                arrivalColumn = CentreH(HERO.base.rect) / 32;
                arrivalBottom = HERO.base.rect.bottom;
            }
            if (DOOR.base.on && DOOR.base.action == action::door) {
                if (doorFrames.empty() || doorFrames.back() != DOOR.base.step) doorFrames.push_back(DOOR.base.step);
                clearedWhileClosing |= At(kDoorColumn, kDoorRow, 3) == 0;
            } else if (!doorFrames.empty() && !cameToRest) {
                cameToRest = true;
                for (int i = 0; i < 4; i++) shutPieces[i] = At(kShutCells[i][0], kShutCells[i][1], 3);
            }
            return {0, 0};
        },
        settings);
    ASSERT_EQ(recorded.size(), 160u);
    ASSERT_TRUE(arrived) << "through the doorway into the room its link names";
    EXPECT_EQ(arrivalColumn, kDoorColumn) << "at the door linked back";
    EXPECT_EQ(arrivalBottom, kFloorRow * 32) << "standing on the floor";
    ASSERT_FALSE(doorFrames.empty()) << "the door closed behind him";
    // The first step shown in the room has already moved the door on from open.
    EXPECT_LE(doorFrames.front(), 1);
    for (size_t i = 1; i < doorFrames.size(); i++) EXPECT_EQ(doorFrames[i], doorFrames[i - 1] + 1);
    EXPECT_EQ(doorFrames.back(), 7) << "its frames run to shut";
    EXPECT_TRUE(clearedWhileClosing) << "the door's pieces give way to the closing door";
    EXPECT_TRUE(cameToRest) << "shut, the door is done";
    const uint16_t drawn[4] = {3142, 3399, 3655, 0};
    for (int i = 0; i < 4; i++)
        EXPECT_EQ(shutPieces[i], drawn[i]) << "shut, its pieces back where the room drew them";

    const std::vector<StepHashes> played = game.Play(file, settings);
    EXPECT_TRUE(PlaysAsRecorded(recorded, played));
}

}  // namespace
