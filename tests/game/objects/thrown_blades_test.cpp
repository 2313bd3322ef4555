// The knight's knives bouncing, sticking and spinning, and the loose knives
// bouncing off walls and barriers or flying off a struck-down henchman.
#include <gtest/gtest.h>

#include "game/objects/effect_roles.h"
#include "game/objects/thrown_blades.h"
#include "game/objects/weapon_roles.h"
#include "game/objects/weapons_in_play.h"

namespace {

// Checks what a knife in flight does when it meets something: turn back, stick, spin or fall away.
// The knight's knife sits in a BOSSPOW slot that its functions find through the cursor bossPowNum,
// so the cursor must be set before they are called; a loose knife is a Weapon passed by pointer.
// The tests place a knife at known coordinates, make the call and compare speeds, frames and
// edges.
class ThrownBlades : public WeaponsInPlay {
protected:
    // The knight's knife in BOSSPOW slot 99 (the cursor on it), 16 x 8 at
    // x 100 to 115, flying that way at 20.
    static SpriteVT& KnightsKnife(int8_t facing) {
        bossPowNum = 99;
        SpriteVT& knife = BOSSPOW[99];
        knife.Reset();
        StartAction(knife, action::bkknife, 0);
        knife.base.rect = Rect{196, 100, 204, 116};
        knife.facing = facing;
        knife.speedH = 20 * facing;
        knife.Activate();
        return knife;
    }
};

TEST_F(ThrownBlades, ASoftBounceSendsTheKnifeBackAtAQuarterAndSpinsItAtOnce) {
    SpriteVT& knife = KnightsKnife(1);
    BounceKnife(0);
    EXPECT_EQ(knife.speedH, -5);
    EXPECT_EQ(effect::Bounced(knife), 1) << "it falls from now on";
    EXPECT_EQ(knife.facing, -1);
    EXPECT_EQ(knife.base.step, 1) << "its first spin step";

    // This refills the same slot, so hard and knife name one object; whatever the first bounce
    // left has to be checked before this line.
    SpriteVT& hard = KnightsKnife(-1);
    BounceKnife(1);
    EXPECT_EQ(hard.speedH, 20);
    EXPECT_EQ(effect::Bounced(hard), 0);
    EXPECT_EQ(hard.facing, 1);
    EXPECT_EQ(hard.base.step, 0) << "a flying knife does not spin";
}

TEST_F(ThrownBlades, ABouncedKnifeTurnsAQuarterAtEveryReturnToItsFirstFrame) {
    SpriteVT& knife = KnightsKnife(1);
    effect::Bounced(knife) = 1;
    // The spin has two frames, and turns goes up whenever the step wraps to 0. The fourth wrap, on
    // the eighth call, takes turns from 3 back to 0.
    const int8_t steps[] = {1, 0, 1, 0, 1, 0, 1, 0};
    const int16_t turns[] = {0, 1, 1, 2, 2, 3, 3, 0};
    for (int i = 0; i < 8; i++) {
        AnimateKnife();
        EXPECT_EQ(knife.base.step, steps[i]) << i;
        EXPECT_EQ(knife.base.turns, turns[i]) << i;
    }
}

TEST_F(ThrownBlades, AStuckKnifeKeepsItsPointInTheWall) {
    struct Case {
        int8_t facing;
        Rect expect;
    };
    // The stuck frame is 10 x 6, centred on the old vertical centre 200.
    for (const Case& c : {Case{-1, Rect{197, 100, 203, 110}}, Case{1, Rect{197, 106, 203, 116}}}) {
        SCOPED_TRACE(int(c.facing));
        SpriteVT& knife = KnightsKnife(c.facing);
        StickKnife();
        EXPECT_EQ(knife.base.action, action::knifestick);
        EXPECT_EQ(knife.base.prevAction, action::bkknife);
        EXPECT_EQ(knife.base.step, 0);
        EXPECT_EQ(knife.base.rect, c.expect);
        EXPECT_EQ(knife.base.actionCount, 15) << "a second before it fades";
    }
}

TEST_F(ThrownBlades, ALooseKnifeIsPushedOutOfABarrierAgainstItsMotionAndHopsBack) {
    struct Case {
        int32_t speedH;
        Rect barrier;
        int16_t expectLeft;
        int32_t expectSpeedH;
    };
    // The knife spans 100 to 116. Moving right into a barrier that starts at 110, its left edge
    // becomes 110 - 16 = 94; moving left, it is set against the barrier's right edge, 105. The new
    // speed is the old one divided by -4 with the fraction dropped, so -7 gives 1.
    const Case cases[] = {{16, Rect{0, 110, 96, 142}, 94, -4},
                          {-7, Rect{0, 70, 96, 105}, 105, 1},
                          {16, Rect{}, 100, -4}};  // an empty rectangle pushes nothing
    for (const Case& c : cases) {
        SCOPED_TRACE(c.speedH);
        Weapon& knife = Put(action::knife, 0, 108, 50);
        weapon::StateT(knife) = 1;
        knife.speedH = c.speedH;
        knife.facing = c.speedH > 0 ? 1 : -1;
        Rect barrier = c.barrier;
        EXPECT_EQ(BounceCleaver(&knife, &barrier, 0), &knife);
        EXPECT_EQ(knife.base.rect.left, c.expectLeft);
        EXPECT_EQ(knife.speedH, c.expectSpeedH);
        EXPECT_EQ(knife.speedV, -8);
        EXPECT_EQ(knife.weapByte1, 1);
        EXPECT_EQ(knife.shortB, 10);
        EXPECT_EQ(knife.facing, c.speedH > 0 ? -1 : 1);
    }
}

TEST_F(ThrownBlades, AHenchmansKnifeFliesOffBehindHim) {
    // DropKnife is handed only the knife; it takes the facing from the henchman that henchNum
    // selects.
    henchNum = 1;
    for (int8_t facing : {1, -1}) {
        HENCH[1].facing = facing;
        Weapon& knife = Put(action::knife, 0, 100, 100);
        DropKnife(&knife);
        EXPECT_EQ(knife.speedH, -4 * facing);
        EXPECT_EQ(knife.speedV, -4);
        EXPECT_EQ(knife.byteT, 1);
        EXPECT_EQ(knife.weapByte1, 1) << "already bounced";
        EXPECT_EQ(knife.shortB, 10);
    }
}

}  // namespace
