// The fire pool and the storm clouds: a rock's gravity, an aimed fireball
// leaving the view, a puddle's life and fade; a cloud's strike delay by
// skill, its fade at night, its ground strike waiting for its delay and a
// floor at the bolt's end, and a shield catching the bolt.
#include <gtest/gtest.h>

#include <vector>

#include "game/core/effect_spawning.h"
#include "game/core/game_state.h"
#include "game/core/level_extra.h"
#include "game/core/view_rects.h"
#include "game/hero/shield_steps.h"
#include "game/herofile/hero_file.h"
#include "game/objects/effect_roles.h"
#include "game/objects/effects_in_play.h"
#include "game/objects/fireballs.h"
#include "game/objects/storm_clouds.h"
#include "support/random_draw_log.h"

namespace {

// Steps the fire pool with MoveFireballs and the storm clouds with MoveClouds, one call for each
// game step. Set-up empties both pools, fixes the view, makes it 22:00 so that clouds are active,
// and moves the hero away from them. Fire and Cloud place a sprite in a known state, and a test
// then sets its timer, kind or option before stepping. View, clock, skill and hero are globals, so
// TearDown puts them back for the tests that follow.
class FireAndClouds : public EffectsInPlay {
protected:
    void SetUp() override {
        EffectsInPlay::SetUp();
        for (auto* pool : {&FIRE, &CLOUD})
            for (uint32_t i = 0; i < pool->Size(); i++) (*pool)[i].Reset(), (*pool)[i].base.on = 0;
        savedView = viewRECT;
        viewRECT = Rect{0, 0, 440, 640};
        levelEXTRA.Reset();
        gameTIME.Set(22, 0, 0);
        HERO.Reset();
        HERO.base.rect = Rect{300, 500, 348, 520};
    }
    void TearDown() override {
        viewRECT = savedView;
        gameTIME.Set(12, 0, 0);
        heroFILE.skill = 0;
        HERO.Reset();
        EffectsInPlay::TearDown();
    }
    // The fine position in 256ths is set along with the rectangle, because the fire pool's movers
    // need the two to agree from the first step.
    static SpriteVT& Fire(int16_t action, int16_t h, int16_t v) {
        SpriteVT* s = TakeEffectSlot(FIRE, fireNum, action);
        CentreOnFrame(*s, h, v);
        s->posH = int32_t(h) * 256, s->posV = int32_t(v) * 256;
        s->SpriteBaseVT::Activate();
        return *s;
    }
    // A lowered, opaque, still cloud hanging from the view's top at h 108.
    static SpriteVT& Cloud(int8_t slot) {
        SpriteVT& c = CLOUD[uint32_t(slot)];
        c.Reset();
        StartAction(c, action::lightCloud);
        c.base.rect = Rect{0, 100, 16, 116};
        c.color.alpha = 32;
        c.facing = 1;
        c.SpriteBaseVT::Activate();
        return c;
    }
    Rect savedView{};
};

TEST_F(FireAndClouds, ARocksGravityGrowsTenTimesFasterWithItsOption) {
    for (const int8_t option : {0, 1}) {
        SpriteVT& rock = Fire(action::rock, 300, 200);
        effect::Option(rock) = option;
        effect::Timer2(rock) = 1;  // one step before it flies
        MoveFireballs();
        EXPECT_EQ(rock.real2, 0.0f) << "waiting";
        MoveFireballs();
        MoveFireballs();
        // The first call uses up the wait, and the next two each add to the fall: 10 a step gives
        // 20, or 100 a step gives 200 with the option.
        EXPECT_EQ(rock.real2, option ? 200.0f : 20.0f);
        rock.base.on = 0;
    }
}

// At h 660 the ball is past the view's edge but still inside the larger rectangle, which alone
// would have kept it alive. The ball at 600 shows that the same kind survives within the view.
TEST_F(FireAndClouds, AnAimedFireballLeavingTheViewGoesEvenInsideTheActionRectangle) {
    SpriteVT& ball = Fire(action::fireball, 660, 200);  // the view ends at 640, the action rectangle at 704
    effect::Kind(ball) = -1;
    effect::Radius(ball) = 0;
    MoveFireballs();
    EXPECT_FALSE(ball.base.on);
    SpriteVT& inView = Fire(action::fireball, 600, 200);
    effect::Kind(inView) = -1;
    MoveFireballs();
    EXPECT_TRUE(inView.base.on);
}

TEST_F(FireAndClouds, APuddleLives45StepsFadingOverItsLast31) {
    SpriteVT& puddle = Fire(action::acidpuddle, 300, 200);
    // The opacity follows the count once that drops below 32. After 13 steps the count is 32,
    // after 14 it is 31, after 44 it is 1, and step 45 removes the puddle.
    effect::Count(puddle) = 45;
    std::vector<int> alphas;
    int steps = 0;
    while (puddle.base.on && steps < 100) {
        MoveFireballs();
        steps++;
        alphas.push_back(puddle.color.alpha);
    }
    EXPECT_EQ(steps, 45);
    EXPECT_EQ(alphas[12], 32) << "count 32: still opaque";
    EXPECT_EQ(alphas[13], 31);
    EXPECT_EQ(alphas[43], 1);
}

TEST_F(FireAndClouds, ACloudsStrikeDelayIsDrawnBySkillWithOneDraw) {
    struct Case {
        int8_t skill;
        int lo, hi;
    };
    SpriteVT& c = Cloud(1);
    // Each range covers eight values, and each higher skill lowers it by 15.
    for (const Case k : {Case{0, 67, 74}, Case{1, 52, 59}, Case{2, 37, 44}, Case{3, 22, 29}}) {
        heroFILE.skill = k.skill;
        RandomDrawLog log;
        SetCloudDelay(&c);
        EXPECT_GE(c.shortB, k.lo);
        EXPECT_LE(c.shortB, k.hi);
        EXPECT_EQ(log.size(), 1u);
    }
    // A skill outside 0 to 3 leaves the delay as it was.
    heroFILE.skill = 7;
    effect::Timer2(c) = 5;
    SetCloudDelay(&c);
    EXPECT_EQ(c.shortB, 5);
}

TEST_F(FireAndClouds, AtNightACloudTurnsOpaqueOnePointEveryThirdStep) {
    SpriteVT& c = Cloud(1);
    c.color.alpha = 0;
    int steps = 0;
    while (c.color.alpha < 32 && steps < 200) MoveClouds(), steps++;
    // One point comes at once and the other 31 take three steps each: 1 + 31 * 3 = 94.
    EXPECT_EQ(steps, 94) << "the first at once, then every third step";
}

TEST_F(FireAndClouds, AGroundStrikeWaitsForNightItsDelayAndAFloorAtTheBoltsEnd) {
    SpriteVT& c = Cloud(1);
    effect::Timer2(c) = 3;
    MoveClouds();
    MoveClouds();
    MoveClouds();
    MoveClouds();
    EXPECT_FALSE(c.byteQ) << "no floor where the bolt ends";
    // The bolt ends at h 132, inside column 4, which spans 128 to 159.
    Paint(4, 0, 3, 255, 8, 32);  // under h 132, solid from v 8
    gameTIME.Set(12, 0, 0);
    MoveClouds();
    EXPECT_FALSE(c.byteQ) << "by day";
    gameTIME.Set(22, 0, 0);
    // The step by day may have thinned the cloud, so it is made opaque again before night returns.
    // Its delay has long run out, so it strikes on the next step.
    c.color.alpha = 32;
    MoveClouds();
    ASSERT_TRUE(c.byteQ);
    EXPECT_GE(c.shortB, 67) << "a new delay";
    EXPECT_EQ(c.base.step, 1) << "the bolt shows in the step it strikes";
    std::vector<int> frames;
    for (int i = 0; i < 10 && c.byteQ; i++) MoveClouds(), frames.push_back(c.base.step);
    // The bolt plays five more steps, and the last 0 is recorded in the step that ends the strike.
    EXPECT_EQ(frames, (std::vector<int>{2, 1, 2, 2, 0}));
}

TEST_F(FireAndClouds, AShieldHeldUpUnderACloudCatchesTheBoltAndDelaysEveryCloud) {
    SpriteVT& c = Cloud(1);
    SpriteVT& other = Cloud(0);
    other.base.rect = Rect{0, 400, 16, 416};
    // Both delays are still running and there is no floor here, so a strike can only come from the
    // raised shield.
    effect::Timer2(c) = 10, effect::Timer2(other) = 10;
    HERO.base.action = 218;  // shield held up
    HERO.base.rect = Rect{200, 100, 248, 120};
    MoveClouds();
    EXPECT_TRUE(c.byteQ);
    EXPECT_EQ(HERO.heroByte5, 1) << "the shield is charged";
    ASSERT_EQ(HERO.animDir, -1);
    std::vector<int> flashes;
    for (int i = 0; i < 5; i++) HeroSteps_Shield(), flashes.push_back(HERO.color.red);
    EXPECT_EQ(flashes, (std::vector<int>{40, 32, 40, 32, 32})) << "the caught bolt flashes on the shield";
    // The shield steps may have changed the hero's action, so the shield is raised again for the
    // second try.
    HERO.base.action = 218;
    EXPECT_EQ(c.shortB, 55);
    EXPECT_EQ(other.shortB, 55);
    // The first strike is ended by hand, so that a set byteQ afterwards could only mean a second
    // bolt.
    effect::Toggle(c) = 0;
    MoveClouds();
    EXPECT_FALSE(c.byteQ) << "a charged shield draws no second bolt";
}

}  // namespace
