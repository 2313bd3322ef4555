// Bats: the timed take-off, the draws of a hanging bat asleep and awake, the
// steering limit, and a killed bat's fall, rest and removal. Mosquitoes and
// birds: the wander target kept inside its box, the flock's draws, the
// white birds' speed and the straight flyer's hot rectangle.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/levels/level.h"
#include "game/core/globals.h"
#include "game/core/level_extra.h"
#include "game/enemies/pests/bats.h"
#include "game/enemies/pests/mosquitoes_and_birds.h"
#include "pest_room_fixture.h"
#include "platform/toolkit/rects.h"
#include "support/random_draw_log.h"

namespace {

// Drives single bats, mosquitoes and birds through a small room and checks the positions, timers
// and random draws that result. A test puts a pest in slot 35, or lets NewMosquitoBird choose the
// slot and report it in pestNum, then calls Step or MoveMosquito and reads the pest back through
// the pest accessors. The hero, the level and randomSEED are globals shared with the code under
// test, so what a test leaves in them can reach the next one. A RandomDrawLog is built after any
// draws the test makes for itself, which keeps them out of the counts.
class BatsAndBirds : public PestRoom {
protected:
    void SetUp() override {
        PestRoom::SetUp();
        // Rect takes top, left, bottom, right, so the hero spans 560 to 576 across and his feet
        // are at 384, the top of row 12. Pests placed near 100 or 200 therefore have him to their
        // right.
        HERO.base.rect = HERO.realRect = Rect{352, 560, 384, 576};  // on the floor, far right
    }
    void TearDown() override {
        HERO.base.rect = HERO.realRect = Rect{};
        // The white bird test leaves this flag at 1, and without the reset later tests would make
        // white birds.
        levelEXTRA.dayBirds = 0;
        PestRoom::TearDown();
    }
    // A timer above 0 makes the bat leave after that many steps; with 0 its leaving is up to the
    // random draws.
    static SpriteVT& HangingBat(int16_t timer) {
        SpriteVT& bat = PutPest(35, pest::kBat, action::bathang, 200, 100, 1);
        pest::TimerB(bat) = timer;
        return bat;
    }
    static std::vector<std::string> Texts(const RandomDrawLog& log) {
        std::vector<std::string> texts;
        for (const RecordedDraw& d : log.draws()) texts.push_back(d.text);
        return texts;
    }
};

TEST_F(BatsAndBirds, ATimedBatTakesOffOnItsLastStepWithoutDrawing) {
    SpriteVT& bat = HangingBat(45);
    RandomDrawLog log;
    // Runs 44 steps, one short of the timer, so the check after the loop shows that the bat does
    // not leave early.
    for (int step = 1; step < 45; step++) Step();
    EXPECT_EQ(bat.base.action, action::bathang);
    Step();
    EXPECT_EQ(bat.base.action, action::batflap);
    EXPECT_EQ(pest::Engaged(bat), 1) << "flying, so it bites";
    EXPECT_EQ(pest::TimerG(bat), 15);
    EXPECT_EQ(log.size(), 0u);
}

TEST_F(BatsAndBirds, AHangingBatDrawsOnceAStepAsleepAndThreeTimesAwake) {
    for (int8_t awake : {0, 1}) {
        SpriteVT& bat = HangingBat(0);
        pest::StateD(bat) = awake;
        // Seeds whose draws neither wake it nor send it off.
        for (uint32_t seed = 1;; seed++) {
            // The draws are tried in the order an awake bat makes them. The && stops at the first
            // zero, and the next pass seeds afresh, so a partly used sequence never carries over.
            randomSEED = seed;
            if (RandomOf(100) != 0 && RandomOf(30) != 0 && RandomOf(100) != 0) {
                // The three trial draws have moved the generator on, so the seed is set again for
                // Step to meet the same nonzero values. A sleeping bat uses just the first of
                // them.
                randomSEED = seed;
                break;
            }
        }
        RandomDrawLog log;
        Step();
        const std::vector<std::string> expected =
            awake ? std::vector<std::string>{"RandomOf( 100 )", "RandomOf( 30 )", "RandomOf( 100 )"}
                  : std::vector<std::string>{"RandomOf( 100 )"};
        EXPECT_EQ(Texts(log), expected) << int(awake);
        for (const RecordedDraw& d : log.draws()) EXPECT_EQ(d.function, "MovePests");
        EXPECT_EQ(bat.base.step, awake ? 1 : 0) << "an awake bat fidgets";
        EXPECT_EQ(bat.base.action, action::bathang);
    }
}

TEST_F(BatsAndBirds, AFlyingBatSteersAtMostThreePixelsAStepTowardTheHero) {
    SpriteVT& bat = PutPest(35, pest::kBat, action::batflap, 100, 200, 1);
    pest::Engaged(bat) = 1;
    randomSEED = 7;
    for (int step = 0; step < 60; step++) {
        const Rect before = bat.base.rect;
        Step();
        EXPECT_LE(std::abs(bat.speedH), 3);
        EXPECT_LE(std::abs(bat.speedV), 3);
        // Compares the real movement of the centre as well as the speed fields, so a jump made
        // without going through speedH would also fail.
        EXPECT_LE(std::abs(CentreH(bat.base.rect) - CentreH(before)), 3) << step;
    }
    // At 3 pixels a step, 60 steps cover at most 180, so a bat that starts near 100 is still far
    // short of the hero's centre at 568 and has no cause to turn back.
    EXPECT_GT(CentreH(bat.base.rect), 100) << "it flew toward the hero";
}

TEST_F(BatsAndBirds, AKilledBatLiesThirtyStepsAndFallsAgainWhenItsFloorOpens) {
    SpriteVT& bat = PutPest(35, pest::kBat, action::bathang, 200, 300, 1);
    // A killed bat keeps the bathang action while it falls and changes to batdead on landing, so
    // the loops below use the action to tell when it has come down.
    pest::Alive(bat) = 0;
    bat.speedV = 12;
    for (int step = 0; step < 20 && bat.base.action == action::bathang; step++) Step();
    ASSERT_EQ(bat.base.action, action::batdead);
    EXPECT_EQ(bat.base.rect.bottom, kFloorTop);
    EXPECT_EQ(pest::TimerB(bat), 30);

    // Uses up 10 of the 30 resting steps, so that a timer merely carried on through the second
    // fall would not read 30 at the next landing.
    for (int step = 0; step < 10; step++) Step();
    // Column 6 spans 192 to 223, which holds the bat at 200, and row 12 begins at 384, the floor
    // it lies on.
    mainLEVEL.SetPiece(3, Cell(6, 12), 0);  // the floor under it opens
    Step();
    EXPECT_EQ(bat.base.action, action::bathang) << "it falls again";
    for (int16_t c = 0; c < 30; c++) Paint(c, 15, 3, kFloor);  // a floor further down
    for (int step = 0; step < 30 && bat.base.action == action::bathang; step++) Step();
    ASSERT_EQ(bat.base.action, action::batdead);
    EXPECT_EQ(pest::TimerB(bat), 30) << "the wait starts over";
    // The bat is still on after 30 further steps, and it is the 31st that removes it.
    for (int step = 0; step < 30; step++) Step();
    EXPECT_TRUE(bat.base.on);
    Step();
    EXPECT_FALSE(bat.base.on) << "removed after its 30 steps";
}

TEST_F(BatsAndBirds, ADartingMosquitosTargetIsClampedOnePixelInsideItsBox) {
    // The box: the level's 960 x 640 pixels, 32 in at the sides, 64 at the top
    // and 96 at the bottom.
    const Rect box{64, 32, 544, 928};
    bool darted = false;
    for (uint32_t seed = 1; seed < 5000 && !darted; seed++) {
        SpriteVT& mosquito = PutPest(35, pest::kMosquito, action::mosquito, 900, 300, 1);
        pest::StateE(mosquito) = 1;
        // Point takes v before h, so the target starts 900 across, 28 pixels short of the box's
        // right side at 928. Even a modest dart to the right then has to be clamped.
        pest::Target(mosquito) = mosquito.momentum.pos = Point{284, 900};
        randomSEED = seed;
        RandomDrawLog log;
        MoveMosquito();
        for (const RecordedDraw& d : log.draws()) EXPECT_EQ(d.function, "MoveMosquito");
        const Point& target = pest::Target(mosquito);
        // The right and bottom sides are outside the box, so the largest h allowed is 927 and the
        // largest v is 543.
        EXPECT_TRUE(target.h >= box.left && target.h < box.right && target.v >= box.top && target.v < box.bottom);
        // Five draws mark a step in which the mosquito darted; steps with fewer draws get the box
        // check alone. The search ends at the first dart to the right, and the check after the
        // loop fails if no seed gave one.
        if (log.size() == 5 && target.h > 900) {  // a dart to the right: clamped
            darted = true;
            EXPECT_EQ(target.h, box.right - 1);
        }
    }
    EXPECT_TRUE(darted);
}

TEST_F(BatsAndBirds, AFlockDrawsStepThenFrameHoldForEachBirdInOrder) {
    RandomDrawLog log;
    std::vector<int8_t> slots;
    for (int i = 0; i < 5; i++) {
        ASSERT_TRUE(NewMosquitoBird(pest::kBird, int16_t(100 + 20 * i), 100, nullptr));
        // The next call overwrites pestNum, so the slot is saved now.
        slots.push_back(pestNum);
    }
    ASSERT_EQ(log.size(), 10u);
    for (int i = 0; i < 5; i++) {
        const SpriteVT& bird = PEST[uint32_t(slots[size_t(i)])];
        // Bird i owns draws 2i and 2i + 1: bird 3, for example, takes its step from draw 6 and its
        // frame hold from draw 7. Swapping the two draws, or making all the steps first, would
        // break the match.
        EXPECT_EQ(bird.base.step, int8_t(log.draws()[size_t(2 * i)].state % 2)) << i;
        EXPECT_EQ(bird.base.actionCount, int16_t(log.draws()[size_t(2 * i + 1)].state % 2)) << i;
        EXPECT_EQ(log.draws()[size_t(2 * i)].function, "NewMosquitoBird");
    }
}

TEST_F(BatsAndBirds, BirdsFlyAtEightOrWhiteAtFourAndHitInsideTheirRectangle) {
    struct Case {
        uint8_t whiteBirds;
        int16_t action;
        int32_t speed;
    } cases[] = {{0, action::killbird, 8}, {1, action::whitebird, 4}};
    for (const Case& c : cases) {
        levelEXTRA.dayBirds = c.whiteBirds;
        Rect made{};
        ASSERT_TRUE(NewMosquitoBird(pest::kBird, 100, 100, &made));
        SpriteVT& bird = PEST[uint32_t(pestNum)];
        EXPECT_EQ(bird.base.action, c.action);
        EXPECT_EQ(bird.speedH, c.speed) << "the hero is to its right";
        EXPECT_TRUE(made == bird.base.rect);
        Step();
        EXPECT_EQ(CentreH(bird.base.rect), 100 + c.speed);
        Rect hot = bird.base.rect;
        // Takes 4 pixels off all four sides of the rectangle as it stands after the move, so a hot
        // rectangle left at the old place would fail.
        InsetRect(&hot, 4, 4);
        EXPECT_TRUE(bird.realRect == hot);
        // Frees the slot, so the white bird's case does not run with the first bird still flying.
        bird.base.on = 0;
    }
}

}  // namespace
