// The special effects' passes: sparkles and orb shines, glows, bomb fires,
// smoke clouds, the fade that runs whatever the timer, and the status-bar
// icons.
#include <gtest/gtest.h>

#include <vector>

#include "game/core/effect_spawning.h"
#include "game/objects/effect_roles.h"
#include "game/objects/effects_in_play.h"
#include "game/objects/specials_passes.h"
#include "support/random_draw_log.h"

namespace {

// Starts one effect at a time in the SPEC pool and runs the passes by hand, one call of
// AnimateSpecials being one step. The tests follow the level, alpha, frame and timer from step to
// step, and see an effect's end by its on flag going off. Where chance is involved, the draws are
// counted and the seed is chosen to force the outcome. The status-bar icons live outside the pool
// but are animated by the same pass.
class Specials : public EffectsInPlay {
protected:
    static SpriteVT& Special(int16_t action) {
        // The action is given with the slot because centring needs the frame that goes with it;
        // only then is the sprite switched on.
        SpriteVT* s = TakeEffectSlot(SPEC, specNum, action);
        CentreOnFrame(*s, 100, 100);
        s->SpriteBaseVT::Activate();
        return *s;
    }
};

TEST_F(Specials, ASparkleTwinklesUpAndDownOnceAndEndsOnItsTwelfthStep) {
    SpriteVT& s = Special(action::orbshine);
    effect::Kind(s) = 1;  // a one-shot sparkle
    s.level = 0;
    s.animDir = 1;
    s.scale = 0x8000;
    std::vector<int> seen;
    for (int i = 0; i < 11; i++) {
        AnimateSpecials();
        seen.push_back(s.level);
        EXPECT_EQ(s.base.rect.right - s.base.rect.left, 8) << "half size";
    }
    // The level climbs by 6, is held at 32 and falls by 6 again; from 2 the next step would go
    // below zero, which ends the sparkle.
    EXPECT_EQ(seen, (std::vector<int>{6, 12, 18, 24, 30, 32, 26, 20, 14, 8, 2}));
    EXPECT_TRUE(s.base.on);
    AnimateSpecials();
    EXPECT_FALSE(s.base.on);
}

TEST_F(Specials, ADarkOrbShineDrawsEachStepButNotWhileItRests) {
    SpriteVT& s = Special(action::orbshine);
    effect::Kind(s) = 0;
    s.level = 6;
    s.animDir = -1;
    AnimateSpecials();  // dims out and rests
    EXPECT_EQ(s.level, 0);
    EXPECT_EQ(s.timer, 15);
    EXPECT_TRUE(s.base.on) << "an orb shine stays";
    {
        RandomDrawLog log;
        for (int i = 0; i < 15; i++) AnimateSpecials();
        EXPECT_EQ(log.size(), 0u);
    }
    // The seed is picked so that the next one-in-20 draw fails, which shows that a failed draw
    // leaves the shine dark; the later call picks one that succeeds.
    SeedForDraw(20, 1, false);
    {
        RandomDrawLog log;
        AnimateSpecials();
        EXPECT_EQ(log.size(), 1u);
    }
    EXPECT_EQ(s.animDir, -1) << "still waiting";
    SeedForDraw(20, 1, true);
    AnimateSpecials();
    EXPECT_EQ(s.animDir, 1) << "one chance in 20";
}

TEST_F(Specials, AGlowPulsesAndEndsAtTheCountOfItsPeaks) {
    SpriteVT& once = Special(action::glow);
    SpriteVT& ever = Special(action::glow);
    once.level = ever.level = 0;
    // A count of 1 ends the glow at its first peak, while 0 sets no end, so that glow keeps
    // swinging between 12 and 24.
    effect::Count(once) = 1;
    effect::Count(ever) = 0;
    // The bound of 100 steps keeps a glow that never ends from hanging the test.
    int steps = 0;
    while (once.base.on && steps < 100) AnimateSpecials(), steps++;
    EXPECT_EQ(steps, 25) << "a new glow: 1, 2 ... 24";
    EXPECT_EQ(once.level, 24);
    for (int i = 0; i < 100; i++) AnimateSpecials();
    EXPECT_TRUE(ever.base.on);
    EXPECT_GE(ever.level, 12);
    EXPECT_LE(ever.level, 24);
}

TEST_F(Specials, ABombFireGrowsShrinksAndDarkensBySixteen) {
    SpriteVT& s = Special(action::bombfire);
    s.level = 24;
    std::vector<int> frames;
    while (s.base.on && frames.size() < 20) AnimateSpecials(), frames.push_back(s.base.step);
    // The frame climbs to 4 and returns to 0 in eight steps; the ninth ends the fire with its
    // frame still 0.
    EXPECT_EQ(frames, (std::vector<int>{1, 2, 3, 4, 3, 2, 1, 0, 0}));
    EXPECT_EQ(s.level, 24 - 16);
}

TEST_F(Specials, TheFadeRunsWhateverTheTimerAndSmokeCloudsAreMovedFirst) {
    SpriteVT& cloud = Special(action::smokecloud);
    cloud.timer = 5;
    effect::Fading(cloud) = 1;
    cloud.color.alpha = 20;
    cloud.speedH = 1, cloud.speedV = -2;
    const Rect start = cloud.base.rect;
    MoveSpecials();
    AnimateSpecials();
    // The alpha drops by 4 although the timer still had steps left, so the fade does not wait for
    // the next frame.
    EXPECT_EQ(cloud.color.alpha, 16);
    EXPECT_EQ(cloud.timer, 4);
    EXPECT_EQ(cloud.base.rect.left, start.left + 1);
    EXPECT_EQ(cloud.base.rect.top, start.top - 2);
    // Reloaded from its frame delay as each frame starts.
    cloud.timer = 0;
    effect::Timer2(cloud) = 2;
    AnimateSpecials();
    EXPECT_EQ(cloud.timer, 2);
    EXPECT_EQ(cloud.base.step, 1);
}

TEST_F(Specials, AnUnknownKindFadesItsBrightnessAndEndsAtEleven) {
    SpriteVT& s = Special(action::candle + 1);
    s.level = 24;
    AnimateSpecials(), AnimateSpecials(), AnimateSpecials();
    // Exactly 12 still counts as lit after three steps; the fourth takes the level lower and ends
    // the effect.
    EXPECT_EQ(s.level, 12);
    EXPECT_TRUE(s.base.on);
    AnimateSpecials();
    EXPECT_FALSE(s.base.on);
}

TEST_F(Specials, TheStatusBarIconsFadeTheirWay) {
    statPOW.Reset();
    statPOW.base.on = 1, statPOW.animDir = 1, statPOW.color.alpha = 23;
    AnimateSpecials(), AnimateSpecials();
    EXPECT_TRUE(statPOW.base.on);
    AnimateSpecials();
    EXPECT_FALSE(statPOW.base.on) << "above 31";
    SpriteVT& armour = statARMOR[2];
    armour.Reset();
    // The direction decides which value is faded: at 1 the level comes down and the icon ends at
    // 32, at -1 the alpha falls until it runs out.
    armour.base.on = 1, armour.animDir = 1, armour.level = 33;
    AnimateSpecials();
    EXPECT_FALSE(armour.base.on);
    EXPECT_EQ(armour.level, 32);
    // The icon has just ended, so it is switched on again to try the other direction.
    armour.base.on = 1, armour.animDir = -1, armour.color.alpha = 4;
    AnimateSpecials();
    EXPECT_EQ(armour.color.alpha, 1);
    AnimateSpecials();
    EXPECT_FALSE(armour.base.on);
}

}  // namespace
