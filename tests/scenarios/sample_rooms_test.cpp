// The sample rooms read through the program's own loaders answer the game's
// questions: the hero's start moved by the offset stamp above it, the door
// link by the doorway of "Ante Room ll", the cellar's own stairs and special
// sets, the properties the game's hook gives the translucent pieces, and the
// shadow table built from the sample's shadow colours.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <string>

#include "engine/levels/level.h"
#include "engine/levels/piece_set.h"
#include "engine/text/strings.h"
#include "game/core/level_extra.h"
#include "game/levels/exit_areas.h"
#include "game/levels/shadow_table.h"
#include "support/build_folder.h"
#include "support/game_harness.h"

namespace {

constexpr int16_t kCell = 32;

class SampleRooms : public testing::Test {
protected:
    static void SetUpTestSuite() { GameHarness::Start(); }
    static void TearDownTestSuite() { LeaveProgramSeams(); }
    void SetUp() override {
        if (!GameHarness::Start()) GTEST_SKIP() << "no display: run under xvfb-run";
    }

    GameHarness game;
};

// The rooms as the program shows them, for the eye: the shadow piece
// darkening the wall behind it and the glass blending in "Ante Room ll", the
// cellar's steps, water, roots and translucent pieces.
TEST_F(SampleRooms, PicturesOfTheRoomsForTheEye) {
    for (const char* room : {"Ante Room ll", "Flooded Cellar"}) {
        game.OpenLevel(room);
        for (int i = 0; i < 3; i++) game.Step(0);
        const std::string name = room;
        std::string file;
        for (char c : name) file += c == ' ' ? '-' : char(std::tolower(static_cast<unsigned char>(c)));
        EXPECT_TRUE(
            GameHarness::ExportPNG(BuildFolder() + "/screenshot-" + file + ".png"));
    }
}

TEST_F(SampleRooms, TheHeroStartsSixteenPixelsRightOfTheStartStampUnderItsOffsetStamp) {
    game.OpenLevel("Ante Room ll");
    const Rect& r = heroSTART.base.rect;
    const int16_t stampCentre = 6 * kCell + kCell / 2;
    EXPECT_EQ(r.left + (r.right - r.left) / 2, stampCentre + 16);
    EXPECT_EQ(r.bottom, 13 * kCell) << "the offset is sideways only";
}

TEST_F(SampleRooms, TheDoorwayOfTheAnteRoomLeadsToTheCellarThroughItsDoorLink) {
    game.OpenLevel("Ante Room ll");
    // From the middle of the doorway (column 29, rows 10 to 12).
    int16_t h = 29 * kCell + 5, v = 11 * kCell + 7;
    Rect area{};
    const uint16_t link = GetDoorExitPiece(h, v, nullptr, &area);
    EXPECT_EQ(link, 1793);
    EXPECT_EQ(area, (Rect{10 * kCell, 29 * kCell, 13 * kCell, 30 * kCell}));
    EXPECT_EQ(h, 29 * kCell + 16);
    EXPECT_EQ(v, 10 * kCell + 16);
    ASSERT_GT(mainLEVEL.doorExit.Size(), 1u);
    EXPECT_TRUE(EqualStr(mainLEVEL.doorExit[1], "Flooded Cellar"));

    // The search looks left from right of the doorway: it reaches the
    // doorway within 8 pixels past the search rectangle's left edge, and
    // gives up when the doorway lies further.
    const int16_t doorwayRight = 30 * kCell;
    Rect search{10 * kCell, int16_t(doorwayRight + 4), 13 * kCell, int16_t(doorwayRight + 64)};
    h = doorwayRight + 6, v = 11 * kCell;
    EXPECT_EQ(GetDoorStartPiece(h, v, &search), 10 * 40 + 29);
    EXPECT_EQ(h, 29 * kCell);
    EXPECT_EQ(v, 10 * kCell);
    search.left = doorwayRight + 11;
    h = doorwayRight + 20, v = 11 * kCell;
    EXPECT_EQ(GetDoorStartPiece(h, v, &search), -1);
}

TEST_F(SampleRooms, TheCellarHasItsOwnStairsWaterAndRootsAndTheAnteRoomNone) {
    game.OpenLevel("Flooded Cellar");
    EXPECT_EQ(levelEXTRA.customStair1, 0x3000);
    EXPECT_EQ(levelEXTRA.customStair2, 0x3001);
    EXPECT_EQ(levelEXTRA.hasWater, 1);
    EXPECT_EQ(levelEXTRA.hasRoots, 1);
    EXPECT_EQ(levelEXTRA.laboratory, 0);

    game.OpenLevel("Ante Room ll");
    EXPECT_EQ(levelEXTRA.customStair1, 0);
    EXPECT_EQ(levelEXTRA.customStair2, 0);
    EXPECT_EQ(levelEXTRA.hasWater, 0);
    EXPECT_EQ(levelEXTRA.hasRoots, 0);
}

// The level's property of each translucent piece as its file holds it, and
// the game's hook on the loaded pixels agreeing with it.
TEST_F(SampleRooms, TheHookGivesEachTranslucentPieceItsProperty) {
    game.OpenLevel("Flooded Cellar");
    PieceSet* assembly = mainLEVEL.HasPieceSet(PStr("Basic Assembly"));
    ASSERT_NE(assembly, nullptr);
    const struct {
        const char* what;
        uint16_t piece;
        int16_t prop;
    } kCases[] = {
        {"opaque stone in an alpha set: the engine's own value", 0x2800, 1},
        {"shadow triangle with see-through pixels", 0x2804, 4},
        {"glass opaque at its right edge only", 0x2805, 7},
        {"pale glass nowhere opaque", 0x2900, 7},
        {"glass with an opaque white edge", 0x2901, 9},
        {"shadow block without see-through pixels", 0x2902, 3},
        {"doorway", 0x2903, 1},
    };
    for (const auto& c : kCases) {
        EXPECT_EQ(mainLEVEL.propTable[c.piece], c.prop) << c.what;
        EXPECT_EQ(assembly->CalcPieceProp(assembly->LocalPiece(c.piece)), c.prop) << c.what;
    }
    PieceSet* water = mainLEVEL.HasPieceSet(PStr("Water"));
    ASSERT_NE(water, nullptr);
    EXPECT_EQ(water->CalcPieceProp(0), 7) << "water is nowhere opaque";
}

TEST_F(SampleRooms, TheShadowTableMarksTheSampleShadowColoursWithTheirNumbers) {
    // Colour i of "Shadows CLUT" is (i + 1) / 4, (i + 2) / 2, i + 1 at five
    // bits a channel.
    auto pixel = [](int i) { return uint16_t((i + 1) / 4 << 10 | (i + 2) / 2 << 5 | (i + 1)); };
    ASSERT_NE(shadTABLE, nullptr);
    int marked = 0;
    for (int32_t entry = 0; entry < kShadowTableEntries; entry++)
        if (shadTABLE[entry] & 0x8000) marked++;
    EXPECT_EQ(marked, kShadowColourCount);
    for (int i : {0, 15, 16, 24, 30}) EXPECT_EQ(shadTABLE[pixel(i)], 0x8000 | (i + 1)) << i;
    EXPECT_EQ(shadTABLE[0x7FFF], 0x7FFF);
}

}  // namespace
