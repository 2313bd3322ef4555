// "Moon Court" as the game builds it on entry: the framed picture drawn
// from its frame, the markers turned into their diagonal runs, the leaf
// column filled down to the floor and the ocean backdrop; the gates shut
// and the secret wall standing with its ivy for a new hero, the gates open
// and the ivy gone for one who holds five quest orbs, comes after midnight
// and broke the wall before.
#include <gtest/gtest.h>

#include <vector>

#include "engine/text/strings.h"
#include "game/core/game_state.h"
#include "game/core/globals.h"
#include "game/herofile/hero_file.h"
#include "game/screens/end_vars.h"
#include "game/levels/level_entry.h"
#include "scenarios/scenario_test.h"

namespace {

constexpr const char* kRoom = "Moon Court";
constexpr int16_t kColumns = 20;
constexpr int8_t kGates = 3, kWalls = 4, kSurface = 6, kPictures = 7, kStamps = 8;
// The secret wall's lower cell, on the floor a row below its stamp: the
// cell its broken record names.
constexpr int16_t kSecretWallColumn = 1, kSecretWallRow = 12;

int32_t Cell(int16_t column, int16_t row) { return int32_t(row) * kColumns + column; }
uint16_t At(int16_t column, int16_t row, int8_t layer) { return mainLEVEL.GetPiece(layer, Cell(column, row)); }

class MoonCourt : public ScenarioTest {
protected:
    void TearDown() override {
        game.Close();
        heroFILE = HeroFile();  // no orbs and no broken wall left for the next suite
    }

    GameHarness game;
};

TEST_F(MoonCourt, TheFrameGetsAPictureTheMarkersTheirDiagonalAndTheLeafColumnReachesTheFloor) {
    game.OpenLevel(kRoom);
    // One of the eight two-by-two pictures, its top left an even piece.
    const uint16_t picture = At(2, 3, kPictures);
    EXPECT_GE(picture, 17468);
    EXPECT_LE(picture, 17482);
    EXPECT_EQ(picture % 2, 0);
    EXPECT_EQ(At(3, 3, kPictures), picture + 1);
    EXPECT_EQ(At(2, 4, kPictures), picture + 256);
    EXPECT_EQ(At(3, 4, kPictures), picture + 257);
    // u = (row + cell mod 20) mod 20: the frame's top 17231 becomes
    // 16188 + u, every 17230 below it and along row 6 15420 + u.
    EXPECT_EQ(At(2, 3, kSurface), 16188 + 5);
    EXPECT_EQ(At(2, 4, kSurface), 15420 + 6);
    std::vector<uint16_t> pattern;
    for (int16_t column = 2; column <= 7; column++) pattern.push_back(At(column, 6, kSurface));
    EXPECT_EQ(pattern, (std::vector<uint16_t>{15428, 15429, 15430, 15431, 15432, 15433}));
    std::vector<uint16_t> column;
    for (int16_t row = 1; row <= 13; row++) column.push_back(At(14, row, kStamps));
    EXPECT_EQ(column, (std::vector<uint16_t>{1549, 1549, 1549, 1549, 1549, 1549, 1549, 1549, 1549, 1549, 1549, 1549,
                                             0}))
        << "down to the floor, not into it";
    EXPECT_EQ(levelEXTRA.sceneryKind, 4) << "the end water's backdrop";
    EXPECT_EQ(levelEXTRA.stripLoaded, 0) << "the mountains are loaded again in the next room";
}

TEST_F(MoonCourt, FiveQuestOrbsTheMoonsHourAndTheWallBrokenBeforeOpenTheGatesAndTakeTheIvy) {
    // The quest gate's top two rows and its lowest; the moon gate's top row
    // from the column left of its cell and its lowest right cell; the
    // secret wall's two cells and its ivy on them.
    struct Case {
        bool progress;
        Time clock;
        std::vector<uint16_t> questGate, moonGate, secretWall;
    };
    const Case cases[] = {
        {false, {12, 0, 0}, {168, 169, 424, 425, 1192, 1193}, {0, 5852, 5853, 6366}, {896, 896, 13205, 13461}},
        // Bars drawn up into the top two rows; the moon gate open two by
        // three from the column left of its cell; neither wall nor ivy.
        {true, {0, 14, 0}, {1448, 1449, 1704, 1705, 0, 0}, {5855, 5856, 0, 0}, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.progress);
        GameHarness::Settings settings;
        settings.time = c.clock;
        if (c.progress)
            settings.progress = [] {
                for (int32_t n = 0; n < 5; n++) {
                    CToPStr("RU3 Levels", heroFILE.orbs[n].file);
                    CToPStr("Ante Room ll", heroFILE.orbs[n].room);
                }
            };
        game.OpenLevel(kRoom, settings);
        if (c.progress) {
            // The wall broken on an earlier visit: the room entered again.
            heroFILE.SaveWall(levelNAME, Cell(kSecretWallColumn, kSecretWallRow));
            ASSERT_EQ(GoToLevel(kRoom, 0, ""), 1);
        }
        EXPECT_EQ((std::vector<uint16_t>{At(5, 8, kGates), At(6, 8, kGates), At(5, 9, kGates), At(6, 9, kGates),
                                         At(5, 12, kGates), At(6, 12, kGates)}),
                  c.questGate);
        EXPECT_EQ((std::vector<uint16_t>{At(8, 10, kGates), At(9, 10, kGates), At(10, 10, kGates),
                                         At(11, 12, kGates)}),
                  c.moonGate);
        EXPECT_EQ((std::vector<uint16_t>{At(kSecretWallColumn, kSecretWallRow - 1, kWalls),
                                         At(kSecretWallColumn, kSecretWallRow, kWalls),
                                         At(kSecretWallColumn, kSecretWallRow - 1, kSurface),
                                         At(kSecretWallColumn, kSecretWallRow, kSurface)}),
                  c.secretWall);
    }
}

// The ocean under the court's sky ripples as the game runs: every strip's
// oscillator moves on, step by step.
TEST_F(MoonCourt, TheOceanBackdropRipplesAsTheGameRuns) {
    game.OpenLevel(kRoom);
    const auto velocities = [] {
        std::vector<int16_t> all;
        for (const RippleInfo& ripple : endVARS.ripples) all.push_back(ripple.velocity);
        return all;
    };
    std::vector<int16_t> last = velocities();
    for (int step = 0; step < 8; step++) {
        game.Step(0);
        const std::vector<int16_t> now = velocities();
        for (size_t strip = 0; strip < now.size(); strip++)
            EXPECT_NE(now[strip], last[strip]) << "strip " << strip << ", step " << step;
        last = now;
    }
}

}  // namespace
