// The lifts of "Workshop" in the running game: the platform the hero starts
// on carries him between its two stoppers, the vertical lift turns in place
// at the stopper below it, the held platform waits for its switch channel,
// the lever and the plate behind the start let it go and start the winch,
// and a game recorded over the lifts and down the jump puzzle plays back
// with the same state every step.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/math/geometry.h"
#include "game/core/action_numbers.h"
#include "game/core/frame_registry.h"
#include "game/core/pools.h"
#include "game/herofile/hero_file.h"
#include "game/levels/lift_kinds.h"
#include "game/levels/lifts.h"
#include "game/objects/switch_channels.h"
#include "game/core/globals.h"
#include "game/hero/hero_actions.h"
#include "game/hero/hero_weapons.h"
#include "game/hero/powers.h"
#include "scenarios/scenario_script.h"
#include "scenarios/working_walk.h"
#include "support/scratch_folder.h"
#include "support/playback_match.h"

namespace {

constexpr int16_t kCell = 32;

class WorkshopLifts : public testing::Test {
protected:
    static void SetUpTestSuite() { GameHarness::Start(); }
    static void TearDownTestSuite() { LeaveProgramSeams(); }
    void SetUp() override {
        if (!GameHarness::Start()) GTEST_SKIP() << "no display: run under xvfb-run";
        // The large platform as the objects' sheet has it: 48 x 16, its
        // collision rectangle the whole frame.
        saved = platformFRAME[1];
        platformFRAME[1].setFrame(0, 0, 48, 16);
        platformFRAME[1].SetHotRect(0, Rect{0, 0, 16, 48});
    }
    void TearDown() override { platformFRAME[1] = saved; }

    // The platform moving along the axis that is not held, or nil.
    static SpriteVT* FindLift(bool vertical) {
        for (uint32_t i = 0; i < LIFT.Size(); i++) {
            SpriteVT& lift = LIFT[i];
            if (lift.base.on && lift.base.action == lift::kPlatform && (lift.dirV != 0) == vertical && !lift::Held(lift))
                return &lift;
        }
        return nullptr;
    }

    // The platform waiting for its switch channel, or nil.
    static SpriteVT* FindHeldLift() {
        for (uint32_t i = 0; i < LIFT.Size(); i++)
            if (LIFT[i].base.on && lift::Held(LIFT[i])) return &LIFT[i];
        return nullptr;
    }

