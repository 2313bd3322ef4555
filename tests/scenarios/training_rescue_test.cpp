// A hero who runs into the water during the training climbs back out at his
// start, on the start's own floor, with full health and no life lost: in
// "Corvin's House", whose start stands over solid ground beside the river,
// in the running lesson that leaves the up key off; and in "Training
// Yard"'s gap, short of the jump over it.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/math/geometry.h"
#include "game/core/globals.h"
#include "game/core/lookup_tables.h"
#include "game/core/pools.h"
#include "game/core/level_name.h"
#include "game/hero/hero_actions.h"
#include "game/hero/hero_roles.h"
#include "game/herofile/hero_file.h"
#include "game/levels/mask_pixels.h"
#include "game/core/game_screen.h"
#include "game/screens/help_system.h"
#include "game/screens/preferences.h"
#include "scenarios/frames_drawn.h"
#include "scenarios/training_scenario.h"
#include "support/screen_driver.h"

namespace {

using TC = TrainingControls;

struct Drowning {
    const char* level;
    uint8_t stage;
    std::vector<uint8_t TC::*> controlsOn;  // what the lessons before left on
};

void PrintTo(const Drowning& d, std::ostream* os) { *os << d.level << ", lesson " << int(d.stage); }

class TrainingRescue : public Training, public testing::WithParamInterface<Drowning> {};

// He runs left from the start into the water, sinks and is brought out at
// the start's column: standing on the floor he started on (open above his
// feet), whole, with the lives he had, still training in the same room and
// lesson.
TEST_P(TrainingRescue, AHeroWhoRunsIntoTheWaterClimbsOutOnTheStartsFloor) {
    const Drowning& d = GetParam();
    game.OpenLevel(d.level, {.prepare = StartTraining});
    FromStage(d.stage, d.controlsOn);
    const Rect start = heroSTART.base.rect;
    const uint8_t lives = heroFILE.heroInfo.lives;
    ASSERT_TRUE(StepUntil(kStepLeft, [] { return HERO.heroSunk != 0; }, 300)) << "he never reached the water";

    // The first step of his shaking himself dry, and the water's tint on him
    // from then on, a step at a time.
    bool shaking = false, splashAtHead = false, ownColours = false;
    std::vector<int> tints;
    const auto watch = [&] {
        if (Note()) CloseNote();
        if (shaking && tints.back() > 0) tints.push_back(hero::FadeLevel(HERO));
        if (shaking || HERO.base.action != act::shake) return;
        shaking = true;
        for (uint32_t i = 0; i < EXTRA.Size(); i++) {
            const SpriteVT& e = EXTRA[i];
            splashAtHead |= e.base.on && e.base.action == act::splash &&
                            CentreOf(e.base.rect) == Point{int16_t(CentreV(HERO.base.rect) - 12), CentreH(HERO.base.rect)};
        }
        tints.push_back(HERO.lookup2 == waterTABLE ? hero::FadeLevel(HERO) : -1);
        ownColours = HERO.lookup == heroFILE.colorTable;
    };
    ASSERT_TRUE(StepUntil(0, [] { return !HERO.heroSunk && HERO.base.action == act::stand; }, 300, watch))
        << "he never stood up out of the water";
    EXPECT_TRUE(shaking);
    EXPECT_TRUE(splashAtHead) << "a splash at his head as he starts to shake";
    EXPECT_TRUE(ownColours);
    StepUntil(0, [&tints] { return tints.back() <= 0; }, 20, watch);
    std::vector<int> fading;
    for (int tint = 32; tint >= 0; tint -= 2) fading.push_back(tint);
    EXPECT_EQ(tints, fading) << "the water's tint fades off him by 2 a step";
    EXPECT_EQ(HERO.lookup, heroFILE.colorTable);

    const Rect& r = HERO.base.rect;
    EXPECT_EQ(r.bottom, start.bottom) << "on the start's floor";
    EXPECT_NEAR(CentreH(r), CentreH(start), 4);
    EXPECT_GE(WallPixel(&mainLEVEL, CentreH(r), r.bottom), kFloorMask);
    EXPECT_LT(WallPixel(&mainLEVEL, CentreH(r), int16_t(r.bottom - 8)), kFloorMask) << "not inside the ground";
    EXPECT_EQ(HERO.health, 100);
    EXPECT_EQ(heroFILE.heroInfo.lives, lives);
    EXPECT_TRUE(IsLevel(d.level));
    EXPECT_TRUE(helpSYST.active);
    EXPECT_EQ(helpSYST.stage, d.stage);
}

// The water's tint fades off him by the game's steps: from his run into the
// river to the tint's end the game is the same at every step whether its
// frames are drawn one a step, not at all, two a step with "Enhanced FPS" or
// with the late ones skipped.
class ShakingDry : public Training {
protected:
    // With "Enhanced FPS" the frames that close a note leave the next frame
    // either carrying a step or between two: the in-between frame is run, so
    // that each step is stepped from a frame that carries it, as the harness
    // opens the game.
    static void OnAFrameThatCarriesAStep() {
        if (PREFS.enhancedFPS && !fpsInterpolate) ScreenDriver(&gameSCREEN).Frame();
    }
};

TEST_F(ShakingDry, TheTintFadesByTheStepHoweverTheFramesAreDrawn) {
    constexpr int kSteps = 200;
    std::vector<std::vector<uint64_t>> states;
    for (Frames frames : kEveryWayOfDrawing) {
        // Each game from a fresh hero and the training record a program
        // starts with: a training before leaves its last note shown.
        heroFILE = HeroFile();
        helpSYST = HelpSystem{};
        helpSYST.EnableAll();
        game.OpenLevel(kHouse, DrawnAs(frames, {.prepare = StartTraining}));
        FromStage(1, {&TC::canRun});
        OnAFrameThatCarriesAStep();
        replaySKIP.skipping = frames == Frames::kLogicOnly;
        std::vector<uint64_t>& each = states.emplace_back();
        bool sunk = false, tinted = false;
        for (int step = 0; step < kSteps; step++) {
            if (Note()) CloseNote(), OnAFrameThatCarriesAStep();
            sunk |= HERO.heroSunk != 0;
            StepDrawnAs(game, frames, sunk ? 0u : uint32_t(kStepLeft));
            tinted |= hero::FadeLevel(HERO) == 32;
            each.push_back(GameHarness::StateHash());
        }
        replaySKIP.skipping = 0;
        EXPECT_TRUE(tinted) << FramesName(frames) << ": he shook himself dry";
        EXPECT_EQ(hero::FadeLevel(HERO), 0) << FramesName(frames) << ": the tint has gone";
        TearDown();
    }
    for (size_t way = 1; way < states.size(); way++)
        for (int step = 0; step < kSteps; step++)
            ASSERT_EQ(states[way][size_t(step)], states[0][size_t(step)])
                << "frames " << FramesName(kEveryWayOfDrawing[way]) << ", step " << step;
}

INSTANTIATE_TEST_SUITE_P(
    Training, TrainingRescue,
    testing::Values(Drowning{kHouse, 1, {&TC::canRun}},
                    Drowning{"Training Yard",
                             18,
                             {&TC::canRun, &TC::canJump, &TC::canDuck, &TC::canUseStairs, &TC::canClimb,
                              &TC::canPickUp, &TC::canGoUp, &TC::canThrow, &TC::canAim}}),
    [](const testing::TestParamInfo<Drowning>& info) {
        return info.param.stage == 1 ? std::string("IntoTheHousesRiver") : std::string("IntoTheYardsGap");
    });

}  // namespace
