// The generated rooms in the running game: the labyrinths and the hedge
// maze generated on entry from the pinned seed, the maze's slices passed
// through to the tree gate, "Giant Tree" and back, restarts that keep the
// generated room, the default sky read afresh after the maze, and recorded
// games that play back step for step.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/levels/level.h"
#include "engine/pixels/main_window.h"
#include "game/core/game_state.h"
#include "game/core/globals.h"
#include "game/core/level_name.h"
#include "game/hero/hero_actions.h"
#include "game/hero/hero_doors.h"
#include "game/hero/hero_jumping.h"
#include "game/hero/hero_reset.h"
#include "game/hero/hero_standing.h"
#include "game/herofile/hero_file.h"
#include "platform/toolkit/pixmap.h"
#include "platform/toolkit/rects.h"
#include "game/levels/hedge_maze/hedge_maze.h"
#include "game/levels/labyrinth/labyrinth.h"
#include "game/levels/exit_areas.h"
#include "game/levels/level_entry.h"
#include "game/levels/level_reset.h"
#include "scenario_test.h"
#include "support/build_folder.h"
#include "support/scratch_folder.h"
#include "support/random_draw_log.h"
#include "support/playback_match.h"

namespace {

// FNV-1a over every layer of every cell of the level.
// The layers' pieces; the markers of layer 8 are left out with `markers`
// 0 (an item marker, once its item is made or left out, stays erased for
// the visit).
uint64_t LayersHash(uint8_t markers = 1) {
    uint64_t hash = 0xCBF29CE484222325ull;
    for (int8_t layer = 0; layer < (markers ? mainLEVEL.numLayers : 8); layer++)
        for (int32_t cell = 0; cell < mainLEVEL.NumPieces(); cell++) {
            const uint16_t piece = mainLEVEL.GetPiece(layer, cell);
            hash = (hash ^ (piece & 0xFF)) * 0x100000001B3ull;
            hash = (hash ^ (piece >> 8)) * 0x100000001B3ull;
        }
    return hash;
}

// FNV-1a over the rows of the four pictures the level's sky is drawn from.
uint64_t SkyPicturesHash() {
    uint64_t hash = 0xCBF29CE484222325ull;
    const size_t bytes = size_t(mainRECT.right - mainRECT.left) * 2;
    for (PixMapHandle picture : mainLEVEL.skyMap.pictMap) {
        if (!picture) continue;
        for (int32_t v = 0; v < mainRECT.bottom - mainRECT.top; v++) {
            const uint8_t* row = static_cast<const uint8_t*>((*picture)->baseAddr) + size_t(v) * PixMapStride(*picture);
            for (size_t i = 0; i < bytes; i++) hash = (hash ^ row[i]) * 0x100000001B3ull;
        }
    }
    return hash;
}

bool DrewIn(const RandomDrawLog& log, const char* function) {
    for (const RecordedDraw& draw : log.draws())
        if (draw.function == function) return true;
    return false;
}

// Walks right for a while, then left, then stands.
ScriptedStep ToAndFro(int step) { return {step < 60 ? kStepRight : step < 130 ? kStepLeft : 0u, 0}; }

class GeneratedRooms : public ScenarioTest {
protected:
    void TearDown() override { game.Close(); }

    void ExpectPlaybackEqual(const char* level, int steps,
                             const std::function<ScriptedStep(int step)>& input = ToAndFro) {
        const std::string file = ScratchPath("scenario-generated-room.ru3replay");
        const std::vector<StepHashes> recorded = game.Record(file, level, steps, input, settings);
        ASSERT_EQ(recorded.size(), size_t(steps));
        const std::vector<StepHashes> played = game.Play(file, settings);
        ASSERT_TRUE(PlaysAsRecorded(recorded, played)) << level;
    }

