// "Throne Hall" in the running game: the player pulls the chain by the
// entrance again and again. Each pull breaks one of the cracked stones
// tied to the chain's channel and rocks the throne; the fifth topples it,
// the stones left whole break, and the helmet that rested on the throne
// falls to the floor. The trophy on its stand, taken in a recorded game,
// asks once where to save the recording.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "game/core/action_numbers.h"
#include "game/core/free_sprite.h"
#include "game/core/game_state.h"
#include "game/core/globals.h"
#include "game/core/pools.h"
#include "scenarios/hero_placement.h"
#include "scenarios/scenario_test.h"
#include "scenarios/throne_hall_pulls.h"
#include "support/playback_match.h"

namespace {

using namespace throne_hall;

constexpr int8_t kWallStoneLayer = 2, kFloorStoneLayer = 3;
// A pull cracks a stone open (floor 13619, wall 13621); the throne's
// fall breaks them all (13363, 13365).
constexpr uint16_t kPulledFloorStone = 13619, kPulledWallStone = 13621;
constexpr uint16_t kBrokenFloorStone = 13363, kBrokenWallStone = 13365;
constexpr int kStoneRow = 10, kFloorRow = 13;
constexpr int kWallStoneColumns[] = {11, 13, 15, 17};
constexpr int kFloorStoneColumn = 15, kTrophyColumn = 22;
constexpr int16_t kCollapsing = 2;

int32_t Cell(int column, int row) { return int32_t(row) * kColumns + column; }

const ItemVT* Helmet() {
    for (uint32_t i = 0; i < ITEM.Size(); i++)
        if (ITEM[i].base.on && ITEM[i].base.action == action::armor && ITEM[i].base.step == kHelmet) return &ITEM[i];
    return nullptr;
}

bool ThroneStands() { return CHAND.active && CHAND.value1 == action::bkthrone && CHAND.state != kCollapsing; }

// The stones that show the floor piece or the wall piece.
int StonesShowing(uint16_t floor, uint16_t wall) {
    int showing = mainLEVEL.GetPiece(kFloorStoneLayer, Cell(kFloorStoneColumn, kFloorRow)) == floor;
    for (int column : kWallStoneColumns) showing += mainLEVEL.GetPiece(kWallStoneLayer, Cell(column, kStoneRow)) == wall;
    return showing;
}

class ThroneHall : public SteppedScenario {
protected:
    void Pull() {
        const ScriptedStep s = PullingTheChain(step++);
        game.Step(s.bits, s.aimDelta);
    }
    int step = 0;
};

TEST_F(ThroneHall, FivePullsOfTheChainToppleTheThroneAndTheHelmetOnItFalls) {
    game.OpenLevel(kRoom);
    for (int i = 0; i < 10 && !Helmet(); i++) game.Step(0);
    ASSERT_TRUE(ThroneStands());
    const ItemVT* helmet = Helmet();
    ASSERT_NE(helmet, nullptr) << "the helmet is set on the throne";
    const Rect throne = CHAND.GetBounds();
    const Rect resting = helmet->base.rect;
    const int centreH = (resting.left + resting.right) / 2;
    EXPECT_TRUE(centreH > throne.left && centreH < throne.right && resting.bottom < kFloorRow * kCell - kCell / 2)
        << "it rests on the throne, above the floor";

    int hitsSeen = 0;
    bool rocked = false;
    for (int i = 0; i < 900 && ThroneStands(); i++) {
        Pull();
        hitsSeen = std::max(hitsSeen, int(CHAND.flag6));  // hits taken
        rocked = rocked || CHAND.state == 1;
        ASSERT_EQ(helmet->base.rect.bottom, resting.bottom) << "the helmet stays on the standing throne, step " << i;
    }
    ASSERT_EQ(CHAND.state, kCollapsing) << "the throne topples";
    EXPECT_TRUE(rocked) << "each pull rocked it first";
    EXPECT_EQ(hitsSeen, 5) << "on the fifth pull";
    EXPECT_EQ(StonesShowing(kPulledFloorStone, kPulledWallStone), 5) << "every pull cracked a stone open";

    bool fell = false;
    for (int i = 0; i < 120 && !fell; i++) {
        game.Step(0);
        const int16_t bottom = helmet->base.rect.bottom;
        fell = helmet->base.on && bottom > resting.bottom + kCell / 2 && std::abs(bottom - kFloorRow * kCell) <= 8 &&
               helmet->speedV == 0;
    }
    EXPECT_TRUE(fell) << "the throne broke and the helmet fell to the floor";
    EXPECT_EQ(StonesShowing(kBrokenFloorStone, kBrokenWallStone), 5) << "the throne's fall broke the stones";
}

// The hero stands at the trophy's stand in a recorded game and takes it:
// held up, it is won, and the game asks where to save the recording. The
// harness answers Cancel and records on; the hero, his game asked to quit,
// takes no input and holds the trophy up, and the question does not come
// again. The played game passes through the same steps.
TEST_F(ThroneHall, ATrophyWonInARecordingAsksOnceWhereToSaveIt) {
    const std::string file = std::string(DTV_SAMPLE_DATA_DIR) + "/scenario-throne-hall-trophy.ru3replay";
    GameHarness::Settings settings;
    settings.prepare = [] { PlaceHeroStanding(kTrophyColumn, kFloorRow); };
    constexpr int kSteps = 160;
    int wonAt = -1;
    const auto take = [&wonAt](int step) {
        if (wonAt < 0 && gameQUIT) wonAt = step;
        return ScriptedStep{step == 1 ? uint32_t(kStepAction) : 0u, 0};
    };
    const std::vector<StepHashes> recorded = game.Record(file, kRoom, kSteps, take, settings);
    ASSERT_EQ(recorded.size(), size_t(kSteps)) << "the recording goes on after the question";
    ASSERT_GT(wonAt, 0) << "the trophy was won";
    ASSERT_LT(wonAt, kSteps - 30) << "with steps of the recording left after it";
    EXPECT_EQ(GameHarness::SaveQuestions(), 1);
    EXPECT_TRUE(PlaysAsRecorded(recorded, game.Play(file, settings, kSteps)));
}

}  // namespace
