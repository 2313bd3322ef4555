// The labyrinths generated over many seeds at every skill, checked by a
// flood of their own over the finished layer 3; the draws of a generation
// in their order; the ropes' item stamps and the texturing's writers.
#include "game/levels/labyrinth/labyrinth.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/app/random.h"
#include "engine/core/memory.h"
#include "game/core/game_state.h"
#include "game/levels/labyrinth/auto_pieces.h"
#include "game/levels/generated_level_fixture.h"
#include "support/random_draw_log.h"

namespace {

// Generates labyrinths into mainLEVEL and checks the finished pieces, the access table and the
// recorded draws. Generate sets the sizes for a skill, builds a level to match, allocates the
// access table and runs BuildNewLabyrinth; Flood then walks layer 3 from the top door without
// relying on that table. Rooms are 21 by 14 cells, and the table is indexed h * labySizeV + v. The
// later tests call the item, auto piece, cycling and texturing routines directly on levels
// prepared by hand.
constexpr int kSeeds = 40;

// Layer-3 pieces a hero cannot pass: the rock and what the texturing makes
// of it.
bool Blocks(uint16_t piece) {
    static const std::set<uint16_t> kRockPieces = {
        15501, 16526, 16527, 16782, 16783, 15504, 15505, 15506, 15507, 15508, 15509, 15760, 16016,
        16272, 16528, 15765, 16021, 16277, 16533, 16274, 16275, 16784, 16785, 16786, 16787, 16788,
        16789, 16018, 16019, 18071, 18072};
    return kRockPieces.count(piece) != 0;
}

class Labyrinth : public GeneratedLevel {
protected:
    // Leaves the labyrinth before the level goes: ExitLabyrinth releases the access table and
    // clears inLABY, which would otherwise carry over into the next test.
    void TearDown() override {
        ExitLabyrinth();
        GeneratedLevel::TearDown();
    }

    void Generate(int8_t skill, uint8_t west, uint32_t seed) {
        // Must come first, since the level's width and height and the table's size are all read
        // from what it sets.
        SetLabyrinthSize(skill);
        MakeLevel(labyWidth, labyHeight,
                  {"Basic Stamps", "Basic Stuff", "Labyrinths", "Basic Assembly", "Doors & Windows", "Zorozu Basic"});
        // A test may generate many times, so the table of the previous labyrinth is released
        // before its pointer is overwritten. The last one is left to ExitLabyrinth.
        JX_DisposePtr(labyAccess);
        labyAccess = static_cast<uint8_t*>(JX_NewPtr(size_t(labySizeH) * size_t(labySizeV)));
        randomSEED = seed;
        BuildNewLabyrinth(west);
    }

    // Every cell reachable from the top door through cells that do not block.
    std::vector<uint8_t> Flood() const {
        std::vector<uint8_t> reached(size_t(labyWidth) * size_t(labyHeight), 0);
        // Column 8, row 3 of the top door's room, the cell where the start marker stands in the
        // East.
        std::vector<int32_t> todo = {21 * doorRoom[0] + 8 + 3 * labyWidth};
        reached[size_t(todo[0])] = 1;
        while (!todo.empty()) {
            const int32_t cell = todo.back();
            todo.pop_back();
            const int32_t x = cell % labyWidth, y = cell / labyWidth;
            const int32_t next[4][2] = {{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}};
            for (const auto& n : next) {
                // Checked on x and y before the cell number is formed, because x + 1 at the right
                // edge would otherwise name the first cell of the next row.
                if (n[0] < 0 || n[0] >= labyWidth || n[1] < 0 || n[1] >= labyHeight) continue;
                const int32_t c = n[0] + n[1] * labyWidth;
                if (reached[size_t(c)] || Blocks(At(3, n[0], n[1]))) continue;
                reached[size_t(c)] = 1;
                todo.push_back(c);
            }
        }
        return reached;
    }

