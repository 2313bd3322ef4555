// The spawners of splashes, dust, leaves, shatter pieces and explosion links:
// the slot each takes, where it stands, its look and motion, and the draws it
// makes, on frames of known sizes.
#include <gtest/gtest.h>

#include "game/core/action_numbers.h"
#include "game/core/frame_registry.h"
#include "game/core/lookup_tables.h"
#include "game/core/pools.h"
#include "game/objects/dust.h"
#include "game/objects/effect_roles.h"
#include "game/objects/explosion.h"
#include "game/objects/extras_passes.h"
#include "game/objects/shatter.h"
#include "game/objects/splash.h"
#include "game/level_in_play.h"
#include "support/random_draw_log.h"

namespace {

// The spawners take the highest free slot first, so with 32 empty slots the first effect is in 31
// and the next in 30. The tests rely on this to find what was made.
class EffectSpawners : public MainLevelInPlay {
protected:
    void SetUp() override {
        MainLevelInPlay::SetUp();
        SetupFrames();
        // Frames of distinct sizes per step, so a refit shows.
        for (int16_t a : {action::splash, action::hay})
            for (int s = 0; s < kFrameArrays[a].count; s++) frameLIST[a][s].setFrame(0, 0, 30 + 2 * s, 12 + s);
        for (int s = 0; s < kFrameArrays[action::puff].count; s++) frameLIST[action::puff][s].setFrame(0, 0, 10, 8);
        frameLIST[action::leaf][0].setFrame(0, 0, 6, 6);
        frameLIST[action::bombfire][0].setFrame(0, 0, 20, 20);
        for (int16_t a : {action::stone, action::brick, action::glass, action::wood})
            for (int s = 0; s < kFrameArrays[a].count; s++) frameLIST[a][s].setFrame(0, 0, 8, 8);
        MakeLevel(32, 32);
        for (auto* pool : {&EXTRA, &SPEC, &EXPL})
            for (uint32_t i = 0; i < pool->Size(); i++) (*pool)[i].Reset(), (*pool)[i].base.on = 0;
        // A fixed seed gives the random speeds and offsets the same values in each run.
        randomSEED = 777;
    }
};

TEST_F(EffectSpawners, ASplashStandsOnItsPointAtItsScaleAndPlaysToFrameSeven) {
    ASSERT_TRUE(DoSplash(action::splash, 100, 200, 1, -3, 1, 0x10000, 0));
    SpriteVT& s = EXTRA[31];
    EXPECT_EQ(extraNum, 31);
    EXPECT_EQ(s.base.step, 3);
    // The splash is centred on h 100 and stands with its bottom on v 200: 18 pixels to each side,
    // and the top 15 above.
    EXPECT_EQ(s.base.rect, (Rect{185, 82, 200, 118}));  // frame 3: 36 x 15
    EXPECT_EQ(s.lookup, swampTABLE);
    EXPECT_EQ(s.byteJ, 1);
    EXPECT_EQ(s.color.alpha, 24);
    // A third of the size, on the same point.
    ASSERT_TRUE(DoSplash(action::splash, 100, 200, 0, 0, 0, 21845, 0));
    // 21845 is just under a third of 0x10000, so 30 x 12 comes to 9.99 x 3.99 and loses its
    // fractions. Half of 9 truncates to 4, which puts the left edge at 96.
    EXPECT_EQ(EXTRA[30].base.rect, (Rect{197, 96, 200, 105}));  // 30 x 12 -> 9 x 3, truncated
    for (int8_t frame = 4; frame <= 7; frame++) {
        // Each call moves on one frame and fits the rectangle to it again, widening from 38 to 44
        // while the bottom stays at 200.
        AnimateSprite_Splash(&s);
        EXPECT_EQ(s.base.step, frame);
        EXPECT_EQ(s.base.rect.bottom, 200);
        EXPECT_EQ(s.base.rect.right - s.base.rect.left, 30 + 2 * frame);
    }
    // The call after the last frame switches the splash off but leaves step at 7, so it never
    // points past the frames.
    AnimateSprite_Splash(&s);
    EXPECT_FALSE(s.base.on);
    EXPECT_EQ(s.base.step, 7);
}

TEST_F(EffectSpawners, SplashesInAFullPoolMakeNothing) {
    for (uint32_t i = 0; i < EXTRA.Size(); i++) EXTRA[i].base.on = 1;
    EXPECT_FALSE(DoSplash(action::splash, 100, 200, 0, 0, 1, 0x4000, 0));
    EXPECT_FALSE(DoDust(100, 200, 1));
    EXPECT_FALSE(DoLeaf(100, 200, 1));
    // The cursor is -1 when no slot was free, so it must not be used as an index before the
    // spawner's result is checked.
    EXPECT_EQ(extraNum, -1);
}

TEST_F(EffectSpawners, TheSpellSplashLeavesTheSpecialCursorAlone) {
    // Stands for a slot other code is still working on. DoSplash2 also takes its slot from SPEC
    // but must leave specNum as it found it.
    specNum = 5;
    DoSplash2(50, 60, 3);
    EXPECT_EQ(specNum, 5);
    EXPECT_TRUE(SPEC[31].base.on);
    EXPECT_EQ(SPEC[31].byteJ, 3);
    EXPECT_EQ(SPEC[31].scale, 0);
    EXPECT_EQ(SPEC[31].base.rect.bottom, 60);
}

TEST_F(EffectSpawners, AHayBurstStepsEveryOtherStepAndEndsAfterFrameFour) {
    ASSERT_TRUE(DoSplash(action::hay, 100, 200, 0, 0, 0, 0x10000, 0));
    SpriteVT& s = EXTRA[31];
    EXPECT_EQ(s.timer, 1);
    // The timer of 1 is not counted down here: called directly, AnimateSprite_Leaves advances a
    // frame each time, and the fifth call ends the burst.
    for (int8_t frame = 1; frame <= 4; frame++) AnimateSprite_Leaves(&s);
    EXPECT_EQ(s.base.step, 4);
    EXPECT_TRUE(s.base.on);
    AnimateSprite_Leaves(&s);
    EXPECT_FALSE(s.base.on);
}

TEST_F(EffectSpawners, DustDriftsFromItsPointAndLeavesSwayWithOneDraw) {
    // The log opens before both spawners, so it shows that the dust draws nothing and the leaf
    // adds exactly one.
    RandomDrawLog log;
    ASSERT_TRUE(DoDust(100, 200, -1));
    const SpriteVT& puff = EXTRA[31];
    EXPECT_EQ(puff.base.rect, (Rect{193, 95, 201, 105}));
    EXPECT_EQ(puff.posH, 100 * 256);
    // Positions are kept in 256ths of a pixel and measured at the middle: the 8-pixel puff from
    // 193 to 201 has its middle at 197. The speed of -768 is likewise 3 pixels to the left.
    EXPECT_EQ(puff.posV, 197 * 256);
    EXPECT_EQ(puff.speedH, -768);
    EXPECT_EQ(puff.base.flipH, 1);
    EXPECT_EQ(puff.color.alpha, 16);
    EXPECT_EQ(log.size(), 0u);
    ASSERT_TRUE(DoLeaf(50, 50, 1));
    EXPECT_EQ(log.size(), 1u);
    EXPECT_GE(EXTRA[30].speedH, 0);
    EXPECT_LT(EXTRA[30].speedH, 4);
    EXPECT_EQ(EXTRA[30].speedV, 2);
}

TEST_F(EffectSpawners, ShatterDrawsPerPieceByMaterialSizeAndBurst) {
    const struct {
        const char* what;
        int16_t action;
        Rect object;
        uint8_t allSmall, burst;
        // Seven draws is the usual count. Stone adds one to choose its size unless all pieces are
        // small, and an object no bigger than the 8-pixel piece saves the two offsets.
        size_t drawsPerPiece;
    } cases[] = {
        // frame, two offsets, two speeds, two flips
        {"brick", action::brick, {0, 0, 32, 32}, 0, 0, 7},
        {"glass at rest", action::glass, {0, 0, 32, 32}, 0, 0, 7},
        {"stone: size draw first", action::stone, {0, 0, 32, 32}, 0, 1, 8},
        {"all small stone", action::stone, {0, 0, 32, 32}, 1, 0, 7},
        {"object as big as a piece: no offsets", action::wood, {0, 0, 8, 8}, 0, 1, 5},
    };
    for (const auto& c : cases) {
        // Frees the pieces of the case before, so that each case finds its three in slots 29 to
        // 31.
        for (uint32_t i = 0; i < SPEC.Size(); i++) SPEC[i].base.on = 0;
        Rect object = c.object;
        RandomDrawLog log;
        DoShatter(&object, c.action, 3, c.allSmall, 0, c.burst);
        EXPECT_EQ(log.size(), 3 * c.drawsPerPiece) << c.what;
        for (uint32_t i = 29; i < 32; i++) {
            const SpriteVT& p = SPEC[i];
            EXPECT_TRUE(p.base.on) << c.what;
            // Up is negative, so no piece starts out falling.
            EXPECT_LE(p.speedV, 0) << c.what;
            if (c.action == action::glass) {
                EXPECT_EQ(p.speedH, 0) << c.what;
            }
            if (c.allSmall) {
                // byteK marks a piece at half size, which turns the 8-pixel frame into 4.
                EXPECT_EQ(p.byteK, 1) << c.what;
                EXPECT_EQ(p.base.rect.right - p.base.rect.left, 4) << c.what;
            }
            if (c.action == action::stone) {
                EXPECT_EQ(p.lookup, stoneTABLE) << c.what;
            }
        }
    }
}

TEST_F(EffectSpawners, ShatterPiecesFlyAwayFromTheMiddleAndAFullPoolDrawsNothing) {
    Rect wide{0, 0, 8, 200};
    DoShatter(&wide, action::brick, 20, 0, 1, 1);
    // Twenty pieces taken from the top of the pool fill slots 31 down to 12.
    for (uint32_t i = 12; i < 32; i++) {
        const SpriteVT& p = SPEC[i];
        const int16_t centre = int16_t(p.base.rect.left + 4);
        // Pieces left of the object's middle at 100 must fly left and the others right. A drawn
        // speed of 0 has no direction and is skipped.
        if (p.speedH != 0) {
            EXPECT_EQ(p.speedH < 0, centre < 100) << centre;
        }
        EXPECT_EQ(p.color.red, 16);  // dark
    }
    Rect narrow{0, 0, 4, 4};  // narrower than a piece: left edges meet
    for (uint32_t i = 0; i < SPEC.Size(); i++) SPEC[i].base.on = 0;
    DoShatter(&narrow, action::wood, 1, 0, 0, 1);
    EXPECT_EQ(SPEC[31].base.rect.left, 0);
    for (uint32_t i = 0; i < SPEC.Size(); i++) SPEC[i].base.on = 1;
    RandomDrawLog log;
    DoShatter(&wide, action::brick, 4, 0, 0, 1);
    // Without a free slot the random sequence does not advance either, so a full pool leaves later
    // draws as they were.
    EXPECT_EQ(log.size(), 0u);
}

TEST_F(EffectSpawners, ExplosionLinksCarryTheChainOnAndStopInAFullPool) {
    SpriteVT bomb;
    bomb.Reset();
    bomb.base.rect = Rect{100, 100, 120, 120};
    // The count travels with the chain: the link made from this bomb must hold the same 4 in
    // shortG.
    effect::Count(bomb) = 4;
    bomb.base.flipH = 1;
    DoExplosion(&bomb, -1, 0, 1, stoneTABLE);
    const SpriteVT& link = EXPL[31];
    // The link keeps the bomb's size and row and lies 18 pixels to the left, so the two 20-pixel
    // squares overlap by 2.
    EXPECT_EQ(link.base.rect, (Rect{100, 82, 120, 102}));
    EXPECT_EQ(link.facing, -1);
    EXPECT_EQ(link.dirV, 0);
    EXPECT_EQ(link.shortG, 4);
    EXPECT_EQ(link.timer, 1);
    EXPECT_EQ(link.byteP, 1);
    EXPECT_EQ(link.base.flipH, 1);
    for (uint32_t i = 0; i < EXPL.Size(); i++) EXPL[i].base.on = 1;
    DoExplosion(&bomb, 0, -1, 1, nullptr);
    EXPECT_EQ(explNum, -1);
}

TEST_F(EffectSpawners, ThePassesPlayASplashToItsLastFrameAndDriftAndFadeAPuff) {
    // One game step for the extras. The animation pass runs before both movement passes, and the
    // numbers below are for that order.
    const auto step = [] { AnimateExtras(), MoveExtrasBySpeed(), MoveExtras(); };
    DoSplash(action::splash, 100, 200, 0, 0, 0, 0x10000, 0);
    DoDust(100, 200, 1);
    const SpriteVT& splash = EXTRA[31];
    const SpriteVT& puff = EXTRA[30];
    // The puff: a frame every second step, 4 alpha less each, 3 pixels a step.
    for (int i = 0; i < 4; i++) step();
    // Four steps at 3 pixels move the puff 12. They also make two frame changes, each taking 4
    // from the alpha: 16 to 8.
    EXPECT_EQ(puff.base.rect.left, 95 + 3 * 4);
    EXPECT_EQ(puff.base.step, 2);
    EXPECT_EQ(puff.color.alpha, 8);
    step(), step();
    EXPECT_EQ(puff.base.step, 3) << "its last frame";
    EXPECT_EQ(puff.color.alpha, 4);
    EXPECT_TRUE(splash.base.on);
    step();
    EXPECT_EQ(splash.base.step, 7);
    // The eighth step ends both: the puff has shown four frames for two steps each, and the splash
    // has run past frame 7.
    step();  // frames 1 to 7, then off; the puff past its last frame
    EXPECT_FALSE(splash.base.on);
    EXPECT_EQ(splash.base.step, 7);
    EXPECT_FALSE(puff.base.on);
}

TEST_F(EffectSpawners, AnExplosionGrowsAsksForItsNextLinkAtFrameTwoAndShrinksAway) {
    SpriteVT bomb;
    bomb.Reset();
    bomb.base.rect = Rect{100, 100, 120, 120};
    effect::Count(bomb) = 2;
    DoExplosion(&bomb, 1, 0, 1, nullptr);
    SpriteVT& link = EXPL[31];
    // The first pass still shows frame 0; the explosion then grows to 4 and shrinks back the same
    // way, nine passes in all.
    const int8_t frames[] = {0, 1, 2, 3, 4, 3, 2, 1, 0};
    for (int8_t frame : frames) {
        AnimateExtras();
        EXPECT_EQ(link.base.step, frame);
        // byteT has to stay set once frame 2 is reached. The test of animDir covers frames 1 and 0
        // on the way back, which the frame number alone could not tell from the way out.
        EXPECT_EQ(link.byteT, frame >= 2 || link.animDir == -1 ? 1 : 0) << int(frame);
    }
    // The count of 2 has dropped by one over the link's life, and it is the next pass, the tenth,
    // that switches the link off.
    EXPECT_EQ(link.shortG, 1);
    AnimateExtras();
    EXPECT_FALSE(link.base.on);
}

}  // namespace
