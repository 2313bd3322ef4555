// The slot machine of the sample castle's action room: the hero pays five
// rocks at its coin slot, its switch starts the reels, they stop one by one
// at 10, 5 and 0 steps left, the machine wins (the seed is pinned), drops
// its prize and shows its winning face, and ten steps later its plain face
// is back and the machine is gone.
#include <gtest/gtest.h>

#include <vector>

#include "engine/levels/level.h"
#include "game/core/action_numbers.h"
#include "game/core/globals.h"
#include "game/core/pools.h"
#include "game/herofile/hero_file.h"
#include "scenarios/hero_placement.h"
#include "scenarios/scenario_test.h"
#include "support/game_harness.h"

namespace {

constexpr const char* kRoom = "Action Room";
constexpr int32_t kColumns = 52;
constexpr int32_t kMachineColumn = 27, kFloorRow = 13;
constexpr int32_t kMachineCell = (kFloorRow - 1) * kColumns + kMachineColumn;
constexpr int8_t kFaceLayer = 6;
constexpr uint16_t kPlainLeft = 2012, kPlainRight = 2013, kWinLeft = 2014, kWinRight = 2015;

const SpriteVT* SlotMachine() {
    for (uint32_t i = 0; i < EXTRA.Size(); i++)
        if (EXTRA[i].base.on && EXTRA[i].base.action == action::slots) return &EXTRA[i];
    return nullptr;
}

int LiveItems() {
    int n = 0;
    for (uint32_t i = 0; i < ITEM.Size(); i++) n += ITEM[i].base.on ? 1 : 0;
    return n;
}

// The faces in the row above the machine, over its cell and the one left
// of it.
std::pair<int32_t, int32_t> Faces() {
    constexpr int32_t kAbove = kMachineCell - kColumns;
    return {mainLEVEL.GetPiece(kFaceLayer, kAbove - 1), mainLEVEL.GetPiece(kFaceLayer, kAbove)};
}

// The hero file outlives the game: the rocks the pull costs are given back.
class SlotMachineScenario : public SteppedScenario {
protected:
    void SetUp() override {
        SteppedScenario::SetUp();
        keptInfo = heroFILE.heroInfo;
    }
    void TearDown() override {
        game.Close();
        heroFILE.heroInfo = keptInfo;
        SteppedScenario::TearDown();
    }

    HeroInfo keptInfo{};
};

TEST_F(SlotMachineScenario, APaidPullSpinsTheReelsWinsDropsThePrizeAndPutsThePlainFaceBack) {
    GameHarness::Settings settings;
    settings.lives = 3;
    settings.prepare = [] {
        heroFILE.heroInfo.rocks = 10;
        PlaceHeroStanding(kMachineColumn, kFloorRow);
    };
    game.OpenLevel(kRoom, settings);
    const int itemsBefore = LiveItems();

    // The action key pressed afresh every other step, as a player taps it.
    int pressSteps = 0;
    while (!SlotMachine() && pressSteps < 120) game.Step(pressSteps++ % 2 ? 0u : uint32_t(kStepAction));
    ASSERT_NE(SlotMachine(), nullptr) << "the pull never started the machine";
    EXPECT_EQ(heroFILE.heroInfo.rocks, 5) << "the coin slot takes five rocks";

    // The reels: each stop moves the machine's clip a reel's width right.
    std::vector<int16_t> stopsAt;
    const SpriteVT* machine = SlotMachine();
    int16_t clipLeft = machine->clipRect.left;
    int stepsToWin = 0;
    bool won = false;
    while (!won && stepsToWin++ < 80) {
        game.Step(0);
        machine = SlotMachine();
        ASSERT_NE(machine, nullptr) << "the machine ended before it paid";
        if (machine->clipRect.left != clipLeft) {
            EXPECT_EQ(machine->clipRect.left - clipLeft, 6);
            stopsAt.push_back(machine->shortB);  // shortB: the steps the reels still spin
            clipLeft = machine->clipRect.left;
        }
        won = Faces() == std::pair<int32_t, int32_t>{kWinLeft, kWinRight};
    }
    EXPECT_EQ(stopsAt, (std::vector<int16_t>{10, 5, 0}));
    ASSERT_TRUE(won) << "the pinned seed's pull should win";
    EXPECT_EQ(LiveItems(), itemsBefore + 1) << "a win drops the prize";

    // The winning face shows until the plain face comes back with the
    // machine's end, ten steps on.
    int steps = 0;
    while (SlotMachine() && steps < 40) {
        game.Step(0);
        steps++;
    }
    EXPECT_EQ(steps, 10);
    EXPECT_EQ(Faces(), (std::pair<int32_t, int32_t>{kPlainLeft, kPlainRight}));
}

}  // namespace
