// The hero steered through the sample room "Ledges": walls low and tall,
// jumps onto the ledge and the platform, the step that trips a runner, drops
// by their height, a lift over the gap, the low ceiling; and a scripted run
// through the room recorded and played back step for step.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "game/core/pools.h"
#include "game/core/sprite_moves.h"
#include "game/hero/hero_actions.h"
#include "game/hero/hero_standing.h"
#include "game/herofile/hero_file.h"
#include "game/levels/lift_roles.h"
#include "support/scratch_folder.h"
#include "support/game_harness.h"
#include "support/playback_match.h"

namespace {

// The room's floors (the tops of their masks) and the edges met on them.
constexpr int16_t kGround = 416, kLedge = 384, kPlatform = 352, kMiddle = 352, kHigh = 320;
constexpr int16_t kLowWallH = 288, kTallWallH = 448;

// Input held for a number of steps.
struct Hold {
    int steps;
    uint32_t bits;
};

// What the hero did at one step.
struct HeroAt {
    int16_t action, top, left, bottom, right;
    int32_t speedH, speedV;
    int8_t health, buildUp, inControl;
};

HeroAt Now() {
    const Rect& r = HERO.base.rect;
    return {HERO.base.action, r.top, r.left, r.bottom, r.right, HERO.speedH, HERO.speedV, HERO.health, HERO.heroByte31, HERO.byteP};
}

class Ledges : public testing::Test {
protected:
    static void SetUpTestSuite() { GameHarness::Start(); }
    static void TearDownTestSuite() { LeaveProgramSeams(); }
    void SetUp() override {
        if (!GameHarness::Start()) GTEST_SKIP() << "no display: run under xvfb-run";
        game.OpenLevel("Ledges");
    }
    void TearDown() override {
        for (uint32_t i = 0; i < LIFT.Size(); i++) LIFT[i].base.on = 0;
    }

    // Plays the holds; the hero after every step.
    std::vector<HeroAt> Play(const std::vector<Hold>& holds) {
        std::vector<HeroAt> steps;
        for (const Hold& hold : holds)
            for (int i = 0; i < hold.steps; i++) {
                game.Step(hold.bits);
                steps.push_back(Now());
            }
        return steps;
    }

    // Puts the standing hero with his left edge at h on the floor at v.
    static void PutHero(int16_t h, int16_t v) {
        const Rect& r = HERO.base.rect;
        OffsetSprite(HERO, int16_t(h - r.left), int16_t(v - r.bottom));
        HERO.oldRect = HERO.base.rect;
        HeroStand();
    }

    // The first step from `from` on at which the hero took the action, or -1.
    static int FirstIn(const std::vector<HeroAt>& steps, int16_t action, size_t from = 0) {
        for (size_t i = from; i < steps.size(); i++)
            if (steps[i].action == action) return int(i);
        return -1;
    }

    // Waits, without input, for the dizzy spell that follows a hit to
    // end: it sways, shakes his head, turns and stands. The hero after every
    // step, up to the first standing step.
    std::vector<HeroAt> UntilStanding() {
        std::vector<HeroAt> steps;
        for (int i = 0; i < kDizzySpellLimit && HERO.base.action != act::stand; i++) {
            game.Step(0);
            steps.push_back(Now());
        }
        return steps;
    }
    static constexpr int kDizzySpellLimit = 120;