    static bool RoomReached(const std::vector<uint8_t>& reached, int16_t h, int16_t v) {
        // Only columns 3 to 17 count, so reaching a cell in the three columns at either side is
        // not enough.
        for (int32_t y = 14 * v; y < 14 * v + 14; y++)
            for (int32_t x = 21 * h + 3; x <= 21 * h + 17; x++)
                if (reached[size_t(x + y * labyWidth)]) return true;
        return false;
    }
    // From the room's row `fromRow` down.
    static bool RoomIsRock(int16_t h, int16_t v, int32_t fromRow = 0) {
        for (int32_t y = 14 * v + fromRow; y < 14 * v + 14; y++)
            for (int32_t x = 21 * h; x < 21 * h + 21; x++)
                if (!Blocks(At(3, x, y))) return false;
        return true;
    }
    static bool HasKeys() {
        for (int32_t cell = 0; cell < mainLEVEL.NumPieces(); cell++) {
            const uint16_t piece = mainLEVEL.GetPiece(4, cell);
            if (piece == 1560 || piece == 1561) return true;
        }
        return false;
    }
};

TEST_F(Labyrinth, SizesFollowTheSkill) {
    // The level is 21 cells per room wide and 14 high, with two more rows of rooms than columns:
    // skill 1 gives 5 by 7 rooms, so 105 by 98 cells.
    const struct {
        int8_t skill, sizeH, tunnels;
        int16_t width, height;
    } kCases[] = {{0, 4, 0, 84, 84}, {1, 5, 0, 105, 98}, {2, 6, 75, 126, 112}, {3, 7, 100, 147, 126}};
    for (const auto& c : kCases) {
        SetLabyrinthSize(c.skill);
        EXPECT_EQ(labySizeH, c.sizeH);
        EXPECT_EQ(labySizeV, c.sizeH + 2);
        EXPECT_EQ(tunnelPerc, c.tunnels);
        EXPECT_EQ(labyWidth, c.width);
        EXPECT_EQ(labyHeight, c.height);
    }
}

TEST_F(Labyrinth, EveryRoomIsReachableAndTheRestIsRock) {
    int keyAlerts = 0, generated = 0;
    for (int8_t skill = 0; skill <= 3; skill++) {
        for (uint32_t seed = 1; seed <= kSeeds; seed++) {
            // Odd seeds start in the West and even ones in the East, 20 of each at every skill.
            const uint8_t west = uint8_t(seed % 2);
            Generate(skill, west, 1000 + 7919 * seed);
            const std::string where = "skill " + std::to_string(skill) + ", seed " + std::to_string(seed);
            EXPECT_EQ(inLABY, 1) << where;
            const std::vector<uint8_t> reached = Flood();
            for (int16_t v = 0; v < labySizeV; v++) {
                for (int16_t h = 0; h < labySizeH; h++) {
                    // The first and last rows hold one door room each; the rows between are the
                    // ordinary ones.
                    const bool doorRow = v == 0 || v == labySizeV - 1;
                    const bool doorRoomHere = (v == 0 && h == doorRoom[0]) || (v == labySizeV - 1 && h == doorRoom[1]);
                    const std::string room = where + ": room " + std::to_string(h) + ", " + std::to_string(v);
                    if (!doorRow || doorRoomHere) {
                        EXPECT_TRUE(RoomReached(reached, h, v)) << room;
                        EXPECT_EQ(labyAccess[h * labySizeV + v], 1) << room;
                    } else if (v == 0) {
                        EXPECT_TRUE(RoomIsRock(h, v)) << room;
                        EXPECT_EQ(labyAccess[h * labySizeV + v], 0) << room;
                    } else {
                        // The last ordinary row's second shaft sinks four rows
                        // into the rock below it: a pit the flood reaches.
                        EXPECT_TRUE(RoomIsRock(h, v, 4)) << room;
                        EXPECT_EQ(labyAccess[h * labySizeV + v], RoomIsRock(h, v) ? 0 : 1) << room;
                    }
                }
            }
            // Two shafts lead down from every ordinary row: the second path
            // never meets the first.
            for (int16_t v = 1; v <= labySizeV - 2; v++) {
                int shafts = 0;
                // Column 10 is the middle of a room and row 13 its last, so an open cell there is
                // a shaft into the room below.
                for (int16_t h = 0; h < labySizeH; h++) shafts += !Blocks(At(3, 21 * h + 10, 14 * v + 13));
                EXPECT_EQ(shafts, 2) << where << ": row " << v;
            }
            // No two neighbouring tunnel rooms.
            for (int16_t v = 1; v <= labySizeV - 2; v++)
                for (int16_t h = 0; h + 1 < labySizeH; h++)
                    EXPECT_FALSE(At(3, 21 * h + 10, 14 * v + 9) == 18071 && At(3, 21 * h + 31, 14 * v + 9) == 18071)
                        << where;
            // The start marker stands at the top door in the East, the bottom door in the West.
            const int32_t startY = west ? 14 * (labySizeV - 1) + 9 : 3;
            EXPECT_EQ(At(8, 21 * doorRoom[west] + 8, startY), 3603) << where;
            // The keys lie in the ordinary row farthest from the start: the first when the hero
            // begins at the bottom, the last when he begins at the top.
            EXPECT_EQ(keysRoomV, west ? 1 : labySizeV - 2);
            keyAlerts += !HasKeys();
            generated++;
        }
    }
    // The keys' row always has a free spot in these layouts.
    EXPECT_EQ(keyAlerts, 0) << "of " << generated;
}

TEST_F(Labyrinth, LeavingReleasesTheAccessTableOnce) {
    Generate(0, 0, 5);
    ASSERT_NE(labyAccess, nullptr);
    ExitLabyrinth();
    EXPECT_EQ(labyAccess, nullptr);
    EXPECT_EQ(inLABY, 0);
    // Sets the flag while the table is already gone, to show that the flag is cleared all the
    // same.
    inLABY = 1;
    ExitLabyrinth();  // nothing left to release
    EXPECT_EQ(inLABY, 0);
}

TEST_F(Labyrinth, OneSeedGivesTheSameLayersAndTheSameDraws) {
    std::vector<std::vector<uint16_t>> layers[2];
    std::vector<RecordedDraw> draws[2];
    for (int run = 0; run < 2; run++) {
        RandomDrawLog log;
        Generate(2, 0, 424242);
        draws[run] = log.draws();
        for (int8_t layer = 0; layer < 9; layer++) {
            std::vector<uint16_t> cells;
            for (int32_t cell = 0; cell < mainLEVEL.NumPieces(); cell++) cells.push_back(mainLEVEL.GetPiece(layer, cell));
            layers[run].push_back(cells);
        }
    }
    EXPECT_EQ(layers[0], layers[1]);
    // An assertion, since the loop below indexes both lists by the length of the first.
    ASSERT_EQ(draws[0].size(), draws[1].size());
    for (size_t i = 0; i < draws[0].size(); i++) {
        // The same state at the same calling line means that the two runs took the same path, not
        // just that they ended alike.
        EXPECT_EQ(draws[0][i].state, draws[1][i].state);
        EXPECT_EQ(draws[0][i].line, draws[1][i].line);
    }
}

TEST_F(Labyrinth, DrawsComeInTheirOrderUnderTheirRoutinesNames) {
    RandomDrawLog log;
    Generate(3, 1, 99);
    const std::vector<RecordedDraw>& d = log.draws();
    // The rows that a path leaves downwards, from the top door's row to the last ordinary one: 8
    // of the 9 at skill 3.
    const size_t sizeH = size_t(labySizeH), rows = size_t(labySizeV - 1);
    // Pest kinds, door columns, the main path's inner rows, the second path.
    size_t i = 0;
    for (; i < sizeH; i++) EXPECT_EQ(d[i].text, "RandomOf( 2 )");
    EXPECT_EQ(d[i++].text, "RandomOf( labySizeH )");
    EXPECT_EQ(d[i++].text, "RandomOf( labySizeH )");
    // The first and last of these rows are skipped; the inner ones take a draw each, 6 at skill 3.
    for (size_t k = 1; k + 1 < rows; k++) EXPECT_EQ(d[i++].text, "RandomOf( labySizeH )");
    for (size_t k = 0; k < rows; k++) {
        EXPECT_EQ(d[i++].text, "RandomOf( 2 )");
        EXPECT_EQ(d[i++].text, "RandomOf( labySizeH )");
    }
    // One passage draw per ordinary room.
    for (size_t k = 0; k < sizeH * (rows - 1); k++) EXPECT_EQ(d[i++].text, "RandomOf( roomRandH )");
    // By now i is 7 + 2 + 6 + 16 + 49 = 80 at skill 3.
    for (size_t k = 0; k < i; k++) EXPECT_EQ(d[k].function, "BuildNewLabyrinth");
    // Then the repair's and the tunnel rooms' draws, the texturing's and the
    // item stamps' in groups of seven.
    std::set<std::string> functions;
    // From here the number of draws depends on the layout, so only the set of routines that drew
    // is compared.
    for (; i < d.size(); i++) functions.insert(d[i].function);
    EXPECT_EQ(functions, (std::set<std::string>{"CheckLabyAccess", "BuildNewLabyrinth", "TextureLabyrinth",
                                                "PlaceLabyItem"}));
}

TEST_F(Labyrinth, ItemsTakeTheLastHitAndWaitEightCalls) {
    MakeLevel(10, 10, {"Basic Stamps"});
    int multipleHits = 0;
    // In the order of the draws, not of the numbers. If the first and the last draw both hit, kind
    // 3 replaces kind 1.
    const uint16_t kKinds[] = {1, 2, 5, 7, 6, 4, 3};
    const uint32_t kRanges[] = {40, 40, 50, 50, 70, 80, 100};
    for (uint32_t seed = 1; seed <= 3000; seed++) {
        randomSEED = seed;
        // A stamp left by the previous seed would stop the call before it draws anything.
        mainLEVEL.SetPiece(8, 11, 0);
        int8_t delay = 0;
        RandomDrawLog log;
        PlaceLabyItem(1, 1, &delay);
        ASSERT_EQ(log.size(), 7u);
        uint16_t expected = 0;
        int hits = 0;
        for (size_t k = 0; k < 7; k++) {
            EXPECT_EQ(log.draws()[k].function, "PlaceLabyItem");
            // The recorded state modulo the range is the result of the draw, and a result of zero
            // is a hit.
            if (log.draws()[k].state % kRanges[k] == 0) {
                expected = kKinds[k];
                hits++;
            }
        }
        multipleHits += hits > 1;
        EXPECT_EQ(At(8, 1, 1), expected) << seed;
        EXPECT_EQ(delay, hits ? 8 : 0) << seed;
    }
    // Makes sure that the rule of the last hit was really put to the test by these seeds.
    EXPECT_GT(multipleHits, 0) << "no seed tried gave two hits";

    // A waiting counter, a stamp already there and a cell outside make no draw.
    RandomDrawLog log;
    // The value a hit leaves behind. Each of the eight calls takes one off without drawing, even
    // though the cell is free.
    int8_t delay = 8;
    for (int k = 0; k < 8; k++) PlaceLabyItem(2, 2, &delay);
    EXPECT_EQ(delay, 0);
    // Cell 22 is (2, 2) in a level 10 wide. The counter is at zero again, so it is the stamp alone
    // that stops the draw.
    mainLEVEL.SetPiece(8, 22, 258);
    PlaceLabyItem(2, 2, &delay);
    PlaceLabyItem(0, 10, &delay);
    PlaceLabyItem(-1, 0, &delay);
    EXPECT_EQ(log.size(), 0u);
    EXPECT_EQ(delay, 0);
}

TEST_F(Labyrinth, AutoPiecesGoToTheirSetsLayerAndTexturingOnlyReplacesTheAutoPiece) {
    MakeLevel(10, 10, {"Basic Stamps", "Basic Stuff", "Labyrinths", "Doors & Windows"});
    // The pieces 2878 and 2886 share the high byte 11 but go to layers 2 and 8, so the layer
    // cannot be told from that byte alone. No other case uses layer 1, which leaves kAutoPiece in
    // place for the texturing below.
    const struct {
        uint16_t piece;
        int8_t layer;
    } kCases[] = {{kAutoPiece, 1}, {17558, 3}, {3143, 3}, {2878, 2}, {276, 4}, {1792, 8}, {2886, 8}};
    for (const auto& c : kCases) {
        SetAutoPiece(3, 3, c.piece);
        EXPECT_EQ(At(c.layer, 3, 3), c.piece) << c.piece;
    }
    SetAutoPiece(4, 4, 0x2800);  // a set the level does not hold: refused
    for (int8_t layer = 0; layer < 9; layer++) EXPECT_EQ(At(layer, 4, 4), 0);

    TexturePiece(3, 3, 15756);
    EXPECT_EQ(At(1, 3, 3), 15756);
    TexturePiece(3, 3, 15758);  // no longer the auto piece
    EXPECT_EQ(At(1, 3, 3), 15756);
    // Unchecked, -1 + 3 * 10 would be cell 29, which is (9, 2).
    TexturePiece(-1, 3, 15758);  // outside: nothing, not the row above's last cell
    EXPECT_EQ(At(1, 9, 2), 0);
}

TEST_F(Labyrinth, CyclingStartsRunsAfterTheirCaps) {
    SetLabyrinthSize(0);
    MakeLevel(labyWidth, labyHeight, {"Labyrinths"});
    // A ceiling run after a cap at x 5 of row 2; a left face under a cap.
    SetPieceAt(3, 5, 2, 15504);
    // Six cells, longer than the cycle of four, so that the wrap is seen as well: x 10 gets 15505
    // again.
    for (int32_t x = 6; x <= 11; x++) SetPieceAt(3, x, 2, 15505);
    SetPieceAt(3, 20, 10, 15509);
    for (int32_t y = 11; y <= 14; y++) SetPieceAt(3, 20, y, 15765);
    CycleLabyPieces();
    const uint16_t kCeiling[] = {15505, 15506, 15507, 15508, 15505, 15506};
    for (int32_t x = 6; x <= 11; x++) EXPECT_EQ(At(3, x, 2), kCeiling[x - 6]) << x;
    // The four pieces of a face lie 256 apart. The cell right under the cap takes the last of
    // them, 16533, and the run goes on from 15765.
    const uint16_t kFace[] = {16533, 15765, 16021, 16277};
    for (int32_t y = 11; y <= 14; y++) EXPECT_EQ(At(3, 20, y), kFace[y - 11]) << y;
}

TEST_F(Labyrinth, NoFreeKeySpotMakesOneColumnDrawAndOneDrawPerRoomThenTheAlert) {
    SetLabyrinthSize(1);
    MakeLevel(labyWidth, labyHeight, {"Labyrinths"});
    // With rock in every cell no room can offer a place for the keys.
    for (int32_t cell = 0; cell < mainLEVEL.NumPieces(); cell++) mainLEVEL.SetPiece(3, cell, 15501);
    // Set by hand, because BuildNewLabyrinth does not run in this test.
    keysRoomV = 1;
    RandomDrawLog log;
    TextureLabyrinth();
    // The texturing's own draws all have the range 4; leaving them out keeps those of the search
    // for a key spot.
    std::vector<std::string> keyDraws;
    for (const RecordedDraw& draw : log.draws())
        if (draw.text != "RandomOf( 4 )") keyDraws.push_back(draw.text);
    std::vector<std::string> expected = {"RandomOf( labySizeH )"};
    expected.insert(expected.end(), size_t(labySizeH), "RandomOf( 2 )");
    EXPECT_EQ(keyDraws, expected);
    // Five rooms across give 1 + 5 = 6 key draws, and 105 * 98 cells give 10290 more.
    EXPECT_EQ(log.size(), expected.size() + size_t(mainLEVEL.NumPieces()));  // one R(4) per rock cell
    // The column drawn first is still the one recorded after all rooms of the row have failed.
    // That it is draw 0 shows that the keys are tried before the rock is textured.
    EXPECT_EQ(keysRoomH, int8_t(log.draws()[0].state % uint32_t(labySizeH)));
}

}  // namespace