    GameHarness::Settings settings;
    GameHarness game;
};

TEST_F(GeneratedRooms, ALabyrinthIsGeneratedFromThePinnedSeed) {
    settings.skill = 0;
    game.OpenLevel("East Labyrinth", settings);
    EXPECT_EQ(inLABY, 1);
    EXPECT_EQ(mainLEVEL.sizeX, 84);
    EXPECT_EQ(mainLEVEL.sizeY, 84);
    // Door links 1792 (the top door) and 1793 (the bottom door) lead out.
    EXPECT_TRUE(EqualStr(DoorExitName(0), PStr("Black Knight's Brewery"), 1, 1));
    EXPECT_TRUE(EqualStr(DoorExitName(1), PStr("East Tower Top"), 1, 1));
    // The hero starts at the top door and stands on its platform.
    const Rect& hero = HERO.base.rect;
    EXPECT_EQ(heroSTART.base.rect.bottom, (3 + 3) * 32) << "the start fitted onto the platform under the door";
    EXPECT_EQ((hero.left + hero.right) / 2 / 32 / 21, doorRoom[0]);
    const uint64_t first = LayersHash();
    for (int i = 0; i < 30; i++) game.Step(i < 15 ? kStepRight : kStepLeft);
    EXPECT_GT(hero.bottom, (3 + 1) * 32);
    EXPECT_LE(hero.bottom, (3 + 3) * 32) << "on the platform under the door, not down the shaft";
    GameHarness::ExportPNG(BuildFolder() + "/screenshot-east-labyrinth.png");

    game.OpenLevel("East Labyrinth", settings);
    EXPECT_EQ(LayersHash(), first) << "the same seed, the same labyrinth";
    settings.seed++;
    game.OpenLevel("East Labyrinth", settings);
    EXPECT_NE(LayersHash(), first);

    settings.skill = 3;
    game.OpenLevel("West Labyrinth", settings);
    EXPECT_EQ(mainLEVEL.sizeX, 147);
    EXPECT_EQ(mainLEVEL.sizeY, 126);
    EXPECT_EQ(heroSTART.base.rect.bottom, (14 * 8 + 9 + 3) * 32)
        << "the West starts at the bottom door, on the platform under it";
    for (int i = 0; i < 30; i++) game.Step(i < 15 ? kStepRight : kStepLeft);
    EXPECT_GE(hero.bottom, (14 * 8 + 9 + 1) * 32);
    EXPECT_LE(hero.bottom, (14 * 8 + 9 + 3) * 32);
    EXPECT_TRUE(EqualStr(DoorExitName(0), PStr("West Tower Top"), 1, 1));
    EXPECT_TRUE(EqualStr(DoorExitName(1), PStr("West Tower Wall"), 1, 1));
}

TEST_F(GeneratedRooms, ARestartKeepsTheGeneratedRoom) {
    game.OpenLevel("West Labyrinth", settings);
    const uint64_t labyrinth = LayersHash();
    {
        RandomDrawLog log;
        ResetLevel(1, 1);
        EXPECT_FALSE(DrewIn(log, "BuildNewLabyrinth"));
    }
    EXPECT_EQ(LayersHash(), labyrinth);
    EXPECT_EQ(inLABY, 1);

    game.OpenLevel("Hedge Maze", settings);
    const uint64_t slice = LayersHash();
    // The level objects take the slice's stamps; the restart puts them back.
    for (int32_t cell = 0; cell < mainLEVEL.NumPieces(); cell++)
        if (mainLEVEL.GetPiece(8, cell) >= 1 && mainLEVEL.GetPiece(8, cell) <= 7) mainLEVEL.SetPiece(8, cell, 0);
    {
        RandomDrawLog log;
        ResetLevel(1, 1);
        EXPECT_FALSE(DrewIn(log, "BuildHedgeMazeSlice"));
        EXPECT_FALSE(DrewIn(log, "BuildNewHedgeMaze"));
    }
    EXPECT_EQ(LayersHash(), slice);
    EXPECT_TRUE(TREE.base.on);
}

TEST_F(GeneratedRooms, TheMazeIsPassedSliceBySliceToTheTreeAndBack) {
    settings.skill = 0;
    game.OpenLevel("Hedge Maze", settings);
    ASSERT_EQ(inMAZE, 1);
    EXPECT_EQ(maze.sizeH, 4);
    EXPECT_EQ(maze.sizeV, 4);
    EXPECT_EQ(mainLEVEL.sizeX, 77);
    EXPECT_EQ(mazeSLICE, 3);
    EXPECT_EQ(mazeROOM, maze.gateRoom[1]);
    EXPECT_EQ(levelEXTRA.sceneryKind, 3);
    EXPECT_TRUE(TREE.base.on);
    EXPECT_EQ(TREE.base.step, 0) << "the farthest slice sees the tree smallest";
    EXPECT_EQ((HERO.base.rect.left + HERO.base.rect.right) / 2 / 608, maze.gateRoom[1]);
    for (int i = 0; i < 20; i++) game.Step(kStepLeft);
    GameHarness::ExportPNG(BuildFolder() + "/screenshot-hedge-maze.png");

    // Through a back door of each slice, as the hero's door walk does it.
    const uint32_t seed = maze.seed;
    for (int16_t slice = 2; slice >= 0; slice--) {
        CalcMazeRoom(1);
        ASSERT_EQ(inMAZE, 1);
        ASSERT_TRUE(GoToLevel("", 0, ""));
        EXPECT_EQ(mazeSLICE, slice);
        EXPECT_EQ(maze.seed, seed) << "the maze stays";
        EXPECT_EQ(TREE.base.step, 3 - slice);
        game.Step(0);
    }
    EXPECT_TRUE(EqualStr(mainLEVEL.doorExit[3], PStr("Giant Tree"), 1, 1));
    CalcMazeRoom(1);
    EXPECT_EQ(inMAZE, 0);
    ASSERT_TRUE(GoToLevel("Giant Tree", 0, ""));
    EXPECT_FALSE(TREE.base.on);
    game.Step(0);

    // Back from the tree: a new maze, entered at its tree gate.
    ASSERT_TRUE(GoToLevel("Hedge Maze", 0, ""));
    EXPECT_EQ(inMAZE, 1);
    EXPECT_EQ(mazeSLICE, 0);
    EXPECT_EQ(mazeROOM, maze.gateRoom[0]);
    EXPECT_EQ(TREE.base.step, 3);
    game.Step(0);
}

TEST_F(GeneratedRooms, WalkingIntoAMazeDoorLeavesAtHalfBrightnessForTheNextSlice) {
    settings.skill = 0;
    settings.lives = 3;
    game.OpenLevel("Hedge Maze", settings);
    ASSERT_EQ(inMAZE, 1);
    ASSERT_EQ(mazeSLICE, 3);
    heroFILE.exitLevel[0] = 0;
    HeroEnterDoor(int16_t((HERO.base.rect.left + HERO.base.rect.right) / 2), -1);
    ASSERT_EQ(HERO.base.nextAction, act::enterdoor);
    int8_t lastBright = 32;
    for (int step = 0; step < 80 && mazeSLICE == 3; step++) {
        if (HERO.base.action == act::enterdoor) lastBright = HERO.level;
        game.Step(0);
    }
    EXPECT_EQ(mazeSLICE, 2) << "through a back door, one slice nearer the tree";
    EXPECT_EQ(inMAZE, 1);
    EXPECT_EQ(lastBright, 16) << "the last step of the walk at 16: he leaves on reaching 15";
}

// He starts at the outer gate of the last slice: down there he turns to the
// viewer and walks out, leaving the maze for "Courtyard", where he stands at
// the doorway that leads into the maze.
TEST_F(GeneratedRooms, DownAtTheOuterGateHeWalksOutIntoTheCourtyard) {
    settings.skill = 0;
    settings.lives = 3;
    game.OpenLevel("Hedge Maze", settings);
    ASSERT_EQ(mazeSLICE, 3);
    bool turned = false;
    for (int step = 0; step < 200 && !IsLevel("Courtyard"); step++) {
        game.Step(kStepDown);
        turned |= HERO.base.action == act::turnforw;
    }
    EXPECT_TRUE(turned) << "toward the viewer";
    ASSERT_TRUE(IsLevel("Courtyard"));
    EXPECT_EQ(inMAZE, 0);
    for (int step = 0; step < 60 && HERO.base.action != act::stand; step++) game.Step(0);
    EXPECT_EQ((HERO.base.rect.left + HERO.base.rect.right) / 2 / 32, 27) << "at the maze's doorway";
}

// The maze draws the default sky pictures 64 rows higher; a room with the
// default sky entered after it reads its pictures afresh rather than keep
// what the maze (or the courtyard's own sky after it) left in them.
TEST_F(GeneratedRooms, ARoomWithTheDefaultSkyAfterTheMazeShowsItsOwnSky) {
    settings.skill = 0;
    settings.lives = 3;
    game.OpenLevel("Ante Room", settings);
    ASSERT_EQ(mainLEVEL.skyMap.skyName[0], 0) << "a room with the default sky";
    const uint64_t defaultSky = SkyPicturesHash();
    ASSERT_TRUE(GoToLevel("Hedge Maze", 0, ""));
    ASSERT_EQ(inMAZE, 1);
    EXPECT_NE(SkyPicturesHash(), defaultSky) << "the maze's sky is drawn raised";
    for (int step = 0; step < 200 && !IsLevel("Courtyard"); step++) game.Step(kStepDown);
    ASSERT_TRUE(IsLevel("Courtyard"));
    ASSERT_TRUE(GoToLevel("Ante Room", 0, ""));
    EXPECT_EQ(SkyPicturesHash(), defaultSky);
}

// Standing at the bottom door of the East Labyrinth with keys, he unlocks
// it with the action key (a key goes), opens it, and up through the
// doorway behind it walks out into "East Tower Top", arriving at its door
// that leads back.
TEST_F(GeneratedRooms, WithAKeyHeUnlocksTheLabyrinthsBottomDoorAndWalksOutThroughIt) {
    settings.skill = 0;
    settings.lives = 3;
    settings.prepare = [] { heroFILE.heroInfo.keys = 2; };
    game.OpenLevel("East Labyrinth", settings);
    const int32_t X = 21 * doorRoom[1], Y = 14 * (labySizeV - 1);
    const int32_t keyCell = (Y + 10) * mainLEVEL.sizeX + X + 9;
    ASSERT_EQ(mainLEVEL.GetPiece(3, keyCell), 3399);
    EXPECT_EQ(mainLEVEL.GetPiece(4, keyCell), 2954) << "barred by its lock stamp";
    const auto placeAt = [](int32_t x, int32_t floorRow) {
        Rect& r = HERO.base.rect;
        const int16_t width = int16_t(r.right - r.left), height = int16_t(r.bottom - r.top);
        r.left = int16_t(x - width / 2);
        r.right = int16_t(r.left + width);
        r.bottom = int16_t(floorRow * 32);
        r.top = int16_t(r.bottom - height);
        HERO.oldRect = r;
        HeroStand();
    };
    placeAt((X + 9) * 32 + 28, Y + 12);
    for (int step = 0; step < 300 && mainLEVEL.GetPiece(3, keyCell) == 3399; step++)
        game.Step(step % 2 ? kStepAction : 0u);
    EXPECT_EQ(heroFILE.heroInfo.keys, 1) << "a key for the lock";
    ASSERT_NE(mainLEVEL.GetPiece(3, keyCell), 3399) << "the door opened";
    for (int step = 0; step < 100 && HERO.base.action != act::stand; step++) game.Step(0);
    placeAt((X + 9) * 32 + 16, Y + 12);
    for (int step = 0; step < 200 && !IsLevel("East Tower Top"); step++) game.Step(kStepUp);
    EXPECT_TRUE(IsLevel("East Tower Top"));
}

// Out of a labyrinth into a room with a sky of its own ("East Tower Top"
// has the castle's), the room is an ordinary one: the labyrinth has let go,
// and a death there puts back what changed in the room.
TEST_F(GeneratedRooms, ARoomEnteredFromALabyrinthRevertsOnADeath) {
    settings.lives = 3;
    game.OpenLevel("East Labyrinth", settings);
    ASSERT_EQ(inLABY, 1);
    ASSERT_TRUE(GoToLevel("East Tower Top", 0, ""));
    ASSERT_TRUE(mainLEVEL.skyMap.skyName[0]) << "a room with its own sky";
    EXPECT_EQ(inLABY, 0);
    EXPECT_EQ(labyAccess, nullptr);
    int32_t cell = 0;
    while (cell < mainLEVEL.NumPieces() && mainLEVEL.GetPiece(3, cell) == 0) cell++;
    ASSERT_LT(cell, mainLEVEL.NumPieces());
    const uint16_t loaded = mainLEVEL.GetPiece(3, cell);
    mainLEVEL.SetPiece(3, cell, 0);
    ResetLevel(1, 1);
    EXPECT_EQ(mainLEVEL.GetPiece(3, cell), loaded);
}

// A death in a generated room restarts it as it was generated: dropped
// under the platform of the labyrinth's top door the hero falls down the
// shaft (falling, not jumping, he does not catch the shaft's rope); in the
// maze he falls from the top of the slice with no health to spare. The
// games play back the same.
TEST_F(GeneratedRooms, ADeathInAGeneratedRoomRestartsItWithoutGeneratingItAgain) {
    const struct {
        const char* level;
        int16_t rowsUp;  // how far up he is put before he falls: negative puts him down
        int16_t health;  // 0: his own
    } kCases[] = {{"East Labyrinth", -3, 0}, {"Hedge Maze", 10, 1}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.level);
        settings.lives = 3;
        uint64_t generated = 0;
        uint32_t mazeSeed = 0;
        int16_t slice = 0;
        settings.prepare = [&generated, &mazeSeed, &slice, c] {
            generated = LayersHash(0);
            mazeSeed = maze.seed;
            slice = mazeSLICE;
            OffsetRect(&HERO.base.rect, 0, int16_t(-c.rowsUp * 32));
            HERO.oldRect = HERO.base.rect;
            if (c.health) HERO.health = c.health;
            HeroFall(0, 0);
            SetHeroReal();
        };
        uint64_t atTheEnd = 0;
        uint32_t seedAtTheEnd = 0;
        int16_t sliceAtTheEnd = 0;
        std::optional<RandomDrawLog> log;
        const std::string file = ScratchPath("scenario-generated-room-death.ru3replay");
        const std::vector<StepHashes> recorded = game.Record(file, c.level, 160, [&](int step) {
            if (step == 0) log.emplace();  // the draws after the room was generated
            atTheEnd = LayersHash(0);
            seedAtTheEnd = maze.seed;
            sliceAtTheEnd = mazeSLICE;
            return ToAndFro(step);
        }, settings);
        ASSERT_EQ(recorded.size(), 160u);
        const int generations = DrewIn(*log, "BuildNewLabyrinth") + DrewIn(*log, "BuildNewHedgeMaze") +
                                DrewIn(*log, "BuildHedgeMazeSlice");
        log.reset();
        EXPECT_LT(heroFILE.heroInfo.lives, 3) << "a death and a restart are part of the game";
        EXPECT_EQ(atTheEnd, generated);
        EXPECT_EQ(generations, 0) << "nothing generated after the first step";
        EXPECT_EQ(sliceAtTheEnd, slice) << "the maze's slice stays";
        EXPECT_EQ(seedAtTheEnd, mazeSeed) << "and so does the maze";
        EXPECT_TRUE(PlaysAsRecorded(recorded, game.Play(file, settings)));
    }
}

TEST_F(GeneratedRooms, RecordedGamesInTheGeneratedRoomsPlayBackTheSame) {
    ExpectPlaybackEqual("West Labyrinth", 160);
    ExpectPlaybackEqual("Hedge Maze", 160);
}

}  // namespace
