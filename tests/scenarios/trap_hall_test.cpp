// "Trap Hall" in the running game: the trap door drops the hero into the
// cellar, the pounder squashes him coming down, the spikes rise and sink
// and kill him (or cost him 35 with boots), the beams fire in their order
// and shock him, a boulder rolls, turns at the wall and sinks in the pool,
// the rope and blade swing, the blade cuts down the hero in its path, and
// two shakes bring the chandelier down; and a recorded visit plays back step
// for step.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/math/geometry.h"
#include "engine/sprites/level_view.h"
#include "game/core/action_numbers.h"
#include "game/core/frame_registry.h"
#include "game/core/game_view.h"
#include "game/core/globals.h"
#include "game/core/lookup_tables.h"
#include "game/core/pools.h"
#include "game/herofile/hero_file.h"
#include "game/objects/boulders.h"
#include "game/objects/laser_timer.h"
#include "game/objects/machinery_motion.h"
#include "game/objects/trap_roles.h"
#include "scenarios/build_pixels.h"
#include "scenarios/hero_placement.h"
#include "scenarios/scenario_test.h"
#include "support/scratch_folder.h"
#include "support/playback_match.h"

namespace {

constexpr const char* kRoom = "Trap Hall";

// A boulder rolling right over the floor near the far wall, as a generator
// sends them.
void RollABoulder() {
    SpriteVT* boulder = NewBoulder(25 * 32 + 16, 9 * 32 + 8);
    boulder->speedH = 1536;
    trap::FallAccel(*boulder) = 200.0f;
    trap::BounceFactor(*boulder) = 0.65f;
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
    const SpriteVT* door = TrapOf(action::trapdoor);
    ASSERT_NE(door, nullptr);
    EXPECT_GE(door->shortB, 28) << "30 to 59 steps from entry";
    EXPECT_LE(door->shortB, 59);
    PlaceHeroStanding(7, 10);
    const int16_t standing = HERO.base.rect.bottom;
    int step = 0, opened = 0;
    constexpr int32_t kDoorCell = 10 * 30 + 6;
    ASSERT_TRUE(StepUntil(0, [&] { return HERO.base.rect.bottom > standing; }, 90, [&] {
        step++;
        if (!opened && mainLEVEL.GetPiece(3, kDoorCell) == 1576) opened = step;
    }));
    EXPECT_GT(opened, 0) << "the hole where the door was";
    // A standing hero feels for the floor when his idle pose moves on.
    EXPECT_GE(step, opened);
    EXPECT_LE(step - opened, 20);

    game.OpenLevel(kRoom, settings);
    SpriteVT* pounder = TrapOf(action::pounder);
    ASSERT_NE(pounder, nullptr);
    PlaceHeroStanding(16, 10);
    int32_t speedWhenSquashed = 0;
    ASSERT_TRUE(StepUntil(0, [] { return !HERO.byteP; }, 120, [&] { speedWhenSquashed = pounder->speedV; }));
    EXPECT_GT(speedWhenSquashed, 0) << "only coming down";
    EXPECT_EQ(HERO.shortA, 2) << "squashed";
}

// The trap door lies unseen in the floor while it waits; once its wait is
// over it is drawn over the floor, darker each step as it falls open. The
// view is drawn afresh with the door and without it.
TEST_F(TrapHall, TheTrapDoorIsDrawnOnlyOnceItsWaitIsOver) {
    game.OpenLevel(kRoom, settings);
    SpriteVT* door = TrapOf(action::trapdoor);
    ASSERT_NE(door, nullptr);
    PlaceHeroStanding(3, 10);
    const auto drawsTheDoor = [door] { return DrawsSprite(*door, DrawGameView); };
    game.Step(0);
    ASSERT_GT(trap::Timer2(*door), 0);
    EXPECT_FALSE(drawsTheDoor()) << "waiting";
    ASSERT_TRUE(StepUntil(0, [door] { return trap::Timer2(*door) == 0; }, 60));
    game.Step(0);
    ASSERT_TRUE(door->base.on);
    EXPECT_TRUE(drawsTheDoor()) << "falling open";
}

// The hero on the floor where the spikes rise: with the magic boots they
// cost him 35 health, without them they kill him.
TEST_F(TrapHall, TheSpikesKillTheHeroOrCostHim35WithBoots) {
    for (const bool boots : {true, false}) {
        game.OpenLevel(kRoom, settings);
        heroFILE.armor[3] = boots;
        HERO.health = 100;
        SpriteVT* spikes = TrapOf(action::spikes);
        ASSERT_NE(spikes, nullptr);
        PlaceHeroStanding(2, 13);  // in the cellar until they rise
        ASSERT_TRUE(StepUntil(0, [&] { return spikes->base.step >= 6; }, 90));
        PlaceHeroStanding(12, 10);
        ASSERT_TRUE(StepUntil(0, [] { return HERO.health < 100 || !HERO.byteP; }, 30)) << boots;
        if (boots) {
            EXPECT_EQ(HERO.health, 65);
            EXPECT_TRUE(HERO.byteP) << "alive";
        } else {
            EXPECT_FALSE(HERO.byteP) << "killed";
        }
    }
}

// The hero held up in the beams' row between the emitters until a beam
// fires through him: it shocks him.
TEST_F(TrapHall, AFiredBeamShocksTheHeroInItsWay) {
    game.OpenLevel(kRoom, settings);
    PlaceHeroStanding(23, 8);
    const auto shocked = [] { return HERO.base.action == action::burn && HERO.lookup == laserTABLE; };
    EXPECT_TRUE(StepUntil(0, shocked, 40, [&] {
        if (!shocked() && HERO.byteP) PlaceHeroStanding(23, 8);
    }));
}

// The hero standing under the swinging blade: it cuts him down as it
// passes.
TEST_F(TrapHall, TheBladeKillsTheHeroInItsPath) {
    game.OpenLevel(kRoom, settings);
    ASSERT_TRUE(swingBLADE.active);
    PlaceHeroStanding(9, 10);
    bool bladeOnHim = false;
    ASSERT_TRUE(StepUntil(0, [] { return !HERO.byteP; }, 120, [&] {
        bladeOnHim |= RectsOverlap(swingBLADE.hitRect, HERO.realRect);
    }));
    EXPECT_TRUE(bladeOnHim) << "its edge was on him";
    EXPECT_EQ(HERO.health, 0) << "killed";
}

// The hero waits in the cellar, out of the beams' way: on the floor they
// would cut him down and the room would restart before the fourth firing.
TEST_F(TrapHall, TheRoomsMachineryRunsOnItsOwn) {
    settings.prepare = RollABoulder;
    game.OpenLevel(kRoom, settings);
    PlaceHeroStanding(2, 13);
    ASSERT_EQ(laserTIMER.laserCount, 2);
    ASSERT_TRUE(laserTIMER.running);
    ASSERT_TRUE(ROPE[1].active || ROPE[0].active);
    ASSERT_TRUE(swingBLADE.active);
    ASSERT_TRUE(CHAND.active);
    SpriteVT* spikes = TrapOf(action::spikes);
    ASSERT_NE(spikes, nullptr);
    const FreeSprite& rope = ROPE[1].active ? ROPE[1] : ROPE[0];
    float ropeLowest = rope.Angle(), ropeHighest = rope.Angle();
    const float bladeStart = swingBLADE.Angle();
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
        ropeLowest = std::min(ropeLowest, rope.Angle());
        ropeHighest = std::max(ropeHighest, rope.Angle());
        if (turned < 0 && boulder.base.on && boulder.facing == -1) turned = step;
        if (sank < 0 && turned > 0 && (!boulder.base.on || boulder.base.action != action::boulder)) sank = step;
    }
    EXPECT_EQ(fired, (std::vector<std::pair<int, int>>{{16, 0}, {32, 1}, {63, 0}, {79, 1}}))
        << "a second apart, then two seconds' rest";
    EXPECT_EQ(highestSpikes, 7);
    EXPECT_GT(turned, 0) << "turned at the far wall";
    EXPECT_GT(sank, turned) << "and sank in the pool";
    EXPECT_GT(ropeHighest - ropeLowest, 90) << "the rope swings from side to side";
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
    const std::string file = ScratchPath("scenario-trap-hall.ru3replay");
    const auto walk = [](int step) { return ScriptedStep{step < 20 ? kStepRight : 0u, 0}; };
    const std::vector<StepHashes> recorded = game.Record(file, kRoom, 100, walk, settings);
    ASSERT_EQ(recorded.size(), 100u);
    const std::vector<StepHashes> played = game.Play(file, settings);
    ASSERT_TRUE(PlaysAsRecorded(recorded, played));
}

}  // namespace
