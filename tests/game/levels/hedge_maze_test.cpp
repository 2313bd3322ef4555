// The hedge maze: its wall grid over many seeds and skills checked by a
// flood of its own, stepping between slices, the distant tree's classes,
// slices rebuilt the same, and the stamp copy a restart puts back.
#include "game/levels/hedge_maze/hedge_maze.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/random.h"
#include "game/core/game_state.h"
#include "game/core/globals.h"
#include "game/core/replay_skip.h"
#include "game/levels/generated_level_fixture.h"
#include "game/view/sky_roles.h"
#include "support/random_draw_log.h"

namespace {

// Builds hedge mazes from known seeds into mainLEVEL and the global maze, then reads back the wall
// grid, the placed pieces and the recorded draws. Generate sizes the level and the maze arrays,
// seeds the generator and lays out the walls; BuildHedgeMazeSlice then turns one slice of that
// layout into pieces, so it needs a Generate before it. Slices count from the tree gate at 0 to
// the outer gate at sizeV - 1. Two tests, the stepping one and the tree one, set the few globals
// they need and build no level.
class HedgeMaze : public GeneratedLevel {
protected:
    // These are globals that outlive the test. A set inMAZE would make the next test's first slice
    // build count as a slice change and let RestoreStamps act.
    void TearDown() override {
        inMAZE = mazeSliceCHANGE = 0;
        mazeSLICE = mazeROOM = 0;
        GeneratedLevel::TearDown();
    }

    // The maze's level and arrays as its first entry makes them, then the
    // layout from the seed.
    void Generate(int16_t sizeH, int16_t sizeV, uint32_t seed, uint8_t fromOutside = 1) {
        // The sizes come first because the level and all three arrays are measured from them. Each
        // room is 19 columns wide and one more column closes the strip, so 5 rooms need 96
        // columns.
        maze.sizeH = sizeH;
        maze.sizeV = sizeV;
        maze.stampSizeH = int16_t(19 * sizeH + 1);
        maze.stampSizeV = 14;
        MakeLevel(maze.stampSizeH, 14, {"Basic Stamps", "Basic Stuff", "Hedge Maze", "Basic Assembly", "Forest Stuff",
                                       "Giant Tree"});
        mainLEVEL.doorExit.Init(8);
        // Each row has 20 cells per room, and there are 2 * sizeV + 1 rows: a 5 by 5 maze takes 11
        // * 100 = 1100 cells.
        maze.data.Init(uint32_t((2 * sizeV + 1) * 20 * sizeH));
        maze.access.Init(uint32_t(sizeH * sizeV));
        // Room for one layer of the level, which is what RestoreStamps puts back.
        maze.stampData.Init(uint32_t(maze.stampSizeH * maze.stampSizeV));
        randomSEED = seed;
        // The hero's slice is set before the layout is made: the last slice when he comes from
        // outside, slice 0 when he comes back from the tree.
        mazeSLICE = int16_t(fromOutside ? sizeV - 1 : 0);
        BuildNewHedgeMaze(fromOutside);
    }

    // A zero in the wall grid is a gap. Within a room, columns 0 and 19 are the side walls, and
    // rows 0 and 2 at column 9 are the doors to the slices before and after.
    static bool Open(int16_t room, int16_t slice, int16_t column, int16_t row) {
        return MazeData(int8_t(room), int8_t(slice), column, row) == 0;
    }

