// The hero throws in the running game: in "Throwing Range" he holds the
// mouse button, a rock waits in his raised hand, and on the release it flies
// level toward the barrier, glances off spent and falls; his rock count goes
// down by one. A recorded game of throws plays back step for step.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/action_numbers.h"
#include "game/core/globals.h"
#include "game/core/pools.h"
#include "game/hero/hero_actions.h"
#include "game/herofile/hero_file.h"
#include "scenarios/hero_placement.h"
#include "scenarios/scenario_test.h"
#include "support/playback_match.h"

namespace {

constexpr const char* kRoom = "Throwing Range";
constexpr int kFloorRow = 13, kThrowColumn = 24;

SpriteVT* FlyingRock() {
    for (uint32_t i = 0; i < ROCK.Size(); i++)
        if (ROCK[i].base.on && ROCK[i].base.action == action::rock && !ROCK[i].byteU) return &ROCK[i];
    return nullptr;
}

class HeroThrows : public SteppedScenario {
protected:
    HeroThrows() {
        settings.lives = 5;
        settings.prepare = [] {
            heroFILE.heroInfo.rocks = 10;
            PlaceHeroStanding(kThrowColumn, kFloorRow);
        };
    }
    GameHarness::Settings settings;
};

TEST_F(HeroThrows, AHeldButtonReadiesARockAndTheReleaseThrowsItToGlanceOffTheBarrier) {
    game.OpenLevel(kRoom, settings);
    for (int i = 0; i < 3; i++) game.Step(kStepShoot);
    ASSERT_NE(HERO.attached, nullptr) << "a rock waits in his hand";
    EXPECT_EQ(HERO.attached->base.action, action::rock);
    EXPECT_EQ(HERO.parts[0].action, act::armaim);
    game.Step(0);
    SpriteVT* rock = nullptr;
    ASSERT_TRUE(StepUntil(0, [&] { return (rock = FlyingRock()) != nullptr; }, 6)) << "the arm lets it go";
    EXPECT_EQ(heroFILE.heroInfo.rocks, 9);
    EXPECT_EQ(HERO.attached, nullptr);
    int16_t left = rock->base.rect.left;
    bool glanced = false;
    for (int i = 0; i < 30 && rock->base.on && !glanced; i++) {
        game.Step(0);
        if (rock->byte8) {  // spent: it struck something and turned back
            glanced = true;
        } else {
            EXPECT_GT(rock->base.rect.left, left) << "it flies right, toward the barrier";
            left = rock->base.rect.left;
        }
    }
    EXPECT_TRUE(glanced);
    EXPECT_EQ(rock->longK, 180) << "back the way it came";
}

TEST_F(HeroThrows, ARecordedGameOfThrowsPlaysBackTheSame) {
    const std::string file = DTV_SAMPLE_DATA_DIR "/scenario-hero-throws.ru3replay";
    // Three throws: the button held four steps and let go for six.
    int rocksLeft = -1;
    const std::vector<StepHashes> recorded = game.Record(
        file, kRoom, 36,
        [&](int step) {
            rocksLeft = heroFILE.heroInfo.rocks;
            return ScriptedStep{step % 10 < 4 ? uint32_t(kStepShoot) : 0u, 0};
        },
        settings);
    ASSERT_EQ(recorded.size(), 36u);
    EXPECT_EQ(rocksLeft, 7) << "three rocks thrown";
    const std::vector<StepHashes> played = game.Play(file, settings);
    ASSERT_TRUE(PlaysAsRecorded(recorded, played));
}

}  // namespace
