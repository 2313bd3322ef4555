// The boss effects: knives fly and stick only where their tip meets a wall,
// fire and smoke drift, turn, fade and shrink, the knight's burst shrinks by
// the white flash, and ship sides bob.
#include <gtest/gtest.h>

#include <vector>

#include "bosses_in_play.h"
#include "game/objects/effect_roles.h"
#include "game/objects/fire_smoke.h"
#include "game/objects/thrown_blades.h"

namespace {

class Effects : public BossesInPlay {
protected:
    SpriteVT& PutEffect(int8_t slot, int16_t action, int16_t h = 300, int16_t v = 200) {
        SpriteVT& s = BOSSPOW[uint32_t(slot)];
        s.Reset();
        StartAction(s, action);
        CentreOnFrame(s, h, v);
        s.SpriteBaseVT::Activate();
        return s;
    }
};

TEST_F(Effects, AKnifeSticksOnlyWithItsTipInTheWallAndItsTailFree) {
    for (int16_t row = 0; row < 14; row++) Paint(10, row, 3, 138);  // a wall from x 320 to 352
    struct Case {
        int16_t centre;  // the knife's centre x before its step
        int8_t bounced;
        bool sticks;
        int16_t right;  // its right edge after the step
    };
    const Case cases[] = {
        {305, 0, true, 320},   // 313 + 8: the tip enters the wall, backed out to touch it
        {336, 0, false, 352},  // tip and tail both in the wall: it passes on
        {305, 1, false, 320},  // a bounced knife never sticks (8 - 1 = 7 this step)
    };
    for (const Case& c : cases) {
        SpriteVT& knife = PutEffect(50, action::bkknife, c.centre, 100);
        knife.facing = 1;
        knife.speedH = 8;
        effect::Bounced(knife) = c.bounced;
        MoveBossEffects();
        EXPECT_EQ(knife.base.action == action::knifestick, c.sticks) << c.centre;
        EXPECT_EQ(knife.base.rect.right, c.right) << c.centre;
        EXPECT_TRUE(knife.base.on);
    }
    SpriteVT& gone = PutEffect(50, action::bkknife, 636, 100);
    gone.facing = 1;
    gone.speedH = 16;
    MoveBossEffects();
    EXPECT_FALSE(gone.base.on) << "out of the view, though still in the level";
}

TEST_F(Effects, FireFadesWithItsScaleAndALingeringFlameSlowly) {
    SpriteVT& fire = PutEffect(10, action::dragfire);
    fire.scale = 100;
    std::vector<int> alphas;
    int steps = 0;
    while (fire.base.on && steps < 30) {
        AnimateBossEffects();
        steps++;
        if (fire.base.on && alphas.size() < 3) alphas.push_back(fire.color.alpha);
    }
    EXPECT_EQ(steps, 17);
    EXPECT_EQ(alphas, (std::vector<int>{30, 28, 26}));

    SpriteVT& flame = PutEffect(11, action::smallfire);
    flame.scale = 100;
    effect::Lingering(flame) = 1;
    flame.color.alpha = 4;
    AnimateBossEffects();
    EXPECT_EQ(flame.scale, 99);
    EXPECT_EQ(flame.color.alpha, 2);
    AnimateBossEffects();
    EXPECT_FALSE(flame.base.on);
}

// The knife the sword strikes back falls from then on: it slows, gains
// speed downward and passes a wall its point meets.
TEST_F(Effects, AKnifeTheSwordBouncesFallsAndNeverSticks) {
    for (int16_t row = 0; row < 14; row++) Paint(10, row, 3, 138);  // a wall from x 320 to 352
    SpriteVT& knife = PutEffect(50, action::bkknife, 310, 100);
    knife.facing = -1;
    knife.speedH = -20;
    bossPowNum = 50;
    BounceKnife(0);  // back toward the wall at a quarter of its speed
    ASSERT_EQ(knife.speedH, 5);
    for (int32_t fall = 1; fall <= 3; fall++) {
        MoveBossEffects();
        ASSERT_EQ(knife.base.action, action::bkknife) << "its point went into the wall: it stuck";
        EXPECT_EQ(knife.speedV, fall);
        EXPECT_EQ(knife.speedH, 5 - fall);
    }
}

// The flames over a burning rectangle fade slowly: a scale point and two
// alpha levels an animation step.
TEST_F(Effects, SmallFlamesLinger) {
    const Rect burning{190, 290, 210, 310};
    DoSmallFlames(&burning, 2);
    std::vector<SpriteVT*> flames;
    for (uint32_t i = 0; i < BOSSPOW.Size(); i++)
        if (BOSSPOW[i].base.on && BOSSPOW[i].base.action == action::smallfire) flames.push_back(&BOSSPOW[i]);
    ASSERT_EQ(flames.size(), 2u);
    AnimateBossEffects();
    for (const SpriteVT* flame : flames) {
        EXPECT_EQ(flame->scale, 99);
        EXPECT_EQ(flame->color.alpha, 30);
    }
}

TEST_F(Effects, ParticlesDriftSlowAndTakeTheirTurnedFrameAtTheirScale) {
    frameLIST[action::dragfire][0].setFrame(0, 0, 40, 10);
    SpriteVT& fire = PutEffect(10, action::dragfire);
    fire.posH = 200 * 256;
    fire.posV = 100 * 256;
    fire.speedH = 1000;
    fire.speedV = -300;
    fire.scale = 50;
    fire.base.turns = 1;
    MoveBossEffects();
    EXPECT_EQ(fire.posH, 200 * 256 + 1000);
    EXPECT_EQ(fire.speedH, 850);
    EXPECT_EQ(fire.speedV, -255);
    const Rect& r = fire.base.rect;
    EXPECT_EQ(r.right - r.left, 5);
    EXPECT_EQ(r.bottom - r.top, 20);
    EXPECT_EQ(r.left, 203 - 2);
}

TEST_F(Effects, SmokeFadesShrinksAndStepsAFrameEveryThirdTick) {
    SpriteVT& smoke = PutEffect(10, action::smokecloud);
    smoke.scale = 100;
    std::vector<int> frames;
    for (int tick = 0; tick < 7; tick++) {
        AnimateBossEffects();
        frames.push_back(smoke.base.step);
    }
    EXPECT_EQ(frames, (std::vector<int>{1, 1, 1, 2, 2, 2, 3}));
    EXPECT_EQ(smoke.color.alpha, 32 - 3);
    EXPECT_EQ(smoke.scale, 97);
}

TEST_F(Effects, TheBurstShrinksSlowlyWhileTheFlashIsBright) {
    SpriteVT& burst = PutEffect(10, action::bkexplode);
    SpriteVT& glow = PutEffect(9, action::bkglow);
    glow.scale = 2000;
    whiteFade = 17;
    MoveBossEffects();
    EXPECT_EQ(burst.scale, 65536 - 1000);
    EXPECT_EQ(glow.scale, 1000);
    whiteFade = 16;
    MoveBossEffects();
    EXPECT_EQ(burst.scale, 65536 - 4000);
    EXPECT_EQ(burst.base.rect.right - burst.base.rect.left, 16 * (65536 - 4000) / 65536);
    EXPECT_FALSE(glow.base.on);
}

TEST_F(Effects, AShipSideBobsWithinItsLimitAndDrawsEveryStep) {
    SpriteVT& side = PutEffect(10, action::shipside, 300, 200);
    side.posH = 300 * 256;
    side.posV = 200 * 256;
    side.longB = 64;  // swingLimit
    std::vector<int> speeds;
    for (int step = 0; step < 5; step++) {
        MoveBossEffects();
        speeds.push_back(side.speedV);
    }
    EXPECT_EQ(speeds, (std::vector<int>{32, 64, 32, 0, -32}));
    EXPECT_EQ(side.posV, 200 * 256 + 96);

    SpriteVT& still = PutEffect(11, action::shipside);
    still.posV = 200 * 256;
    int draws = 0;
    SetRandomDrawObserver([](uint32_t, const RandomCallSite&, void* n) { ++*static_cast<int*>(n); }, &draws);
    side.base.on = 0;
    MoveBossEffects();
    SetRandomDrawObserver(nullptr, nullptr);
    EXPECT_EQ(draws, 1) << "no bob at swingLimit 0, but its draw";
    EXPECT_EQ(still.speedV, 0);
}

}  // namespace
