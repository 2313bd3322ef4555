// "Mason's Yard": the walls its stamps build on the floor, broken through or
// standing by the skill, the secret wall left out once the hero has found
// it; the ladders its stamps hang from the ledge, double and of the second
// kind; and its frosted window, whose glass in layer 1 is blended over the
// back wall behind it alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>

#include "engine/pixels/main_window.h"
#include "game/core/globals.h"
#include "game/core/game_state.h"
#include "game/herofile/hero_file.h"
#include "game/levels/level_entry.h"
#include "platform/toolkit/pixmap.h"
#include "scenarios/scenario_test.h"

namespace {

constexpr const char* kRoom = "Mason's Yard";
constexpr int16_t kColumns = 40;

int32_t Cell(int16_t column, int16_t row) { return int32_t(row) * kColumns + column; }

// Layer 4 in the columns given, by cell, as text.
std::string Listed(int16_t firstColumn, int16_t lastColumn) {
    std::string text;
    for (int32_t cell = 0; cell < mainLEVEL.NumPieces(); cell++) {
        const auto column = int16_t(cell % kColumns);
        if (column < firstColumn || column > lastColumn) continue;
        if (const uint16_t piece = mainLEVEL.GetPiece(4, cell))
            text += "(" + std::to_string(column) + "," + std::to_string(cell / kColumns) + ")=" +
                    std::to_string(piece) + " ";
    }
    return text;
}

std::string Listed(const std::map<int32_t, uint16_t>& pieces) {
    std::string text;
    for (const auto& [cell, piece] : pieces)
        if (piece)
            text += "(" + std::to_string(cell % kColumns) + "," + std::to_string(cell / kColumns) + ")=" +
                    std::to_string(piece) + " ";
    return text;
}

class MasonsYard : public SteppedScenario {};

// Each wall stands on the floor (row 13) in rows 11 and 12: broken through
// (1413 over 1669; a double one 1414 over 1670, its second column empty) or
// standing (1152 over 1408; double 1153, 1154 over 1409, 1410); the secret
// wall is 897 in both rows of its first column.
TEST_F(MasonsYard, EachWallStampBuildsItsWallBrokenThroughOrStandingByTheSkill) {
    const auto put = [](std::map<int32_t, uint16_t>& m, int16_t column, bool twoWide, bool open) {
        m[Cell(column, 11)] = twoWide ? (open ? 1414 : 1153) : (open ? 1413 : 1152);
        m[Cell(column, 12)] = twoWide ? (open ? 1670 : 1409) : (open ? 1669 : 1408);
        if (twoWide && !open) {
            m[Cell(int16_t(column + 1), 11)] = 1154;
            m[Cell(int16_t(column + 1), 12)] = 1410;
        }
    };
    for (int8_t skill = 0; skill <= 3; skill++) {
        SCOPED_TRACE(int(skill));
        game.OpenLevel(kRoom, {.skill = skill});
        std::map<int32_t, uint16_t> expected;
        put(expected, 6, true, true);              // 19: always broken through
        put(expected, 11, true, skill <= 1);       // 531: below Intermediate
        put(expected, 16, false, skill < 3);       // 786: below Advanced
        put(expected, 20, true, skill < 3);        // 787: below Advanced
        expected[Cell(25, 11)] = 897;              // 1043: the secret wall
        expected[Cell(25, 12)] = 897;
        EXPECT_EQ(Listed(1, 27), Listed(expected));
    }
}

TEST_F(MasonsYard, ASecretWallTheHeroHasFoundIsNotBuiltAgain) {
    game.OpenLevel(kRoom);
    // The wall broken on an earlier visit: the room entered again.
    heroFILE.SaveWall(levelNAME, Cell(25, 12));
    ASSERT_EQ(GoToLevel(kRoom, 0, ""), 1);
    EXPECT_EQ(mainLEVEL.GetPiece(4, Cell(25, 11)), 0);
    EXPECT_EQ(mainLEVEL.GetPiece(4, Cell(25, 12)), 0);
    EXPECT_EQ(mainLEVEL.GetPiece(4, Cell(16, 12)), 1669) << "the other walls stand as before";
}

// From the ledge (row 9) to the floor: 2817 a double ladder with its head
// over the ledge, 2818 a ladder of the second kind (the segments six on, no
// head), 2819 a double one of the second kind; the shaft's rows repeat
// 3192, 3448, 3704 (a double ladder's columns one and two on).
TEST_F(MasonsYard, EachLadderStampHangsItsLadderFromTheLedgeToTheFloor) {
    game.OpenLevel(kRoom);
    std::map<int32_t, uint16_t> expected = {{Cell(30, 8), 2937}, {Cell(31, 8), 2938}};
    const uint16_t segments[] = {3192, 3448, 3704, 3192};
    for (int16_t row = 9; row <= 12; row++) {
        const uint16_t segment = segments[row - 9];
        expected[Cell(30, row)] = uint16_t(segment + 1);
        expected[Cell(31, row)] = uint16_t(segment + 2);
        expected[Cell(33, row)] = uint16_t(segment + 6);
        expected[Cell(36, row)] = uint16_t(segment + 7);
        expected[Cell(37, row)] = uint16_t(segment + 8);
    }
    EXPECT_EQ(Listed(28, 39), Listed(expected));
}

// A build-picture pixel at a level point.
uint16_t PixelAt(int16_t h, int16_t v) {
    const PixMap& map = **buildPMAP;
    const int x = mainLEVEL.destRect.left + h - mainLEVEL.viewH, y = mainLEVEL.destRect.top + v - mainLEVEL.viewV;
    return *reinterpret_cast<const uint16_t*>(static_cast<const uint8_t*>(map.baseAddr) + y * PixMapStride(&map) +
                                              x * 2);
}

int Channel(uint16_t pixel, int shift) { return (pixel >> shift) & 31; }

TEST_F(MasonsYard, TheFrostedGlassIsBlendedOverTheBackWallBehindIt) {
    game.OpenLevel(kRoom);
    game.Step(0);
    constexpr int16_t kGlassLeft = 4 * 32, kWallLeft = 8 * 32, kTop = 4 * 32 + 16;
    constexpr uint16_t kGlass = (0x3A >> 3) << 10 | (0x8A >> 3) << 5 | (0x9A >> 3);
    // Across the pane, the glass lets less and less of the wall through.
    for (const int16_t across : {8, 14, 20}) {
        SCOPED_TRACE(across);
        const uint16_t glass = PixelAt(int16_t(kGlassLeft + across), kTop);
        const uint16_t wall = PixelAt(int16_t(kWallLeft + across), kTop);
        EXPECT_NE(glass, wall);
        EXPECT_NE(glass, kGlass);
        for (const int shift : {10, 5, 0}) {
            EXPECT_GE(Channel(glass, shift), std::min(Channel(wall, shift), Channel(kGlass, shift))) << shift;
            EXPECT_LE(Channel(glass, shift), std::max(Channel(wall, shift), Channel(kGlass, shift))) << shift;
        }
    }
}

}  // namespace
