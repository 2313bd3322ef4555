// "Sapper's Hall" in the running game: bombs laid before the tall walls
// break them into rubble (the two-cell wall's second column goes) and smash
// the boards at the foot of the stone wall; each lever slides open the
// second layer's secret door its channel is tied to, the wide one by the
// stamp on its right half, and the hero walks through where they stood.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/levels/level.h"
#include "engine/math/geometry.h"
#include "game/core/action_numbers.h"
#include "game/core/globals.h"
#include "game/core/sprite_moves.h"
#include "game/hero/hero_actions.h"
#include "game/hero/hero_roles.h"
#include "scenarios/bomb_laying.h"
#include "scenarios/hero_placement.h"

namespace {

constexpr const char* kRoom = "Sapper's Hall";
constexpr int kFloorRow = 13;

int32_t Cell(int column, int row) { return int32_t(row) * mainLEVEL.sizeX + column; }
uint16_t Piece(int layer, int column, int row) { return mainLEVEL.GetPiece(int8_t(layer), Cell(column, row)); }

// A column's pieces of one layer in rows 10 to 12, top first.
std::string Column(int layer, int column) {
    std::string text;
    for (int row = 10; row <= 12; row++) text += std::to_string(Piece(layer, column, row)) + " ";
    return text;
}

class SappersHall : public BombLayingScenario {
protected:
    void SetUp() override {
        BombLayingScenario::SetUp();
        if (IsSkipped()) return;
        settings.lives = 5;
    }
    GameHarness::Settings settings;
};

TEST_F(SappersHall, BombsBreakTheTallWallsIntoRubbleAndSmashTheBoards) {
    game.OpenLevel(kRoom, settings);
    struct Case {
        int bombColumn, safeColumn, wallColumn;
        std::string before, after;  // the wall's column, rows 10 to 12
        std::string secondBefore, secondAfter;  // the column right of it
    } cases[] = {
        {7, 2, 8, "1920 1920 2176 ", "1415 1669 1671 ", "0 0 0 ", "0 0 0 "},
        {12, 6, 13, "1921 1921 2177 ", "1416 1670 1672 ", "1922 1922 2178 ", "0 0 0 "},
        {18, 12, 19, "0 0 8237 ", "0 0 0 ", "0 0 0 ", "0 0 0 "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wallColumn);
        EXPECT_EQ(Column(4, c.wallColumn), c.before);
        EXPECT_EQ(Column(4, c.wallColumn + 1), c.secondBefore);
        ASSERT_NE(LayBomb(c.bombColumn, c.safeColumn, kFloorRow), nullptr);
        EXPECT_TRUE(StepUntil(0, [&] { return Column(4, c.wallColumn) == c.after; }, 60)) << Column(4, c.wallColumn);
        EXPECT_EQ(Column(4, c.wallColumn + 1), c.secondAfter);
        EXPECT_TRUE(hero::Alive(HERO));
    }
}

// The levers hang at columns 22 (channel 0) and 25 (channel 1); the
// narrow door (channel 0) stands at column 28, the wide one at columns 31
// and 32, its channel-1 stamp on the right half.
constexpr int kLeverColumns[] = {22, 25}, kNarrowDoor = 28, kWideDoor = 31;
constexpr int16_t kReachRight = 8;  // right of a lever's middle his reach finds it

std::string Doors() {
    std::string text;
    for (const int column : {kNarrowDoor, kWideDoor, kWideDoor + 1})
        text += std::to_string(Piece(2, column, 11)) + "/" + std::to_string(Piece(2, column, 12)) + " ";
    return text;
}

TEST_F(SappersHall, EachLeverSlidesOpenTheSecondLayersSecretDoorOfItsChannel) {
    game.OpenLevel(kRoom, settings);
    EXPECT_EQ(Doors(), "2635/2891 2636/2892 2637/2893 ");
    // How far right the hero gets walking from the second lever.
    const auto walk = [&] {
        PlaceHeroStanding(kLeverColumns[1] + 1, kFloorRow);
        for (int i = 0; i < 60; i++) game.Step(kStepRight);
        return CentreH(HERO.base.rect) / 32;
    };
    EXPECT_LT(walk(), kNarrowDoor) << "the closed door bars his way";
    const auto pull = [&](int lever) {
        PlaceHeroStanding(kLeverColumns[lever], kFloorRow);
        OffsetSprite(HERO, kReachRight, 0);
        HERO.oldRect = HERO.base.rect;
        EXPECT_TRUE(StepUntil(kStepAction, [] { return SWITCH.base.on != 0; }, 20)) << "lever " << lever;
        bool slid = false;
        EXPECT_TRUE(StepUntil(0, [] { return !SWITCH.base.on && !DOOR.base.on && HERO.base.action == act::stand; },
                              200, [&] { slid |= DOOR.base.on && DOOR.base.action == action::secretdoor; }));
        EXPECT_TRUE(slid) << "lever " << lever;
    };
    pull(0);
    EXPECT_EQ(Doors(), "136/392 2636/2892 2637/2893 ") << "the narrow door alone";
    pull(1);
    EXPECT_EQ(Doors(), "136/392 137/393 138/394 ");
    EXPECT_GT(walk(), kWideDoor + 1) << "through both doorways";
}

}  // namespace
