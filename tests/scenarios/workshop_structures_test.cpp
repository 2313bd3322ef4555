// The stamp structures of "Workshop" as the game builds them on entry: the
// walls, the ladder and the stairs at each skill, the jump puzzle drawn from
// the seed, and the rope winch laying its rope down its shaft.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "game/core/globals.h"
#include "game/core/pools.h"
#include "game/core/work_pixmaps.h"
#include "game/herofile/hero_file.h"
#include "game/levels/level_entry.h"
#include "game/levels/level_objects.h"
#include "game/objects/rope_winch.h"
#include "platform/toolkit/pixmap.h"
#include "scenarios/scenario_script.h"
#include "scenarios/scenario_test.h"
#include "support/random_draw_log.h"

namespace {

constexpr int16_t kColumns = 60;

int32_t Cell(int16_t column, int16_t row) { return int32_t(row) * kColumns + column; }
uint16_t At(int16_t column, int16_t row, int8_t layer) { return mainLEVEL.GetPiece(layer, Cell(column, row)); }

// Every piece of a layer by cell.
std::map<int32_t, uint16_t> Layer(int8_t layer) {
    std::map<int32_t, uint16_t> pieces;
    for (int32_t cell = 0; cell < mainLEVEL.NumPieces(); cell++)
        if (const uint16_t piece = mainLEVEL.GetPiece(layer, cell)) pieces[cell] = piece;
    return pieces;
}

std::string Listed(const std::map<int32_t, uint16_t>& pieces) {
    std::string text;
    for (const auto& [cell, piece] : pieces)
        text += "(" + std::to_string(cell % kColumns) + "," + std::to_string(cell / kColumns) + ")=" +
                std::to_string(piece) + " ";
    return text;
}

class WorkshopStructures : public ScenarioTest {
protected:
    GameHarness game;
};

// Layer 4 as "Workshop" builds it at every skill, the bomb wall that
// stands from Intermediate up left out: the lever and the plate behind the
// start; the winch, wound, over its shaft's hang bar
// and rope guide; the ladder from the gallery (2936, then rungs 3192, 3704,
// 3192) keeping the torch it crosses and skipping a rung for it; two
// flights of stairs down to the left, the cell stamped 3343 left without
// its step 377; the wall broken through, the secret wall and the bomb wall.
const std::map<int32_t, uint16_t>& EverySkillsLayer4() {
    static const std::map<int32_t, uint16_t> pieces = {
        {Cell(2, 7), 1556},   {Cell(1, 8), 2584},
        {Cell(33, 2), 28},    {Cell(33, 6), 2069},  {Cell(33, 7), 2325},  {Cell(47, 8), 2936},
        {Cell(39, 9), 122},   {Cell(40, 9), 123},   {Cell(47, 9), 3192},  {Cell(37, 10), 376},
        {Cell(39, 10), 378},  {Cell(40, 10), 379},  {Cell(47, 10), 10246}, {Cell(36, 11), 122},
        {Cell(37, 11), 123},  {Cell(38, 11), 633},  {Cell(47, 11), 3704}, {Cell(50, 11), 1413},
        {Cell(54, 11), 896},  {Cell(56, 11), 1152}, {Cell(34, 12), 376},  {Cell(35, 12), 377},
        {Cell(36, 12), 378},  {Cell(37, 12), 379},  {Cell(47, 12), 3192}, {Cell(50, 12), 1669},
        {Cell(54, 12), 896},  {Cell(56, 12), 1408},
    };
    return pieces;
}

TEST_F(WorkshopStructures, EachSkillBuildsItsGoldenLayer4AndItsSkillVariants) {
    constexpr uint16_t kFloor = 0x2801, kSlidingPlatformStamp = 2827;
    struct Case {
        int8_t skill;
        uint16_t wallTop, wallBottom;  // the stamp 530 wall in column 52
        bool fromIntermediate;
    };
    for (const Case c : {Case{0, 1413, 1669, false}, Case{1, 1413, 1669, false}, Case{2, 1152, 1408, true},
                         Case{3, 1152, 1408, true}}) {
        SCOPED_TRACE(int(c.skill));
        game.OpenLevel("Workshop", {.skill = c.skill});
        std::map<int32_t, uint16_t> expected = EverySkillsLayer4();
        expected[Cell(52, 11)] = c.wallTop;
        expected[Cell(52, 12)] = c.wallBottom;
        EXPECT_EQ(Listed(Layer(4)), Listed(expected));
        // The belts of 15480 and 15736, the shelf pieces of 16248 and 16256.
        EXPECT_EQ(At(48, 2, 6), 2424);
        EXPECT_EQ(At(50, 2, 6), c.fromIntermediate ? 2424 : 0);
        EXPECT_EQ(At(44, 3, 3), c.fromIntermediate ? 0 : kFloor);
        EXPECT_EQ(At(46, 3, 3), c.fromIntermediate ? 0 : kFloor);
        EXPECT_EQ(At(46, 3, 8), c.fromIntermediate ? kSlidingPlatformStamp : 16256);
    }
}

// The jump puzzle's pieces in layer 3 and the draws its build made.
struct Puzzle {
    std::map<int32_t, uint16_t> pieces;
    size_t draws = 0;
};

Puzzle PuzzleOf(GameHarness& game, uint32_t seed, int8_t skill) {
    RandomDrawLog log;
    game.OpenLevel("Workshop", {.seed = seed, .skill = skill});
    Puzzle puzzle;
    for (const auto& [cell, piece] : Layer(3))
        if (piece == 2344 || piece == 2600 || piece == 2601) puzzle.pieces[cell] = piece;
    for (const RecordedDraw& draw : log.draws()) puzzle.draws += draw.file == "jump_puzzle.cpp";
    return puzzle;
}

TEST_F(WorkshopStructures, OneSeedGivesOnePuzzleAndOneDrawCount) {
    // From the start (column 19, row 10) the puzzle steps down to the end
    // on the floor (column 23, row 12), or long-jumps four columns ahead
    // first at Intermediate (60 in 100 with the end two rows down), turns
    // there and comes back down: one draw for the jump, one more for the
    // coin when there was none.
    std::set<std::map<int32_t, uint16_t>> routes;
    for (const uint32_t seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
        SCOPED_TRACE(seed);
        const Puzzle first = PuzzleOf(game, seed, 2);
        const Puzzle again = PuzzleOf(game, seed, 2);
        EXPECT_EQ(first.pieces, again.pieces);
        EXPECT_EQ(first.draws, again.draws);
        const bool jumped = At(23, 10, 3) == 2600;
        EXPECT_EQ(first.draws, jumped ? 1u : 2u) << Listed(first.pieces);
        for (const auto& [column, row] : {std::pair{19, 10}, {21, 11}, {23, 12}})
            EXPECT_EQ(At(int16_t(column), int16_t(row), 3), 2600) << column << "," << row;
        EXPECT_EQ(At(24, 12, 3), 2601);
        routes.insert(first.pieces);
    }
    EXPECT_EQ(routes.size(), 2u) << "with and without the long jump";
}

TEST_F(WorkshopStructures, TheWinchLaysItsRopeDownTheShaftAndRevealsAndRecordsTheSecret) {
    game.OpenLevel("Workshop");
    ASSERT_FALSE(heroFILE.CheckSecret(levelNAME, Cell(33, 9)));
    DropRopeWinch(Cell(33, 2));
    ASSERT_TRUE(WINCH.base.on);
    int steps = 0;
    while (WINCH.base.on && steps++ < 60) game.Step(0);
    ASSERT_FALSE(WINCH.base.on) << "the hook came down on the floor";
    EXPECT_EQ(At(33, 2, 4), 27) << "the winch holds its rope";
    // The hook stops with the floor 24 pixels below it, a fall of 9 rows
    // and a little: 8 rows of rope, over the hang bar (281) and the rope
    // guide (537), and its end one row lower.
    std::vector<uint16_t> rope;
    for (int16_t row = 3; row <= 12; row++) rope.push_back(At(33, row, 4));
    EXPECT_EQ(rope, (std::vector<uint16_t>{276, 276, 276, 281, 537, 276, 276, 276, 532, 0}));
    EXPECT_EQ(WINCH.parts[0].rect.bottom, 395) << "24 pixels above the floor";
    EXPECT_EQ(At(33, 9, 5), 0);
    EXPECT_EQ(At(34, 9, 5), 0) << "connected: revealed with it";
    EXPECT_TRUE(heroFILE.CheckSecret(levelNAME, Cell(33, 9)));
}

// The bytes of a 16-bit pixel map within the screen's rectangle, where the
// enemies' picture is loaded.
std::vector<uint8_t> ScreenPixels(PixMapHandle map) {
    const PixMap& m = **map;
    std::vector<uint8_t> bytes;
    for (int v = 0; v < 480; v++) {
        const auto* row = static_cast<const uint8_t*>(m.baseAddr) + size_t(v) * PixMapStride(&m);
        bytes.insert(bytes.end(), row, row + 640 * 2);
    }
    return bytes;
}

TEST_F(WorkshopStructures, AnEndWaterStampTakesTheEnemiesPictureForTheOceanTillTheMountainsComeBack) {
    game.OpenLevel("Workshop");
    EXPECT_EQ(levelEXTRA.sceneryKind, 2) << "the mountains";
    EXPECT_EQ(levelEXTRA.stripLoaded, 1);
    const std::vector<uint8_t> enemies = ScreenPixels(enemyPMAP);
    mainLEVEL.SetPiece(8, Cell(10, 5), 19124);
    BuildLevelObjects(&mainLEVEL, &levelEXTRA);
    EXPECT_EQ(levelEXTRA.sceneryKind, 4);
    EXPECT_EQ(levelEXTRA.stripLoaded, 0);
    EXPECT_NE(ScreenPixels(enemyPMAP), enemies) << "the ocean in its place";
    ASSERT_EQ(GoToLevel("Workshop", 0, ""), 1);
    EXPECT_EQ(levelEXTRA.sceneryKind, 2);
    EXPECT_EQ(levelEXTRA.stripLoaded, 1);
    EXPECT_EQ(ScreenPixels(enemyPMAP), enemies) << "loaded again";
}

}  // namespace
