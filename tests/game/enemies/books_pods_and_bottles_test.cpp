// Books: the odds of the trigger by skill, only while the hero is in the
// zone, and a shake that ends where it began. Plant pods: the zone in front
// of a pod and the three puffs of gas. Bottles: the wobble and slide, the
// first fall step, the fall through the generator's zone, the live count a
// broken bottle leaves, a bottle with no generator, and one with no floor
// below it, which leaves its generator as it was.
#include <gtest/gtest.h>

#include "engine/levels/level.h"
#include "game/core/globals.h"
#include "game/enemies/pests/bottles.h"
#include "game/herofile/hero_file.h"
#include "pest_room_fixture.h"
#include "support/random_draw_log.h"

namespace {

// Checks three hazards that wait for the hero or a generator: books that shake and fall, pods that
// puff gas, and bottles that wobble, slide, fall and break. The tests place a pest, put the hero
// inside or beside its zone, and then advance it with Step for movement or Ticks for animation
// alone. Timing is checked by counting those calls, so adding or merging one shifts the expected
// values. Bottles also share GENER[0] with the tests, whose live count must survive the end of a
// bottle.
class BooksPodsAndBottles : public PestRoom {
protected:
    void SetUp() override {
        PestRoom::SetUp();
        for (int16_t c = 0; c < 30; c++) Paint(c, 15, 3, kFloor);  // a lower floor, top 480
        HeroAt(900, kFloorTop);
        hero::Alive(HERO) = 1;
    }
    void TearDown() override {
        HERO.base.rect = HERO.realRect = Rect{};
        hero::Alive(HERO) = 0;
        HERO.heroByte7 = 0;
        PestRoom::TearDown();
    }
    // Takes the hero's right edge and his feet, not his centre: HeroAt(245, 300) gives a rectangle
    // from 229 to 245 across and 268 to 300 down.
    static void HeroAt(int16_t right, int16_t bottom) {
        HERO.base.rect = HERO.realRect = Rect{int16_t(bottom - 32), int16_t(right - 16), bottom, right};
    }
    static SpriteVT& Book() {
        SpriteVT& book = PutPest(35, pest::kBook, action::book, 200, 300, 0);
        // The zone runs from 136 to 264, which is 64 to either side of the book's h of 200. It is
        // set by hand here because the book is placed directly in its slot.
        pest::Extra(book) = Rect{284, 136, kFloorTop, 264};  // widened by 64 a side, down to the floor
        return book;
    }
    static int SmokeClouds() {
        int clouds = 0;
        // Adds 1 for a slot that is both switched on and showing a smoke cloud; the action left in
        // a slot that is off does not count.
        for (uint32_t i = 0; i < BOSSPOW.Size(); i++)
            clouds += BOSSPOW[i].base.on && BOSSPOW[i].base.action == action::smokecloud;
        return clouds;
    }
    // Runs the animation pass without a call to Step, so frame changes can be counted one at a
    // time.
    static void Ticks(int n) {
        for (int i = 0; i < n; i++) AnimatePests();
    }
};

TEST_F(BooksPodsAndBottles, ABookTriggersAtOddsSetBySkillOnlyWhileTheHeroIsInItsZone) {
    // The values of 300 - skill * 95 for skills 0 to 3; at skill 2, for example, 300 - 190 = 110.
    const uint32_t divisors[] = {300, 205, 110, 15};
    for (int8_t skill = 0; skill < 4; skill++) {
        heroFILE.skill = skill;
        HeroAt(200, kFloorTop);
        int triggered = 0;
        for (uint32_t seed = 1; seed <= 2000; seed++) {
            // A new book for each seed, since one that has triggered would be shaking and would no
            // longer make the draw.
            SpriteVT& book = Book();
            randomSEED = seed;
            RandomDrawLog log;
            Step();
            ASSERT_EQ(log.size(), 1u);
            EXPECT_EQ(log.draws()[0].text, "RandomOf( 300 - skill*95 )");
            // The draw triggers the book when its remainder is 0. Both sides are compared as truth
            // values, so a missed trigger fails just as a false one does.
            EXPECT_EQ(pest::StateT(book) == 1, log.draws()[0].state % divisors[skill] == 0)
                << int(skill) << " " << seed;
            triggered += pest::StateT(book);
        }
        // Guards against a run in which nothing triggered. At the longest odds, 1 in 300, about 7
        // of the 2000 seeds should.
        EXPECT_GT(triggered, 0) << int(skill);
    }
    // His right edge at 120 is 16 short of the zone's left side at 136. The book must then make no
    // draw at all, not merely fail to trigger.
    HeroAt(120, kFloorTop);  // beside the zone
    Book();
    RandomDrawLog log;
    for (int i = 0; i < 50; i++) Step();
    EXPECT_EQ(log.size(), 0u);
}

TEST_F(BooksPodsAndBottles, AShakenBookEndsWhereItBeganAndThenFalls) {
    SpriteVT& book = Book();
    const Rect start = book.base.rect;
    pest::StateT(book) = 1;
    pest::TimerB(book) = 4;
    book.facing = 1;
    for (int i = 0; i < 4; i++) Step();
    // The whole rectangle is compared, so the four shaking moves must cancel out and the book must
    // not have begun to drop.
    EXPECT_TRUE(book.base.rect == start);
    EXPECT_EQ(book.base.step, 2);
    // Frame 2 lasts for the fall and frame 3 marks the landing. The limit of 20 steps keeps a book
    // that never lands from hanging the test.
    for (int i = 0; i < 20 && book.base.step == 2; i++) Step();
    EXPECT_EQ(book.base.step, 3);
    EXPECT_EQ(book.base.rect.bottom, kFloorTop);
}

TEST_F(BooksPodsAndBottles, APodFacingLeftOpensForAHeroInTheSixtyFourPixelsLeftOfItsRightEdge) {
    struct Case {
        const char* what;
        int16_t heroRight;
        int8_t dizzy;
        bool opens;
    } cases[] = {
        {"reaching in", 245, 0, true},
        {"one pixel short", 244, 0, false},
        {"dizzy there", 260, 1, false},
        {"on its right", 330, 0, false},
    };
    for (const Case& c : cases) {
        SpriteVT& pod = PutPest(35, pest::kPod, action::plantpod, 300, 300, -1);  // right edge 308
        HeroAt(c.heroRight, 300);
        HERO.heroByte7 = c.dizzy;
        Step();
        EXPECT_EQ(pest::StateT(pod) == 1, c.opens) << c.what;
    }
}

TEST_F(BooksPodsAndBottles, AnOpenedPodPuffsGasOnThreeTicksInARowAndRestsOpen) {
    SpriteVT& pod = PutPest(35, pest::kPod, action::plantpod, 300, 300, -1);
    pest::StateT(pod) = 1;
    // Running totals after each tick: none for two ticks, then one new cloud on the third, fourth
    // and fifth, and no more after that.
    const int expected[] = {0, 0, 1, 2, 3, 3, 3};
    for (int tick = 0; tick < 7; tick++) {
        Ticks(1);
        EXPECT_EQ(SmokeClouds(), expected[tick]) << tick;
    }
    EXPECT_EQ(pod.base.step, 5);
    // A spent pod is no longer alive, yet it stays switched on, so the two must not be treated as
    // the same thing.
    EXPECT_EQ(pest::Alive(pod), 0);
    EXPECT_TRUE(pod.base.on) << "it stays in its slot";
}

TEST_F(BooksPodsAndBottles, ABottleWobblesFifteenTicksSlidesSixAndFallsFiveOnItsFirstStep) {
    NewBottle(200, 200, -1);
    SpriteVT& bottle = PEST[uint32_t(pestNum)];
    const int16_t left = bottle.base.rect.left;
    Ticks(15);
    EXPECT_EQ(bottle.base.rect.left, left - 1);
    EXPECT_EQ(bottle.base.step, 0);
    Ticks(6);
    EXPECT_EQ(bottle.base.action, action::bottleslide);
    EXPECT_EQ(bottle.base.step, 3);
    // The 22nd tick ends the slide and starts the fall. The top is read after it, so the 5 pixels
    // below belong to the first falling step alone.
    Ticks(1);
    ASSERT_EQ(bottle.base.action, action::bottle);
    const int16_t top = bottle.base.rect.top;
    Step();
    EXPECT_EQ(bottle.base.rect.top, top + 5);
    // The bottle turns once every four ticks: the fourth tick brings turns to 1 and the eighth to
    // 2.
    for (int turn : {0, 0, 0, 1, 1, 1, 1, 2}) {
        Ticks(1);
        EXPECT_EQ(bottle.base.turns, turn);
    }
}

TEST_F(BooksPodsAndBottles, ABottleFallsThroughItsZoneAndBreaksOnTheFirstFloorBelowItLeavingItsCount) {
    struct Case {
        const char* what;
        int8_t generator;
        int16_t breaksAbove;
    } cases[] = {{"zone over the upper floor", 0, 480 + 1}, {"no generator", -1, kFloorTop + 1}};
    for (const Case& c : cases) {
        GENER[0].Reset();
        // The zone ends at 420, below the upper floor's top at 384 and above the lower one's at
        // 480. A bottle tied to this generator passes the first and breaks on the second.
        GENER[0].bounds = Rect{150, 150, 420, 250};  // down past the upper floor
        NewBottle(200, 200, c.generator);
        SpriteVT& bottle = PEST[uint32_t(pestNum)];
        EXPECT_EQ(GENER[0].live, c.generator == 0 ? 1 : 0) << c.what;
        // Goes straight to the fall, skipping the wobble and the slide.
        StartAction(bottle, action::bottle);
        bottle.speedV = 4;
        int16_t lowest = 0;
        for (int i = 0; i < 40 && bottle.base.on; i++) {
            // Read before the step, so it ends up as the bottom just before the breaking step.
            // That can be short of the floor by one step's fall, hence the allowance of 30 below.
            lowest = bottle.base.rect.bottom;
            Step();
        }
        EXPECT_FALSE(bottle.base.on) << c.what;
        EXPECT_LT(lowest, c.breaksAbove) << c.what;
        EXPECT_GE(lowest, c.breaksAbove - 30) << c.what;
        EXPECT_EQ(GENER[0].live, c.generator == 0 ? 1 : 0) << c.what << ": breaking leaves the count";
    }
}

// Gone like a broken bottle: its generator, which has nothing to re-arm,
// is left as it was.
TEST_F(BooksPodsAndBottles, ABottleThatFallsOutOfTheLevelIsSwitchedOffLeavingItsGenerator) {
    // Opens column 6, 192 to 223 across, in both floors, so nothing is left to stop a bottle at
    // 200.
    for (int16_t row : {12, 15}) mainLEVEL.SetPiece(3, Cell(6, row), 0);
    for (const int8_t generator : {-1, 0}) {
        SCOPED_TRACE(testing::Message() << "generator " << int(generator));
        GENER[0].Reset();
        GENER[0].kind = action::bottle;
        NewBottle(200, 500, generator);
        SpriteVT& bottle = PEST[uint32_t(pestNum)];
        StartAction(bottle, action::bottle);
        for (int i = 0; i < 40 && bottle.base.on; i++) Step();
        EXPECT_FALSE(bottle.base.on);
        // The top, not the bottom, has to be past the level's edge, so the bottle is wholly out of
        // sight when it is switched off.
        EXPECT_GE(bottle.base.rect.top, mainLEVEL.levelRect.bottom);
        EXPECT_EQ(GENER[0].live, generator == 0 ? 1 : 0) << "falling out leaves the count";
    }
}

}  // namespace
