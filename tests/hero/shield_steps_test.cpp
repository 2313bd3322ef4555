// The shield out of its case and back, held up at night, and the glowing
// pose of the shield power, which reads the action key on every step.
#include <gtest/gtest.h>

#include "game/hero/hero_roles.h"
#include "hands_fixture.h"

namespace {

class ShieldSteps : public HandsFixture {
protected:
    void SetUp() override {
        HandsFixture::SetUp();
        // The shield actions work on the hero's target cell, which is the lower half of the case.
        // The upper half is one row up, at kCase - kColumns.
        hero::Target(HERO) = kCase;
    }
    static constexpr int32_t kCase = 9 * kColumns + 6;
};

// The case comes in two variants, and a swap keeps the variant: 8360 becomes 8358 and 8361 becomes
// 8359, and putting the shield back reverses that. Just the lower piece is laid out beforehand, as
// the upper one is written along with it.
TEST_F(ShieldSteps, TakingTheShieldOutAndPuttingItBackSwapsTheCasePieces) {
    struct Case {
        uint16_t lower;
        uint16_t outUpper, outLower;
    } cases[] = {{8360, 8102, 8358}, {8361, 8103, 8359}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lower);
        Put(kCase, c.lower);
        Start(act::shieldget, 0, 1);
        AnimateHero();
        EXPECT_EQ(Piece(kCase), c.outLower);
        EXPECT_EQ(Piece(kCase - kColumns), c.outUpper);
        Until({act::shieldget});
        EXPECT_EQ(HERO.base.action, act::shieldstand);
    }
    struct Back {
        uint16_t lower;
        uint16_t inUpper, inLower;
    } backs[] = {{8358, 8104, 8360}, {8359, 8105, 8361}};
    for (const Back& b : backs) {
        SCOPED_TRACE(b.lower);
        Put(kCase, b.lower);
        // Putting the shield back is the same action played in reverse, from frame 3 down. It ends
        // in a turn that leads on to standing, where taking the shield out ends in shieldstand.
        Start(act::shieldget, 3, -1);
        EXPECT_EQ(Until({act::shieldget}), 4) << "three frames down, then the turn back";
        EXPECT_EQ(Piece(kCase), b.inLower);
        EXPECT_EQ(Piece(kCase - kColumns), b.inUpper);
        EXPECT_EQ(HERO.base.action, act::turnback);
        EXPECT_EQ(HERO.base.nextAction, act::stand);
    }
}

TEST_F(ShieldSteps, TurningToTakeTheShieldShutsTheWallEyesUntilItIsBackOnItsRest) {
    SpriteVT& eye = EYE[0];
    eye.Reset();
    eye.base.on = 1;
    eye.base.action = action::burneye;
    eye.byteP = 1;  // alive
    Start(act::turnback, 0, 1);
    // The turn is followed by whatever nextAction names. The eye is never stepped in this test, so
    // its change from 1 to 0 comes from the hero entering shieldget.
    HERO.base.nextAction = act::shieldget;
    AnimateHero();
    EXPECT_EQ(HERO.base.action, act::shieldget);
    EXPECT_EQ(eye.byteP, 0);
    EXPECT_EQ(eye.shortD, -1) << "shut until they are woken";
    eye.Reset();
}

TEST_F(ShieldSteps, TheRaisedShieldStaysUpForItsCountThenComesDown) {
    Start(act::shieldhold, 0, 1);
    HERO.shieldHoldTimer = 24;  // shieldCount
    int up = 0;
    // The direction turns from 1 to -1 when the shield starts down, so the loop counts the steps
    // up to and including that one: 2 + 24 + 1 = 27.
    while (HERO.animDir == 1 && up < 100) {
        AnimateHero();
        up++;
    }
    EXPECT_EQ(up, 2 + 24 + 1) << "raised over two frames, 24 steps up, then lowered";
    Until({act::shieldhold});
    EXPECT_EQ(HERO.base.action, act::shieldstand);
}

TEST_F(ShieldSteps, WithTheShieldPowerThePoseLasts35StepsAfterAPressWhileTheKeyIsHeld) {
    Start(act::shieldturn, 0, 1);
    heroINPUT.action = 1;
    AnimateHero();
    ASSERT_EQ(HERO.base.action, act::shielduse);
    EXPECT_EQ(hero::Alive(HERO), 0) << "alive: unhurt behind the shield";
    // The step that takes the press sets the count to 0 and 35 more follow. The hero counts as not
    // alive for as long as the pose lasts, and the step that leaves it makes him alive again.
    EXPECT_EQ(Until({act::shielduse}), 36) << "the press, then 35 steps";
    EXPECT_EQ(HERO.base.action, act::shieldturn);
    EXPECT_EQ(hero::Alive(HERO), 1);
    EXPECT_EQ(Until({act::shieldturn}), 1);
    EXPECT_EQ(HERO.base.action, act::stand);

    // Released, the pose ends one step later; a fresh press restarts the 35.
    Start(act::shieldturn, 0, 1);
    heroINPUT.actionHeld = 0;
    AnimateHero();
    // Twenty of the 35 steps are used up before the key is released. If the fresh press merely
    // carried the old count on, the pose would end far sooner than the 36 steps expected at the
    // end.
    for (int i = 0; i < 20; i++) AnimateHero();
    heroINPUT.action = 0;
    heroINPUT.actionHeld = 0;
    AnimateHero();
    EXPECT_EQ(HERO.base.action, act::shielduse) << "one more step after the release";
    // The release is still one step short of ending the pose, so this press arrives in time to
    // keep it.
    heroINPUT.action = 1;
    EXPECT_EQ(Until({act::shielduse}), 36) << "the fresh press counts from 0 again";
}

}  // namespace
