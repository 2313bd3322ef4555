// The doors room: of its two locked doors only the one the level drew
// takes the key, at the other the hero shrugs; the lever fires the wide
// secret door through the stamp on its right half and the door opens from
// its left cell, showing the wall it was; the moon gate opens after midnight and, once opened,
// stays open at a quarter past; the door beyond the gate, linked to the
// doorway of "Puzzle Room", closes behind the hero arriving through it.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/levels/level.h"
#include "game/core/action_numbers.h"
#include "game/core/frame_registry.h"
#include "game/core/game_state.h"
#include "game/core/globals.h"
#include "game/core/level_name.h"
#include "game/core/work_pixmaps.h"
#include "game/hero/action_entry.h"
#include "game/hero/hero_actions.h"
#include "game/herofile/hero_file.h"
#include "game/objects/door_sprite.h"
#include "platform/toolkit/pixel_access.h"
#include "scenarios/hero_placement.h"
#include "scenarios/scenario_test.h"
#include "scenarios/working_walk.h"
#include "support/playback_match.h"

namespace {

constexpr int kColumns = 34, kFloorRow = 13;
constexpr int kSecretColumn = 18, kSecretRow = 11, kGateColumn = 27, kGateRow = 10;
// The locked doors' key cells: the door of random number 0, then 1.
constexpr int kKeyColumns[] = {6, 11}, kKeyRow = 11;
constexpr uint16_t kLock = 2954;

int Cell(int column, int row) { return row * kColumns + column; }
uint16_t At(int column, int row, int8_t layer) { return mainLEVEL.GetPiece(layer, Cell(column, row)); }

// The wide secret door's picture as its wall shows in the tile cache: the
// right half of its left cells and the left half of its right cells, two
// rows; empty while a cell is not cached.
std::vector<uint32_t> SecretWallTiles() {
    std::vector<uint32_t> pixels;
    for (int row = 0; row < 2; row++)
        for (int v = 0; v < 32; v++)
            for (int half = 0; half < 2; half++) {
                Rect tile{};
                if (!mainLEVEL.GetTempRect(int16_t(kSecretColumn + half), int16_t(kSecretRow + row), &tile)) return {};
                const int from = half == 0 ? 16 : 0;
                for (int h = 0; h < 16; h++) pixels.push_back(ReadPixel(*mainLEVEL.tempPmap, tile.left + from + h, tile.top + v));
            }
    return pixels;
}

// The door's picture, in the same order.
std::vector<uint32_t> SecretDoorPicture() {
    const Rect& frame = secretdoorFRAME[0].rect;
    std::vector<uint32_t> pixels;
    for (int v = 0; v < 64; v++)
        for (int h = 0; h < 32; h++) pixels.push_back(ReadPixel(*specPMAP, frame.left + h, frame.top + v));
    return pixels;
}

bool GateOpen() { return At(kGateColumn - 1, kGateRow, 3) == 5855 && At(kGateColumn, kGateRow, 3) == 5856; }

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
    const std::string file = DTV_SAMPLE_DATA_DIR "/scenario-doors-room.ru3replay";
    std::set<int16_t> seen;
    int shrugs = 0;
    WorkingWalk walk;
    int16_t furthest = 0, lastAction = -1;
    int8_t chosen = -1;
    bool unlocked[2] = {false, false};
    bool secretFromLeftCell = false;
    uint16_t secretPieces[4] = {};
    std::vector<uint32_t> wallTiles, doorPicture;
    const std::vector<StepHashes> recorded = game.Record(
        file, "Doors", 500,
        [&](int step) {
            if (mainLEVEL.sizeX == kColumns) {
                chosen = int8_t(levelEXTRA.randChoice);
                seen.insert(HERO.base.action);
                if (HERO.base.action == act::giveup && lastAction != act::giveup) shrugs++;
                lastAction = HERO.base.action;
                furthest = std::max(furthest, HERO.base.rect.left);
                for (int door = 0; door < 2; door++) unlocked[door] |= At(kKeyColumns[door], kKeyRow, 4) != kLock;
                const bool secretOpening = DOOR.base.on && DOOR.base.action == action::secretdoor;
                secretFromLeftCell |= secretOpening && SpriteCell(DOOR) == Cell(kSecretColumn, kSecretRow);
                if (!secretOpening && doorPicture.empty()) {
                    if (std::vector<uint32_t> tiles = SecretWallTiles(); !tiles.empty()) wallTiles = tiles;
                } else if (secretOpening && doorPicture.empty()) {
                    doorPicture = SecretDoorPicture();
                }
                secretPieces[0] = At(kSecretColumn, kSecretRow, 3);
                secretPieces[1] = At(kSecretColumn + 1, kSecretRow, 3);
                secretPieces[2] = At(kSecretColumn, kSecretRow + 1, 3);
                secretPieces[3] = At(kSecretColumn + 1, kSecretRow + 1, 3);
            }
            return walk.Next(step);
        },
        settings);
    ASSERT_EQ(recorded.size(), 500u);
    ASSERT_TRUE(chosen == 0 || chosen == 1);
    EXPECT_TRUE(seen.count(act::reachpocket));
    EXPECT_EQ(shrugs, 1) << "at the door not drawn";
    EXPECT_TRUE(unlocked[chosen]) << "the drawn door took the key";
    EXPECT_FALSE(unlocked[1 - chosen]) << "the other kept its lock";
    EXPECT_TRUE(seen.count(act::pullswitch));
    EXPECT_TRUE(secretFromLeftCell) << "fired through its right half, the door slid from its left cell";
    EXPECT_EQ(std::vector<uint16_t>(secretPieces, secretPieces + 4), (std::vector<uint16_t>{137, 138, 393, 394}));
    ASSERT_FALSE(wallTiles.empty()) << "the wall was in the tile cache before it opened";
    EXPECT_TRUE(doorPicture == wallTiles) << "the sliding door shows the wall it was";
    EXPECT_GT(furthest, (kSecretColumn + 2) * 32) << "through the secret door";
    EXPECT_LT(furthest, kGateColumn * 32) << "the moon gate stays shut at noon";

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
    ASSERT_TRUE(StepUntil(kStepRight, GateOpen, 120,
                          [&] { swung |= DOOR.base.on && DOOR.base.action == action::moongate; }))
        << "it opens as it comes into view";
    EXPECT_TRUE(swung) << "it swung open";
    EXPECT_EQ(heroFILE.moonGateOpen, 1);

    gameTIME.Set(0, 15, 0);
    ASSERT_TRUE(StepUntil(kStepRight, [] { return IsLevel("Puzzle Room"); }, 200)) << "through the gate and on";
    ASSERT_TRUE(StepUntil(kStepLeft, [] { return IsLevel("Doors"); }, 60));
    game.Step(0);
    EXPECT_TRUE(GateOpen()) << "still open at a quarter past";
    EXPECT_EQ(At(kGateColumn + 1, kGateRow, 3), 0);
}

// Up at the doorway of "Puzzle Room" the hero goes through it and arrives in
// this room at the door linked to it, beyond the moon gate; the door, drawn
// shut in the room, closes behind him frame by frame and stands shut again.
TEST_F(DoorsRoom, ThroughTheDoorwayOfThePuzzleRoomHeArrivesAtTheDoorThatClosesBehindHimAndPlaysBackStepForStep) {
    constexpr int kDoorColumn = 31, kDoorRow = 10;
    const std::string file = DTV_SAMPLE_DATA_DIR "/scenario-door-behind.ru3replay";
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