    GameHarness game;
};

// From the start: right to the low wall, back, a standing jump onto the
// ledge, then right again into the tall wall.
const std::vector<Hold> kToTheLedge = {{24, kStepRight}, {5, kStepLeft}, {1, kStepRight},
                                       {3, 0},           {1, kStepJump}, {10, 0}};

TEST_F(Ledges, HoldingRightStandsAtTheLowWallAndBumpsTheTallOneAtFullBuildUp) {
    const std::vector<HeroAt> toLowWall = Play({kToTheLedge.front()});
    const HeroAt& atLow = toLowWall.back();
    EXPECT_EQ(atLow.action, act::stand);
    EXPECT_EQ(atLow.bottom, kGround);
    EXPECT_LE(atLow.right - 3, kLowWallH) << "stopped at the wall";
    EXPECT_GE(atLow.right, kLowWallH - 8);
    EXPECT_EQ(atLow.health, 100) << "no bump at a wall lower than 48";
    EXPECT_EQ(FirstIn(toLowWall, act::bumpwall), -1);

    Play({kToTheLedge.begin() + 1, kToTheLedge.end()});
    ASSERT_EQ(HERO.base.rect.bottom, kLedge) << "the jump ends on the ledge";
    ASSERT_EQ(HERO.base.action, act::stand);

    const std::vector<HeroAt> toTallWall = Play({{15, kStepRight}});
    const int bump = FirstIn(toTallWall, act::bumpwall);
    ASSERT_GT(bump, 0) << "the tall wall bumps him";
    EXPECT_EQ(toTallWall[size_t(bump - 1)].buildUp, 3);
    // The health drain may take its point in the same step.
    EXPECT_LE(toTallWall[size_t(bump)].health, toTallWall[size_t(bump - 1)].health - 15);
    EXPECT_GE(toTallWall[size_t(bump)].health, toTallWall[size_t(bump - 1)].health - 16);
    EXPECT_GE(toTallWall[size_t(bump)].right - 3 - 8, kTallWallH - 8) << "at the wall";
    // The bump's second frame lifts him 8 pixels and the third sets him
    // down; the dizzy spell that follows keeps him on the ledge.
    const std::vector<HeroAt> dizzy = UntilStanding();
    ASSERT_EQ(dizzy.back().action, act::stand);
    EXPECT_GT(FirstIn(dizzy, act::dizzy), -1);
    for (const HeroAt& s : dizzy) EXPECT_EQ(s.bottom, kLedge);
    EXPECT_EQ(dizzy.back().speedV, 0);
}

TEST_F(Ledges, AStandingJumpFromTheLedgeLandsOnThePlatform) {
    std::vector<Hold> holds = kToTheLedge;
    holds.insert(holds.end(), {{4, kStepRight}, {3, 0}, {1, kStepJump}, {12, 0}});
    const std::vector<HeroAt> steps = Play(holds);
    const HeroAt& end = steps.back();
    EXPECT_EQ(end.bottom, kPlatform);
    EXPECT_EQ(end.action, act::stand);
    EXPECT_GE(end.left + 12, 12 * 32) << "over the platform's columns";
    EXPECT_LT(end.left + 12, 14 * 32);
    // The jump rose through the platform and came down onto it through the
    // landing crouch.
    EXPECT_GT(FirstIn(steps, act::land, steps.size() - 12), 0);
}

TEST_F(Ledges, AStandingJumpIntoTheLowWallHitsItAndEndsStandingOnTheGround) {
    Play({kToTheLedge.front()});
    const int8_t health = HERO.health;
    std::vector<HeroAt> steps = Play({{1, kStepRight | kStepJump}});
    const std::vector<HeroAt> dizzy = UntilStanding();
    steps.insert(steps.end(), dizzy.begin(), dizzy.end());
    EXPECT_EQ(steps.front().action, act::hitwall);
    EXPECT_EQ(steps.front().health, health - 15);
    EXPECT_GT(FirstIn(steps, act::dizzy), 0) << "the hit ends in a dizzy spell";
    for (const HeroAt& s : steps) EXPECT_EQ(s.bottom, kGround) << "never through the floor";
    EXPECT_EQ(steps.back().action, act::stand);
    EXPECT_EQ(steps.back().speedV, 0) << "no fall speed left to sink him";
}

TEST_F(Ledges, AJumpUnderTheLowCeilingHitsTheHeadAndHeStandsStillAfterTheLanding) {
    const std::vector<HeroAt> steps = Play({{1, kStepJump}, {8, 0}});
    const int hit = FirstIn(steps, act::hithead);
    ASSERT_GE(hit, 0);
    EXPECT_EQ(steps[size_t(hit)].health, 85);
    EXPECT_GE(steps[size_t(hit)].top + 8, 352) << "pushed down out of the beam";
    // He lands dizzy: no speed from the blow is left to slide him along
    // the floor, and he sways about the spot he landed on.
    const int landed = FirstIn(steps, act::dizzy, size_t(hit));
    ASSERT_GT(landed, hit);
    EXPECT_EQ(steps[size_t(landed)].speedH, 0);
    const std::vector<HeroAt> dizzy = UntilStanding();
    const HeroAt& end = dizzy.back();
    EXPECT_EQ(end.action, act::stand);
    EXPECT_EQ(end.bottom, kGround);
    EXPECT_EQ(end.speedH, 0);
    EXPECT_EQ(end.speedV, 0);
    EXPECT_LE(std::abs(end.left - steps[size_t(landed)].left), 4) << "no sliding along the floor";
}

TEST_F(Ledges, TheTenPixelStepTripsTheRunner) {
    PutHero(34 * 32, kGround);
    const std::vector<HeroAt> steps = Play({{12, kStepRight}});
    const int trip = FirstIn(steps, act::fallforw);
    ASSERT_GT(trip, 0);
    EXPECT_EQ(steps[size_t(trip)].health, steps[size_t(trip - 1)].health - 15);
    EXPECT_LT(steps[size_t(trip)].bottom, kGround) << "lifted over the step";
    EXPECT_LT(steps[size_t(trip - 1)].right, 37 * 32 + 8 + 12) << "tripped where the step begins";
}

TEST_F(Ledges, DropsCostByTheirHeight) {
    struct Case {
        const char* what;
        int16_t left, from, to;
        int8_t loss;
        bool inControl;
    } cases[] = {
        {"32 down from the high floor", 30 * 32 - 40, kHigh, kMiddle, 0, true},
        {"64 down from the middle floor", 34 * 32 - 40, kMiddle, kGround, 15, true},
        {"96 down into the gap", 22 * 32 - 40, kHigh, kGround, 100, false},
    };
    // With lives left a death waits 30 steps before the room restarts.
    GameHarness::Settings withLives;
    withLives.lives = 3;
    for (const Case& c : cases) {
        game.OpenLevel("Ledges", withLives);
        PutHero(c.left, c.from);
        const int8_t health = HERO.health;
        // He teeters on the edge before he falls; a hard landing bobs him
        // up and sets him down, dizzy or dead, before the dead body's
        // death delay ends.
        const std::vector<HeroAt> steps = Play({{4, kStepRight}, {40, 0}});
        EXPECT_EQ(steps.back().bottom, c.to) << c.what;
        EXPECT_EQ(steps.back().health, c.loss == 100 ? 0 : health - c.loss) << c.what;
        EXPECT_EQ(steps.back().inControl, c.inControl) << c.what;
    }
}

TEST_F(Ledges, ASolidLiftOverTheGapHoldsHimUp) {
    // A solid lift of no kind, standing still, made from a cleared slot as
    // the game makes its lifts: a slot keeps the kind, the speeds and the
    // clip of the last lift it held, a log drifting off in an earlier room.
    SpriteVT& lift = LIFT[0];
    lift.Reset();
    lift::Solid(lift) = 1;
    lift.base.rect = Rect{kHigh, 22 * 32, kHigh + 16, 25 * 32};
    lift.realRect = lift.base.rect;
    lift.Activate();
    PutHero(20 * 32, kHigh);
    const std::vector<HeroAt> steps = Play({{8, kStepRight}, {3, 0}});
    for (const HeroAt& s : steps) EXPECT_EQ(s.bottom, kHigh);
    const HeroAt& end = steps.back();
    const int16_t centre = int16_t(end.left + (end.right - end.left) / 2);
    EXPECT_GT(centre, 22 * 32) << "over the gap";
    EXPECT_EQ(HERO.lift, &lift);
    EXPECT_EQ(end.action, act::stand);
}

// A minute of play, 900 steps: onto the ledge and the platform, ducking,
// crawling both ways, jumping up to the high floor and running on, and
// back and forth with running jumps; the script starts over when it ends.
// The hits leave him dizzy, the script runs on regardless: he falls into
// the gap, and with lives left the room restarts.
ScriptedStep AMinuteInTheRoom(int i) {
    static const Hold kScript[] = {
        {24, kStepRight}, {5, kStepLeft},  {1, kStepRight},  {3, 0},
        {1, kStepJump},   {10, 0},         {4, kStepRight},  {3, 0},
        {1, kStepJump},   {12, 0},         {6, kStepDuck},   {8, kStepDuck | kStepLeft},
        {6, kStepDuck | kStepRight}, {4, 0}, {1, kStepJump}, {14, 0},
        {18, kStepRight}, {2, kStepRight | kStepJump}, {16, kStepRight}, {6, 0},
        {12, kStepLeft},  {3, kStepDown | kStepJump}, {10, 0}, {30, kStepRight},
        {20, 0},          {30, kStepLeft}, {2, kStepLeft | kStepJump}, {25, kStepLeft}, {10, 0},
    };
    int total = 0;
    for (const Hold& h : kScript) total += h.steps;
    int at = i % total;
    for (const Hold& h : kScript) {
        if (at < h.steps) return ScriptedStep{h.bits, 0};
        at -= h.steps;
    }
    return ScriptedStep{0, 0};
}

constexpr int kMinute = 900;

TEST_F(Ledges, AMinuteRecordedInTheRoomPlaysBackWithTheSameStateAndPictureEveryStep) {
    const std::string file = ScratchPath("scenario-ledges.ru3replay");
    GameHarness::Settings settings;
    settings.lives = 3;
    const std::vector<StepHashes> recorded = game.Record(file, "Ledges", kMinute, AMinuteInTheRoom, settings);
    ASSERT_EQ(recorded.size(), size_t(kMinute));
    EXPECT_LT(heroFILE.heroInfo.lives, 3) << "a death and a restart are part of the minute";
    const std::vector<StepHashes> played = game.Play(file, settings);
    ASSERT_TRUE(PlaysAsRecorded(recorded, played));
}

// Twenty seconds: the script's every move once.
constexpr int kScriptOnce = 300;

TEST_F(Ledges, TheRoomsScriptHasTheSameStateWithEnhancedFpsOnAndOff) {
    std::vector<uint64_t> states[2];
    for (uint8_t enhanced : {0, 1}) {
        GameHarness::Settings settings;
        settings.enhancedFPS = enhanced;
        game.OpenLevel("Ledges", settings);
        for (int i = 0; i < kScriptOnce; i++) {
            game.Step(AMinuteInTheRoom(i).bits);
            states[enhanced].push_back(GameHarness::StateHash());
        }
    }
    for (size_t i = 0; i < size_t(kScriptOnce); i++) ASSERT_EQ(states[0][i], states[1][i]) << "step " << i;
    EXPECT_NE(states[0][50], states[0][250]);
}

}  // namespace
