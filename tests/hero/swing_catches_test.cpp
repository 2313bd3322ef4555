// What a jumping hero takes hold of: a swinging rope or the chandelier in
// reach of his hands, and the catapult's bowl he comes down into; and the
// frame he hangs in as the swing turns.
#include <gtest/gtest.h>

#include "engine/math/geometry.h"
#include "game/core/action_numbers.h"
#include "game/core/free_sprite.h"
#include "game/core/game_state.h"
#include "game/core/pools.h"
#include "game/hero/action_entry.h"
#include "game/hero/hero_roles.h"
#include "game/hero/swing_catches.h"
#include "hero/hero_on_floor.h"
#include "platform/toolkit/rects.h"
#include "view/quad_fixture.h"

namespace {

// The hero's heroLong tells which swing he hangs on. A rope is stored as its index, 0 or 1 here,
// so 100 for the chandelier cannot be mistaken for a rope.
constexpr int32_t kChandelierSwing = 100;

// His hands (align point 2) at (h 112, v 278) while he stands at
// (100, 276)-(124, 320): the 20-pixel hand box reaches h 106-125 facing
// right, v 268-287.
class SwingCatches : public HeroOnFloor {
protected:
    void SetUp() override {
        HeroOnFloor::SetUp();
        // The hands are read from the frame he is in, so every frame of the four actions gets the
        // same point, 2 down and 12 across. From his corner at h 100, v 276 that gives h 112, v
        // 278 whichever frame is current.
        for (int16_t a : {act::jump, act::runjump, act::land, act::midair})
            for (int s = 0; s < kFrameArrays[a].count; s++) frameLIST[a][s].SetAlignPoint(2, Point{2, 12});
        // The swings and the catapult are globals. One left active by an earlier case could be
        // caught in place of the one under test.
        for (FreeSprite* f : {&ROPE[0], &ROPE[1], &CHAND, &CATAPULT, &cataBOWL}) f->Reset(), f->active = 0;
        inputsLOCK = 0;
        UseTrigTables(cosTable, sinTable);  // the bowl turns with the arm
    }
    void TearDown() override {
        for (FreeSprite* f : {&ROPE[0], &ROPE[1], &CHAND, &CATAPULT, &cataBOWL}) f->Reset(), f->active = 0;
        inputsLOCK = 0;
        // The tables are members of this fixture and disappear with it, so the global pointers
        // must not go on pointing at them.
        cos360 = sin360 = nullptr;
        HeroOnFloor::TearDown();
    }
    int32_t cosTable[360], sinTable[360];
    void Jump(int16_t action) {
        const Rect at = HERO.base.rect;
        EnterAction(HERO, action, 0, 0, FitV::bottom);
        // Entering an action may fit the rectangle to the new frame. The old one is put back, so
        // the hands stay where the cases expect them.
        HERO.base.rect = at;
        // He moves in both directions before the catch, so the zero speeds checked later show that
        // the catch stopped him.
        HERO.speedH = 6;
        HERO.speedV = 4;
    }
    static void HangChandelier(Point hold) {
        CHAND.active = 1;
        // This value tells the kinds that share CHAND apart; the throne case overwrites it with
        // 31.
        CHAND.value1 = action::chandelier;
        CHAND.rect.alignPoint[1] = hold;
    }
};

// The hold point is given v first. {270, 120} lies inside the hand box, while h 130 is past its
// right edge at 125. {300, 130} lies outside that box both ways and is reached just from the
// crouch of a downward jump, so the same point is missed in a plain landing.
TEST_F(SwingCatches, ARopeIsCaughtOnlyByAJumpWithItsHoldPointInReachOfHisHands) {
    struct Case {
        const char* what;
        int16_t action;
        int8_t jumpDown, jumpStarted, swingNum;
        Point hold;  // v, h
        bool caught;
    };
    const Case cases[] = {
        {"in reach", act::jump, 0, 0, -1, {270, 120}, true},
        {"from a running jump", act::runjump, 0, 0, -1, {270, 120}, true},
        {"just right of his reach", act::jump, 0, 0, -1, {270, 130}, false},
        {"walking off a ledge", act::midair, 0, 0, -1, {270, 120}, false},
        {"just after leaving a swing", act::jump, 0, 1, -1, {270, 120}, false},
        {"the rope he left", act::jump, 0, 0, 1, {270, 120}, false},
        {"low, in a downward jump's crouch", act::land, 1, 0, -1, {300, 130}, true},
        {"low, in a plain landing", act::land, 0, 0, -1, {300, 130}, false},
    };
    for (const Case& c : cases) {
        // A catch changes the hero's action, speed and swing number, so the setup is run again for
        // each case instead of once for the test.
        SetUp();
        Jump(c.action);
        HERO.jumpDown = c.jumpDown;
        hero::JumpStarted(HERO) = c.jumpStarted;
        hero::SwingNum(HERO) = c.swingNum;
        // The second rope is used so that a stored 1 is clearly its index and not a field left at
        // 0. It is also the number that bars the catch in the case of the rope he has just left.
        ROPE[1].active = 1;
        ROPE[1].rect.alignPoint[1] = c.hold;
        EXPECT_EQ(HeroCatchSwing(), c.caught) << c.what;
        if (c.caught) {
            EXPECT_EQ(HERO.base.action, act::swing) << c.what;
            EXPECT_EQ(HERO.heroLong, 1) << c.what;
            EXPECT_EQ(hero::SwingNum(HERO), 1) << c.what;
            EXPECT_EQ(HERO.speedH, 0) << c.what;
            EXPECT_EQ(HERO.speedV, 0) << c.what;
        } else {
            EXPECT_EQ(HERO.base.action, c.action) << c.what;
        }
    }
}

// The spin depends on the jump, 4 from a standing one and 7 from a running one, and its sign is
// opposite to his facing. A refused catch leaves the chandelier's spin at 0.
TEST_F(SwingCatches, TheHangingChandelierSpinsFasterFromARunningJumpAndNeitherTheThroneNorAFallenOneIsCaught) {
    struct Case {
        const char* what;
        int16_t action, kind, state;
        bool caught;
        float spin;
    };
    const Case cases[] = {
        {"from a jump", act::jump, action::chandelier, 0, true, -4},
        {"from a running jump", act::runjump, action::chandelier, 0, true, -7},
        {"falling", act::jump, action::chandelier, 2, false, 0},
        {"the throne", act::jump, 31, 0, false, 0},
    };
    for (const Case& c : cases) {
        SetUp();
        Jump(c.action);
        HangChandelier(Point{270, 120});
        CHAND.value1 = c.kind;
        CHAND.state = c.state;
        EXPECT_EQ(HeroCatchSwing(), c.caught) << c.what;
        EXPECT_EQ(CHAND.angleSpeed, c.spin) << c.what;
        if (c.caught) {
            EXPECT_EQ(HERO.heroLong, kChandelierSwing) << c.what;
            // The facing is stored in flag5 and is read back as a signed byte, so that facing left
            // compares as -1.
            EXPECT_EQ(int8_t(CHAND.flag5), HERO.facing) << c.what;
        }
    }
    // Facing left the spin turns the other way.
    SetUp();
    HERO.facing = -1;
    Jump(act::jump);
    // This hold point, at h 104, would be out of reach facing right, where the hand box begins at
    // 106. Facing left the box lies on the other side of him.
    HangChandelier(Point{270, 104});
    EXPECT_TRUE(HeroCatchSwing());
    EXPECT_EQ(CHAND.angleSpeed, 4);
    EXPECT_EQ(int8_t(CHAND.flag5), -1);
}

TEST_F(SwingCatches, AHeroComingDownIntoTheBowlSitsInItAndTheCatapultRocksButNotOneComingUp) {
    for (const int16_t rise : {4, -4}) {
        SetUp();
        Jump(act::jump);
        CATAPULT.active = 1;
        CATAPULT.rect.alignPoint[1] = Point{310, 112};  // the bowl v 306-313, h 110-113
        HERO.oldRect = HERO.base.rect;
        // The old rectangle is moved against the motion: with 4 he was 4 pixels higher a step ago
        // and is coming down, with -4 he was lower and is coming up. His present place is the same
        // both times, so the direction alone decides.
        OffsetRect(&HERO.oldRect, 0, int16_t(-rise));
        const bool down = rise > 0;
        EXPECT_EQ(HeroIntoCatapultBowl(), down) << rise;
        EXPECT_EQ(hero::ActionMode(HERO), down ? 332 : 0) << rise;
        EXPECT_EQ(inputsLOCK, down ? 1 : 0) << rise;
        EXPECT_EQ(CATAPULT.state, down ? 1 : 0) << rise;
        EXPECT_EQ(CATAPULT.flag7, down ? 6 : 0) << rise;
        EXPECT_EQ(cataBOWL.active, down ? 1 : 0) << rise;
        if (down) {
            // Sitting down moves him as well: his centre goes from h 112, v 298 to h 110, v 294.
            EXPECT_EQ(CentreH(HERO.base.rect), 110);
            EXPECT_EQ(CentreV(HERO.base.rect), 294);
        }
    }
}

// Facing right, a falling angle carries him his way and a rising one takes him against it. Facing
// left mirrors this about 90, so 72 to 80 gives the same frame as 108 to 100. The starting frame
// differs from the expected one in each case, so a step that changed nothing would fail.
TEST_F(SwingCatches, HangingOnTheSwingHisFrameFollowsItsTiltAndWhetherItSwingsHisWay) {
    struct Case {
        int8_t facing;
        float before, angle;  // the swing's previous and current angle; 90 hangs straight down
        int8_t frame, after;
    };
    const Case cases[] = {
        {1, 108, 100, 3, 1},  // past the bottom, coming his way slowly
        {1, 92, 100, 3, 0},   // past the bottom, swinging back fast
        {1, 55, 50, 0, 3},    // high up, carried his way
        {1, 75, 70, 0, 2},    // lower, carried his way
        {1, 45, 50, 3, 4},    // high up, swinging against him
        {-1, 72, 80, 3, 1},
        {-1, 125, 130, 0, 3},
        {-1, 135, 130, 3, 4},
    };
    for (const Case& c : cases) {
        SetUp();
        EnterAction(HERO, act::swing, c.frame, 0, FitV::centre);
        HERO.facing = c.facing;
        HERO.heroLong = 0;  // rope 0
        // The order matters: the first call sets the angle the swing comes from and the second
        // moves it on, and the direction of the swing is read from the two together.
        ROPE[0].StartAngle(c.before);
        ROPE[0].ChangeAngle(c.angle);
        StepSwing();
        EXPECT_EQ(HERO.base.step, c.after) << int(c.facing) << " " << c.before << " to " << c.angle;
    }
}

}  // namespace