    Frame saved;
    GameHarness game;
};


TEST_F(WorkshopLifts, ThePlatformCarriesTheHeroBetweenItsStoppers) {
    game.OpenLevel("Workshop");
    SpriteVT* platform = FindLift(false);
    ASSERT_NE(platform, nullptr);
    EXPECT_EQ(platform->speedH, 3) << "a Beginner's platform";
    // The hero starts at the end of the ledge beside the platform's way and
    // walks onto the platform as it leaves the ledge; he stops on it.
    int steps = 0;
    while (HERO.lift != platform && steps++ < 10) game.Step(kStepRight);
    ASSERT_EQ(HERO.lift, platform);
    for (int settle = 0; settle < 3; settle++) game.Step(0);
    std::vector<int16_t> lefts;
    const auto offset = int16_t(CentreH(HERO.base.rect) - CentreH(platform->base.rect));
    for (int step = 0; step < 200; step++) {
        game.Step(0);
        lefts.push_back(platform->base.rect.left);
        ASSERT_EQ(HERO.lift, platform) << "step " << step;
        ASSERT_EQ(CentreH(HERO.base.rect) - CentreH(platform->base.rect), offset)
            << "the hero rides without slipping, step " << step;
    }
    // Set against the stopper at column 14 (its right rectangle narrowed to
    // 467) and the one at column 4 (its left rectangle narrowed to 157).
    EXPECT_EQ(*std::max_element(lefts.begin(), lefts.end()), 467 - 48);
    EXPECT_EQ(*std::min_element(lefts.begin(), lefts.end()), 157);
}

// A fireball he is about to throw rides in his hand as the platform carries
// him: the lift's move puts it back in his hand at once.
TEST_F(WorkshopLifts, AFireballInTheHandOfARidingHeroStaysInHisHand) {
    GameHarness::Settings withRocks;
    withRocks.prepare = [] { heroFILE.heroInfo.rocks = 5; };
    game.OpenLevel("Workshop", withRocks);
    SpriteVT* platform = FindLift(false);
    ASSERT_NE(platform, nullptr);
    int steps = 0;
    while (HERO.lift != platform && steps++ < 10) game.Step(kStepRight);
    ASSERT_EQ(HERO.lift, platform);
    HeroGetFireball();
    steps = 0;
    const auto powerTaken = [] { return heroFILE.powers[1] != 0 && HERO.base.action == act::stand; };
    while (!powerTaken() && steps++ < 300) game.Step(0);
    ASSERT_TRUE(powerTaken()) << "the ring absorbed and the shake over";
    steps = 0;
    while (!(HERO.attached && HERO.attached->base.action == action::fireball) && steps++ < 30) game.Step(kStepShoot);
    ASSERT_TRUE(HERO.attached && HERO.attached->base.action == action::fireball) << "a fireball in his hand";
    SpriteVT& ball = *HERO.attached;
    int carried = 0;
    for (int step = 0; step < 20 && HERO.attached == &ball; step++) {
        const Rect before = HERO.base.rect;
        game.Step(kStepShoot);
        if (HERO.attached != &ball || HERO.lift != platform) break;
        carried += HERO.base.rect.left != before.left;
        const Rect drawn = ball.base.rect;
        HeroAlignRock();
        EXPECT_EQ(ball.base.rect, drawn) << "in his hand, step " << step;
    }
    EXPECT_GT(carried, 5) << "the platform carried him";
}

TEST_F(WorkshopLifts, TheVerticalLiftTurnsInPlaceAtTheStopperBelowIt) {
    game.OpenLevel("Workshop");
    SpriteVT* lift = FindLift(true);
    ASSERT_NE(lift, nullptr);
    const Rect start = lift->base.rect;
    int steps = 0;
    while (lift->dirV == 1 && steps++ < 100) game.Step(0);
    EXPECT_EQ(lift->base.rect.left, start.left) << "no snapping sideways";
    EXPECT_GE(lift->base.rect.bottom + 24, 10 * kCell) << "its probe reached the stopper's cell";
    EXPECT_LT(lift->base.rect.bottom + 24, 10 * kCell + 3) << "and turned there";
    while (lift->dirV == -1 && steps++ < 200) game.Step(0);
    EXPECT_EQ(lift->base.rect.top - 1, kCell) << "backed out of the ceiling";
}

TEST_F(WorkshopLifts, AHeldPlatformWaitsForItsChannelThenRunsToTheStopperOfItsSkill) {
    // Channel 1 holds the platform in column 42; its way right ends three
    // pixels into the right rectangle of the stopper in column 50 (the
    // cell's left half), which Advanced heroes lack, else of the one in
    // column 53, shifted 4 pixels left (28 pixels into its cell).
    struct Case {
        int8_t skill;
        int16_t turnRight;
    };
    for (const Case c : {Case{1, 50 * kCell + 3}, Case{3, 53 * kCell + 28 + 3}}) {
        game.OpenLevel("Workshop", {.skill = c.skill});
        SpriteVT* held = FindHeldLift();
        ASSERT_NE(held, nullptr) << "skill " << int(c.skill);
        EXPECT_EQ(lift::Channel(*held), 1);
        EXPECT_EQ(held->speedH, 2) << "its \"Platform\" cell asks for \"Slow\"";
        const Rect start = held->base.rect;
        for (int step = 0; step < 20; step++) game.Step(0);
        EXPECT_EQ(held->base.rect, start) << "held, it waits";

        EXPECT_EQ(DoSwitchAction(0, -1, 0), 1) << "the channel is handled by the lift";
        EXPECT_EQ(lift::Held(*held), 0);
        int16_t rightmost = start.right;
        for (int step = 0; step < 200 && held->facing == 1; step++) {
            game.Step(0);
            rightmost = std::max(rightmost, held->base.rect.right);
        }
        EXPECT_EQ(held->facing, -1) << "skill " << int(c.skill);
        EXPECT_EQ(rightmost, c.turnRight) << "skill " << int(c.skill);
    }
}

TEST_F(WorkshopLifts, BehindTheStartTheLeverLetsTheHeldPlatformGoAndThePlateStartsTheWinch) {
    const std::string file = ScratchPath("scenario-workshop-switches.ru3replay");
    constexpr int16_t kColumns = 60;
    const auto at = [](int16_t column, int16_t row) { return mainLEVEL.GetPiece(4, int32_t(row) * kColumns + column); };
    // Walking left from the start working what he passes: the lever (2, 7)
    // on channel 0, then the plate (1, 8) on channel 1 by the wall.
    WorkingWalk walk(kStepLeft);
    SpriteVT* held = nullptr;
    Rect heldStart{};
    bool pulled = false, winchRan = false, heldLetGo = false, heldRan = false, winchOn = false;
    uint16_t plate = 0, winch = 0;
    std::vector<uint16_t> rope;  // layer 4 under the winch, down to the floor's row
    const std::vector<StepHashes> recorded = game.Record(file, "Workshop", 240, [&](int step) {
        if (!held && (held = FindHeldLift())) heldStart = held->base.rect;
        if (held) {
            heldLetGo = lift::Held(*held) == 0;
            heldRan = heldRan || !(held->base.rect == heldStart);
        }
        pulled |= HERO.base.action == act::pullswitch;
        plate = std::max(plate, at(1, 8));
        winchOn = WINCH.base.on != 0;
        winchRan |= winchOn;
        winch = at(33, 2);
        rope.clear();
        for (int16_t row = 3; row <= 12; row++) rope.push_back(at(33, row));
        return walk.Next(step);
    });
    ASSERT_EQ(recorded.size(), 240u);
    ASSERT_NE(held, nullptr);
    EXPECT_TRUE(pulled) << "he pulled the lever";
    EXPECT_TRUE(heldLetGo) << "its channel let the platform go";
    EXPECT_TRUE(heldRan) << "and it runs";
    EXPECT_EQ(plate, 2585) << "he stepped on the plate";
    EXPECT_TRUE(winchRan) << "the plate started the winch";
    EXPECT_FALSE(winchOn) << "its hook came down on the floor";
    EXPECT_EQ(winch, 27) << "the winch holds its rope";
    EXPECT_EQ(rope, (std::vector<uint16_t>{276, 276, 276, 281, 537, 276, 276, 276, 532, 0}))
        << "the rope laid down the shaft";
    const std::vector<StepHashes> played = game.Play(file);
    ASSERT_TRUE(PlaysAsRecorded(recorded, played, Compare::stateOnly));
}

TEST_F(WorkshopLifts, AGameRecordedOverTheLiftsAndDownTheJumpPuzzlePlaysBackWithTheSameState) {
    const std::string file = ScratchPath("scenario-workshop.ru3replay");
    // The hero steps onto the platform and rides it standing still; at the
    // far end of its way he walks off onto the ledge and on down the jump
    // puzzle's platforms to the floor. Walking on the platform, he would run
    // off its way into a deadly drop.
    int16_t lowestFeet = 0, furthest = 0;
    bool leaving = false;
    const auto rideThenWalk = [&](int step) {
        lowestFeet = std::max(lowestFeet, HERO.base.rect.bottom);
        furthest = std::max(furthest, HERO.base.rect.right);
        const SpriteVT* platform = FindLift(false);
        leaving = leaving || (platform && HERO.lift == platform && platform->base.rect.right >= 467 - 2);
        return ScriptedStep{(step < 10 && !HERO.lift) || leaving ? kStepRight : 0u, 0};
    };
    const std::vector<StepHashes> recorded = game.Record(file, "Workshop", 300, rideThenWalk, {.lives = 3});
    ASSERT_EQ(recorded.size(), 300u);
    EXPECT_EQ(lowestFeet, 13 * kCell) << "down the puzzle onto the floor";
    EXPECT_GT(furthest, 25 * kCell) << "past the puzzle's last platform";
    EXPECT_EQ(heroFILE.heroInfo.lives, 3) << "without a fall that hurts";
    const std::vector<StepHashes> played = game.Play(file, {.lives = 3});
    ASSERT_TRUE(PlaysAsRecorded(recorded, played, Compare::stateOnly));
}

}  // namespace
