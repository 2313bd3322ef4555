// The hero throws in the running game: in "Throwing Range" he holds the
// mouse button, a rock waits in his raised hand, and on the release it flies
// level toward the barrier, glances off spent and falls; his rock count goes
// down by one. In "Action Room", aimed high, a rock breaks a brick of the
// curtain hanging from the ceiling in a white flash that fades. In the
// Halloween week the rock flies as an egg. A recorded game of throws plays
// back step for step, also one recorded in the Halloween week, whose rocks
// splat on the barrier, played back on an ordinary day.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/pixels/main_window.h"
#include "game/core/action_numbers.h"
#include "game/core/game_state.h"
#include "game/core/globals.h"
#include "game/core/kept_holidays.h"
#include "game/core/picture_rects.h"
#include "game/core/pools.h"
#include "game/core/sprite_moves.h"
#include "game/core/work_pixmaps.h"
#include "game/hero/hero_actions.h"
#include "game/hero/hero_roles.h"
#include "game/herofile/hero_file.h"
#include "platform/toolkit/pixel_access.h"
#include "scenarios/hero_placement.h"
#include "scenarios/scenario_script.h"
#include "scenarios/scenario_test.h"
#include "support/scratch_folder.h"
#include "support/pinned_date.h"
#include "support/playback_match.h"

namespace {

constexpr const char* kRoom = "Throwing Range";
constexpr int kFloorRow = 13, kThrowColumn = 24, kInViewColumn = 12;
// "Action Room"'s curtain of bricks: one column hanging from the ceiling,
// above the hero's head; he throws from a little left of it.
constexpr const char* kBrickRoom = "Action Room";
constexpr int kBrickColumn = 9, kFirstBrickRow = 1, kLastBrickRow = 8, kBrickThrowColumn = 5;
constexpr uint16_t kBrick = 149;
constexpr int8_t kPieceLayer = 4;
// The aim for a throw 60 degrees up: the aim's row over 3, less 90, is the
// angle, and the game starts aiming level at row 270.
constexpr int16_t kAimUpward = -180;

int32_t CurtainCell(int row) { return int32_t(row) * mainLEVEL.sizeX + kBrickColumn; }

int BricksLeft() {
    int left = 0;
    for (int row = kFirstBrickRow; row <= kLastBrickRow; row++)
        if (mainLEVEL.GetPiece(kPieceLayer, CurtainCell(row)) == kBrick) left++;
    return left;
}

SpriteVT* BrickFlash() {
    for (uint32_t i = 0; i < EXTRA.Size(); i++)
        if (EXTRA[i].base.on && EXTRA[i].base.action == action::breakbrick) return &EXTRA[i];
    return nullptr;
}

SpriteVT* FlyingRock() {
    for (uint32_t i = 0; i < ROCK.Size(); i++)
        if (ROCK[i].base.on && ROCK[i].base.action == action::rock && !hero::Held(ROCK[i])) return &ROCK[i];
    return nullptr;
}

bool RockSplatting() {
    for (uint32_t i = 0; i < ROCK.Size(); i++)
        if (ROCK[i].base.on && ROCK[i].base.action == action::splat) return true;
    return false;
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
        if (hero::Spent(*rock)) {  // it struck something and turned back
            glanced = true;
        } else {
            EXPECT_GT(rock->base.rect.left, left) << "it flies right, toward the barrier";
            left = rock->base.rect.left;
        }
    }
    EXPECT_TRUE(glanced);
    EXPECT_EQ(hero::Angle(*rock), 180) << "back the way it came";
}