    // A copy of the nine layers, indexed by layer and then cell, so that two builds compare with
    // one EXPECT_EQ.
    std::vector<std::vector<uint16_t>> Layers() const {
        std::vector<std::vector<uint16_t>> layers;
        for (int8_t layer = 0; layer < 9; layer++) {
            std::vector<uint16_t> cells;
            for (int32_t cell = 0; cell < mainLEVEL.NumPieces(); cell++) cells.push_back(mainLEVEL.GetPiece(layer, cell));
            layers.push_back(cells);
        }
        return layers;
    }
};

TEST_F(HedgeMaze, EveryRoomIsReachableAndNoRoomHasBothDoors) {
    const int16_t kSizes[4][2] = {{4, 4}, {5, 5}, {6, 7}, {7, 9}};
    for (const auto& size : kSizes) {
        for (uint32_t seed = 1; seed <= 50; seed++) {
            Generate(size[0], size[1], 31337 * seed);
            const std::string where = std::to_string(size[0]) + " x " + std::to_string(size[1]) + ", seed " +
                                      std::to_string(seed);
            const int16_t H = maze.sizeH, V = maze.sizeV;
            // The tree gate and the outer gate, and no door beside them at
            // the first and last boundaries.
            EXPECT_TRUE(Open(maze.gateRoom[0], 0, 9, 0)) << where;
            EXPECT_TRUE(Open(maze.gateRoom[1], int16_t(V - 1), 9, 2)) << where;
            EXPECT_FALSE(Open(maze.gateRoom[0], 0, 9, 2)) << where;
            EXPECT_FALSE(Open(maze.gateRoom[1], int16_t(V - 1), 9, 0)) << where;
            // Rooms are numbered r * V + s. In a 6 by 7 maze room 2 of slice 3 is 17, and 17 / 7
            // and 17 % 7 give the pair back.
            std::vector<uint8_t> reached(size_t(H * V), 0);
            std::vector<int16_t> todo = {int16_t(maze.gateRoom[0] * V)};
            reached[size_t(todo[0])] = 1;
            while (!todo.empty()) {
                const int16_t r = int16_t(todo.back() / V), s = int16_t(todo.back() % V);
                todo.pop_back();
                // The bounds are tested along with the walls because the two gates are open to the
                // outside: without s > 0 the flood would step through the tree gate into slice -1.
                const struct {
                    bool open;
                    int16_t r, s;
                } next[] = {{r > 0 && Open(r, s, 0, 1), int16_t(r - 1), s},
                            {r < H - 1 && Open(r, s, 19, 1), int16_t(r + 1), s},
                            {s > 0 && Open(r, s, 9, 0), r, int16_t(s - 1)},
                            {s < V - 1 && Open(r, s, 9, 2), r, int16_t(s + 1)}};
                for (const auto& n : next) {
                    const size_t index = size_t(n.r * V + n.s);
                    // The open test must stay first. A neighbour outside the grid has a wrapped
                    // index, and only its false flag keeps that index from being used.
                    if (!n.open || reached[index]) continue;
                    reached[index] = 1;
                    todo.push_back(int16_t(index));
                }
            }
            for (int16_t r = 0; r < H; r++) {
                for (int16_t s = 0; s < V; s++) {
                    EXPECT_TRUE(reached[size_t(r * V + s)]) << where << ": room " << r << ", slice " << s;
                    EXPECT_EQ(maze.access[uint32_t(r * V + s)], 1) << where;
                    // The gates count as doors here, so the tree gate's room has no door on to
                    // slice 1.
                    EXPECT_FALSE(Open(r, s, 9, 0) && Open(r, s, 9, 2)) << where << ": room " << r << ", slice " << s;
                }
                // The ends of every slice stay closed.
                for (int16_t s = 0; s < V; s++) {
                    EXPECT_FALSE(Open(0, s, 0, 1)) << where;
                    EXPECT_FALSE(Open(int16_t(H - 1), s, 19, 1)) << where;
                }
            }
            EXPECT_EQ(mazeROOM, maze.gateRoom[1]) << where;
            // Compared with the state the generator is left in after the layout, not with the seed
            // passed to Generate.
            EXPECT_EQ(maze.seed, randomSEED);
        }
    }
}

TEST_F(HedgeMaze, TheGenerationDrawsUnderItsName) {
    RandomDrawLog log;
    // The log is already open while the level is made, so the loop below also shows that loading
    // the piece sets records no draw of its own.
    Generate(5, 5, 77, 0);
    ASSERT_GE(log.size(), 2u + 4u);
    for (size_t i = 0; i < log.size(); i++) EXPECT_EQ(log.draws()[i].function, "BuildNewHedgeMaze");
    EXPECT_EQ(log.draws()[0].text, "RandomOf( maze.sizeH )");
    EXPECT_EQ(log.draws()[1].text, "RandomOf( maze.sizeH )");
    EXPECT_EQ(log.draws().back().text, "RandomOf( 3 )");
    EXPECT_EQ(mazeROOM, maze.gateRoom[0]);  // back from the tree: at the tree gate
}

TEST_F(HedgeMaze, CalcMazeRoomStepsBetweenSlicesAndLeavesAtTheEnds) {
    maze.sizeV = 4;
    // A step of 1 lowers the slice and -1 raises it. The room is the hero's centre divided by a
    // room's width of 608 pixels: 700 gives room 1, 1300 gives room 2. Slices -1 and sizeV lie
    // outside and end the maze.
    const struct {
        int16_t slice;
        int8_t step;
        int16_t heroCentre;
        int16_t slice2, room;
        uint8_t inMaze;
    } kCases[] = {
        {2, 1, 700, 1, 1, 1},   // into a back door
        {2, -1, 100, 3, 0, 1},  // out through a front door
        {0, 1, 1300, -1, 2, 0}, // through the tree gate
        {3, -1, 620, 4, 1, 0},  // through the outer gate
    };
    for (const auto& c : kCases) {
        // All three flags start set, so that leaving the maze has something to clear.
        inMAZE = 1;
        mazeSliceCHANGE = 1;
        replaySKIP.mazeSkip = 1;
        mazeSLICE = c.slice;
        // The centre is horizontal: the second and fourth fields of a Rect are left and right.
        HERO.realRect = Rect{100, int16_t(c.heroCentre - 10), 150, int16_t(c.heroCentre + 10)};
        CalcMazeRoom(c.step);
        EXPECT_EQ(mazeSLICE, c.slice2);
        EXPECT_EQ(mazeROOM, c.room);
        EXPECT_EQ(inMAZE, c.inMaze);
        EXPECT_EQ(mazeSliceCHANGE, c.inMaze);
        EXPECT_EQ(replaySKIP.mazeSkip, c.inMaze);
    }
    // The fixture's TearDown does not touch this flag.
    replaySKIP.mazeSkip = 0;
}

TEST_F(HedgeMaze, TheTreeIsNearerAndClearerSliceBySlice) {
    const struct {
        int16_t sizeV;
        std::vector<int8_t> classes;
    } kCases[] = {{9, {3, 2, 2, 2, 1, 1, 1, 0, 0}}, {4, {3, 2, 1, 0}}};
    // Both tables are indexed by the class. Class 3, next to the tree, has the smallest factor and
    // no haze; class 0 is the farthest.
    constexpr float kParallax[] = {0.87f, 0.78f, 0.62f, 0.35f};
    constexpr int8_t kHaze[] = {9, 6, 3, 0};
    for (const auto& c : kCases) {
        maze.sizeV = c.sizeV;
        maze.gateRoom[0] = 2;
        for (int16_t slice = 0; slice < c.sizeV; slice++) {
            mazeSLICE = slice;
            ActivateGiantTree();
            const int8_t d = c.classes[size_t(slice)];
            EXPECT_EQ(TREE.base.step, d) << c.sizeV << ", slice " << slice;
            EXPECT_EQ(TREE.base.action, 155);
            EXPECT_EQ(sky::ParallaxFactor(TREE), kParallax[d]);
            EXPECT_EQ(TREE.color.alpha, kHaze[d]);
            // The tree stands at its gate's room, 608 pixels to a room.
            EXPECT_EQ(TREE.posH, 2 * 608);
            EXPECT_TRUE(TREE.base.on);
        }
    }
    TREE.base.on = 0;
}

TEST_F(HedgeMaze, ASliceRebuiltComesOutAsItsFirstBuild) {
    for (uint32_t seed = 1; seed <= 20; seed++) {
        Generate(6, 7, 555 * seed);
        const int8_t slice = int8_t(seed % 7);
        std::vector<std::vector<uint16_t>> first;
        size_t firstDraws = 0;
        {
            RandomDrawLog log;
            BuildHedgeMazeSlice(slice);
            first = Layers();
            firstDraws = log.size();
        }
        EXPECT_EQ(mazeSliceCHANGE, 0);  // the first build of a maze
        inMAZE = 1;
        // Another slice overwrites the level in between. The remainder wraps the last slice to the
        // first, as with seed 13: slice 6, then slice 0.
        BuildHedgeMazeSlice(int8_t((slice + 1) % 7));
        // Opened after the slice in between, so it counts the draws of the rebuild alone.
        RandomDrawLog log;
        BuildHedgeMazeSlice(slice);
        EXPECT_EQ(Layers(), first) << "seed " << seed;
        EXPECT_EQ(log.size(), firstDraws) << "seed " << seed;
        EXPECT_EQ(mazeSliceCHANGE, 1);
        // The next seed must again start outside the maze, or its first build would set
        // mazeSliceCHANGE.
        inMAZE = mazeSliceCHANGE = 0;
    }
}

TEST_F(HedgeMaze, TheSliceHasItsGatesMarkersAndStart) {
    Generate(5, 5, 2024);
    // Generate left the hero at the outer gate. He is moved to the tree gate because the markers
    // and the empty spots checked below depend on his room.
    mazeROOM = maze.gateRoom[0];
    BuildHedgeMazeSlice(0);
    const int32_t X = 19 * maze.gateRoom[0];
    EXPECT_EQ(At(3, X + 8, 10), 4028);  // the tree gate
    EXPECT_EQ(At(8, X + 10, 12), 3603);
    EXPECT_EQ(At(8, X + 10, 11), 3088);
    EXPECT_EQ(At(8, X + 8, 12), 0);  // no henchman where the hero arrives
    EXPECT_TRUE(EqualStr(mainLEVEL.doorExit[3], PStr("Giant Tree"), 1, 1));
    EXPECT_EQ(At(8, 0, 0), 5575);
    EXPECT_EQ(At(8, 0, 3), 2321);
    // The hero's room holds no vulture, snake or mutant.
    for (int32_t x = X; x < X + 19; x++) {
        EXPECT_NE(At(8, x, 6), 263);
        EXPECT_NE(At(8, x, 12), 258);
        EXPECT_NE(At(8, x, 12), 267);
    }
    // Room 0 begins with the closed side wall; the right end closes the strip.
    EXPECT_EQ(At(3, 0, 10), 4799);
    // Column 95, the extra one after the fifth room.
    EXPECT_EQ(At(3, 19 * 5, 12), 5311);
    // The outer gate in the last slice.
    BuildHedgeMazeSlice(4);
    EXPECT_EQ(At(3, 19 * maze.gateRoom[1] + 8, 10), 4800);
}

TEST_F(HedgeMaze, TheStampCopyComesBackOnlyInTheMaze) {
    Generate(4, 4, 99);
    BuildHedgeMazeSlice(3);
    const std::vector<std::vector<uint16_t>> built = Layers();
    // Only layer 8 is spoilt. The final comparison covers all nine layers, so it also shows that
    // restoring leaves the others alone.
    for (int32_t cell = 0; cell < mainLEVEL.NumPieces(); cell++) mainLEVEL.SetPiece(8, cell, 7);
    RestoreStamps();  // inMAZE clear: nothing
    EXPECT_EQ(At(8, 0, 0), 7);
    inMAZE = 1;
    RestoreStamps();
    EXPECT_EQ(Layers(), built);
}

}  // namespace
