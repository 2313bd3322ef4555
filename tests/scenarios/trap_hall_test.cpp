// "Trap Hall" in the running game: the trap door drops the hero into the
// cellar, the pounder squashes him coming down, the spikes rise and sink,
// the beams fire in their order, a boulder rolls, turns at the wall and
// sinks in the pool, the rope and blade swing and two shakes bring the
// chandelier down; and a recorded visit plays back step for step.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/math/geometry.h"
#include "game/core/action_numbers.h"
#include "game/core/frame_registry.h"
#include "game/core/globals.h"
#include "game/core/pools.h"
#include "game/objects/boulders.h"
#include "game/objects/laser_timer.h"
#include "game/objects/machinery_motion.h"
#include "scenarios/hero_placement.h"
#include "scenarios/scenario_test.h"
#include "support/playback_match.h"

namespace {

constexpr const char* kRoom = "Trap Hall";

// A boulder rolling right over the floor near the far wall, as a generator
// sends them.
void RollABoulder() {
    SpriteVT* boulder = NewBoulder(25 * 32 + 16, 9 * 32 + 8);
    boulder->speedH = 1536;
    boulder->real1 = 200.0f;  // fallAccel
    boulder->real2 = 0.65f;   // bounceFactor
    boulder->facing = 1;
}

SpriteVT* TrapOf(int16_t action) {
    for (uint32_t i = 0; i < TRAP.Size(); i++)
        if (TRAP[i].base.on && TRAP[i].base.action == action) return &TRAP[i];
    return nullptr;
}

class TrapHall : public SteppedScenario {
protected:
    void SetUp() override {
        SteppedScenario::SetUp();
        if (IsSkipped()) return;
        settings.lives = 3;
    }
    GameHarness::Settings settings;
};

TEST_F(TrapHall, TheTrapDoorDropsTheHeroAndThePounderSquashesHimComingDown) {
    game.OpenLevel(kRoom, settings);
    ASSERT_NE(TrapOf(action::trapdoor), nullptr);
    PlaceHeroStanding(7, 10);
    const int16_t standing = HERO.base.rect.bottom;
    int fell = 0;
    ASSERT_TRUE(StepUntil(0, [&] { return HERO.base.rect.bottom > standing; }, 80, [&] { fell++; }));
    EXPECT_GE(fell, 30);
    EXPECT_LE(fell, 62);
    EXPECT_EQ(mainLEVEL.GetPiece(3, 10 * 30 + 6), 1576) << "the hole where the door was";

    game.OpenLevel(kRoom, settings);
    SpriteVT* pounder = TrapOf(action::pounder);
    ASSERT_NE(pounder, nullptr);
    PlaceHeroStanding(16, 10);
    int32_t speedWhenSquashed = 0;
    ASSERT_TRUE(StepUntil(0, [] { return !HERO.byteP; }, 120, [&] { speedWhenSquashed = pounder->speedV; }));
    EXPECT_GT(speedWhenSquashed, 0) << "only coming down";
    EXPECT_EQ(HERO.shortA, 2) << "squashed";
}

TEST_F(TrapHall, TheRoomsMachineryRunsOnItsOwn) {
    settings.prepare = RollABoulder;
    game.OpenLevel(kRoom, settings);
    PlaceHeroStanding(3, 10);
    ASSERT_EQ(laserTIMER.laserCount, 2);
    ASSERT_TRUE(laserTIMER.running);
    ASSERT_TRUE(ROPE[1].active || ROPE[0].active);
    ASSERT_TRUE(swingBLADE.active);
    ASSERT_TRUE(CHAND.active);
    SpriteVT* spikes = TrapOf(action::spikes);
    ASSERT_NE(spikes, nullptr);
    const FreeSprite& rope = ROPE[1].active ? ROPE[1] : ROPE[0];
    const float ropeStart = rope.Angle(), bladeStart = swingBLADE.Angle();
    const int16_t w0 = int16_t(2 * (laserFRAME[0].rect.right - laserFRAME[0].rect.left));

    std::vector<std::pair<int, int>> fired;  // step, slot
    int highestSpikes = 0, turned = -1, sank = -1;
    SpriteVT& boulder = BOULD[7];
    for (int step = 1; step <= 80; step++) {
        game.Step(0);
        for (uint32_t i = 0; i < LASER.Size(); i++) {
            const SpriteVT& beam = LASER[i];
            if (beam.base.on && beam.base.action == action::laser && beam.base.step == 1 && beam.byte19 == 0 &&
                beam.base.rect.right - beam.base.rect.left == w0)
                fired.emplace_back(step, int(i));
        }
        highestSpikes = std::max(highestSpikes, int(spikes->base.step));
        if (turned < 0 && boulder.base.on && boulder.facing == -1) turned = step;
        if (sank < 0 && turned > 0 && (!boulder.base.on || boulder.base.action != action::boulder)) sank = step;
    }
    EXPECT_EQ(fired, (std::vector<std::pair<int, int>>{{16, 0}, {32, 1}, {63, 0}, {79, 1}}))
        << "a second apart, then two seconds' rest";
    EXPECT_EQ(highestSpikes, 7);
    EXPECT_GT(turned, 0) << "turned at the far wall";
    EXPECT_GT(sank, turned) << "and sank in the pool";
    EXPECT_NE(rope.Angle(), ropeStart);
    EXPECT_NE(swingBLADE.Angle(), bladeStart);

    ChandelierShake();
    for (int step = 0; step < 6; step++) game.Step(0);
    ChandelierShake();
    ASSERT_TRUE(StepUntil(0, [] { return !CHAND.active; }, 60));
    int wrecks = 0;
    for (uint32_t i = 0; i < LIFT.Size(); i++) wrecks += LIFT[i].base.on && LIFT[i].base.action == action::chandcrash;
    EXPECT_EQ(wrecks, 1) << "crashed onto the floor";
}

TEST_F(TrapHall, ARecordedVisitPlaysBackWithTheSameHashes) {
    settings.prepare = RollABoulder;
    const std::string file = std::string(DTV_SAMPLE_DATA_DIR) + "/scenario-trap-hall.ru3replay";
    const auto walk = [](int step) { return ScriptedStep{step < 20 ? kStepRight : 0u, 0}; };
    const std::vector<StepHashes> recorded = game.Record(file, kRoom, 100, walk, settings);
    ASSERT_EQ(recorded.size(), 100u);
    const std::vector<StepHashes> played = game.Play(file, settings);
    ASSERT_TRUE(PlaysAsRecorded(recorded, played));
}

}  // namespace