TEST_F(HeroThrows, ARockAimedHighBreaksABrickInAWhiteFlashThatFades) {
    settings.prepare = [] {
        heroFILE.heroInfo.rocks = 10;
        PlaceHeroStanding(kBrickThrowColumn, kFloorRow);
    };
    game.OpenLevel(kBrickRoom, settings);
    const int before = BricksLeft();
    ASSERT_EQ(before, kLastBrickRow - kFirstBrickRow + 1) << "the whole curtain hangs";
    game.Step(0, kAimUpward);
    for (int i = 0; i < 3; i++) game.Step(kStepShoot);
    game.Step(0);
    SpriteVT* rock = nullptr;
    ASSERT_TRUE(StepUntil(0, [&] { return (rock = FlyingRock()) != nullptr; }, 6)) << "the arm lets it go";
    SpriteVT* flash = nullptr;
    ASSERT_TRUE(StepUntil(0, [&] { return (flash = BrickFlash()) != nullptr; }, 40)) << "the rock reaches a brick";
    EXPECT_EQ(BricksLeft(), before - 1) << "one brick broken";
    EXPECT_FALSE(rock->base.on) << "the rock ends in the brick";
    const int32_t cell = flash->longA;
    EXPECT_EQ(cell % mainLEVEL.sizeX, kBrickColumn);
    EXPECT_EQ(mainLEVEL.GetPiece(kPieceLayer, cell), 0);
    // White, then fading by 8 a step until it ends.
    std::vector<int> levels;
    while (flash->base.on && flash->base.action == action::breakbrick && levels.size() < 10) {
        levels.push_back(flash->level);
        game.Step(0);
    }
    ASSERT_FALSE(levels.empty());
    for (size_t i = 1; i < levels.size(); i++) EXPECT_EQ(levels[i], levels[i - 1] - 8) << "step " << i;
    EXPECT_EQ(levels.back(), 0);
    EXPECT_FALSE(flash->base.on && flash->base.action == action::breakbrick) << "the flash is over";
}

// In the Halloween week a thrown rock flies as an egg: the egg's picture of
// the hero's sheet, drawn at its own size amid the rock's rectangle (the
// size of the rock's frame), turning as it flies.
TEST_F(HeroThrows, InTheHalloweenWeekAThrownRockFliesAsAnEgg) {
    settings.prepare = [] {
        heroFILE.heroInfo.rocks = 10;
        PlaceHeroStanding(kInViewColumn, kFloorRow);  // the rock flies on in view
    };
    game.OpenLevel(kRoom, settings);
    const KeptHolidays holidays;
    halloweenMODE = 1;
    for (int i = 0; i < 3; i++) game.Step(kStepShoot);
    game.Step(0);
    SpriteVT* rock = nullptr;
    ASSERT_TRUE(StepUntil(0, [&] { return (rock = FlyingRock()) != nullptr; }, 6)) << "the arm lets it go";
    const Point eggMiddle = RectCentre(eggPICT);
    const uint32_t egg = ReadPixel(*heroPMAP, eggMiddle.h, eggMiddle.v);
    std::vector<int16_t> turns;
    for (int i = 0; i < 2 && rock->base.on; i++) {
        game.Step(0);
        const Point middle = RectCentre(rock->base.drawRect);
        EXPECT_EQ(ReadPixel(*buildPMAP, middle.h, middle.v), egg) << "step " << i;
        turns.push_back(hero::Spin(*rock));
    }
    ASSERT_EQ(turns.size(), 2u);
    EXPECT_NE(turns[0], turns[1]) << "it turns as it flies";
}

TEST_F(HeroThrows, ARecordedGameOfThrowsPlaysBackTheSame) {
    const std::string file = ScratchPath("scenario-hero-throws.ru3replay");
    // Three throws.
    int rocksLeft = -1;
    const std::vector<StepHashes> recorded = game.Record(
        file, kRoom, 36,
        [&](int step) {
            rocksLeft = heroFILE.heroInfo.rocks;
            return ThrowStep(step);
        },
        settings);
    ASSERT_EQ(recorded.size(), 36u);
    EXPECT_EQ(rocksLeft, 7) << "three rocks thrown";
    const std::vector<StepHashes> played = game.Play(file, settings);
    ASSERT_TRUE(PlaysAsRecorded(recorded, played));
}

// In the Halloween week a rock splats on the barrier where it would glance
// off: the recording keeps the holiday, and played back on an ordinary day,
// the program's flag off, the rocks splat as they did.
TEST_F(HeroThrows, ARecordingOfThrowsInTheHalloweenWeekPlaysBackSoOnAnOrdinaryDay) {
    const OrdinaryDay day;
    const KeptHolidays keptFlags;
    const std::string file = ScratchPath("scenario-halloween-throws.ru3replay");
    GameHarness::Settings halloween = settings;
    halloween.halloween = 1;
    bool splatted = false;
    const std::vector<StepHashes> recorded = game.Record(
        file, kRoom, 36,
        [&](int step) {
            splatted = splatted || RockSplatting();
            return ThrowStep(step);
        },
        halloween);
    ASSERT_EQ(recorded.size(), 36u);
    ASSERT_TRUE(splatted) << "a rock hit the barrier in the recording";
    const std::vector<StepHashes> played = game.Play(file, settings);
    EXPECT_TRUE(PlaysAsRecorded(recorded, played));
    EXPECT_EQ(halloweenMODE, 0) << "the program's flag is back";
}

}  // namespace
