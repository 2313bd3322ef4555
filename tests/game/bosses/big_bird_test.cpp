// The big bird in flight and in its fall: homing on where the hero will be
// two steps on, faster after a falling hero; the shield's bounce and the
// climb away; the glide's floor; leaving the active area and coming back
// from the side away from the hero; flames by tint; the splash into swamp
// (tinted) or water and the drop through the trees; below the view back to
// waiting.
#include <gtest/gtest.h>

#include <cmath>

#include "bosses_in_play.h"
#include "engine/math/geometry.h"
#include "game/bosses/big_bird.h"
#include "game/bosses/boss_kinds.h"
#include "game/core/lookup_tables.h"
#include "game/levels/mask_pixels.h"

namespace {

// Puts one bird in boss slot 2, runs MoveBigBird on it step by step and compares its position,
// speed and state after each step. SetUp gives the frames a fixed size of 48 by 32 so that edges
// can be worked out from centres, and points fireTABLE and swampTABLE at the fixture's own arrays,
// so a tint is recognised by its pointer alone. Step sets bossNum first because the move acts on
// that slot. Tests that loop over cases call EmptyBosses before each one, so that no case counts
// sprites left by another.
class BigBird : public BossesInPlay {
protected:
    void SetUp() override {
        BossesInPlay::SetUp();
        for (int8_t s = 0; s < 2; s++) frameLIST[action::bigbird][s].setFrame(0, 0, 48, 32);
        for (int8_t s = 0; s < 3; s++) frameLIST[action::bbirddead][s].setFrame(0, 0, 48, 32);
        levelEXTRA.bigBirdDelay = 375;
        saved[0] = fireTABLE, saved[1] = swampTABLE;
        fireTABLE = tables[0], swampTABLE = tables[1];
    }
    void TearDown() override {
        // The replacement tables are members of the fixture and vanish with it, so the globals
        // must point back at the real ones before that.
        fireTABLE = saved[0], swampTABLE = saved[1];
        BossesInPlay::TearDown();
    }
    // A bird flying toward +x, homing, its centre at (h, v).
    Boss& Flying(int16_t h, int16_t v) {
        Boss& b = PutBoss(2, action::bigbird, h, v);
        b.facing = 1;
        b.byteM = 16;  // stateN
        b.byteQ = 1;   // stateT: may home
        b.byteP = 1;   // alive
        // posH and posV count in 256ths of a pixel, and posV lies 4 pixels below the frame's
        // centre. A bird at v 304 gets posV 308 * 256, and the centre is found again as (posV >>
        // 8) - 4.
        b.posH = h * 256;
        b.posV = (v + 4) * 256;
        return b;
    }
    Boss& Falling(int16_t h, int16_t v) {
        Boss& b = PutBoss(2, action::bbirddead, h, v);
        b.facing = 1;
        return b;
    }
    static void Step() {
        bossNum = 2;
        MoveBigBird();
    }
    uint16_t tables[2][4]{};
    uint16_t* saved[2]{};

    // Counts only the sprites that are on, since a slot that was switched off can still hold its
    // old action.
    static int LiveEffects(Array<SpriteVT>& pool, int16_t action) {
        int n = 0;
        for (uint32_t i = 0; i < pool.Size(); i++) n += pool[i].base.on && pool[i].base.action == action;
        return n;
    }
};

TEST_F(BigBird, ItHomesAtSixteenOnAStandingHeroAndFasterAheadOfAFallingOne) {
    struct Case {
        int32_t heroSpeedV;
        int16_t angle;  // toward the hero's centre (320, 304) plus two steps of his speed
        double speed;
    };
    // The hero is 120 to the right. At speed 20 he is aimed at 40 lower, and the arctangent of
    // 40/120 is about 18 degrees. At -25 he is aimed at 50 higher, about -23, which is 337. Angles
    // grow downward on the screen.
    for (const Case& c : {Case{0, 0, 16}, Case{20, 18, 20}, Case{-25, 337, 21}}) {
        EmptyBosses();
        HERO.speedH = 0;
        HERO.speedV = c.heroSpeedV;
        Boss& b = Flying(200, 304);
        const int32_t h = b.posH, v = b.posV;
        Step();
        EXPECT_NEAR(b.longK, c.angle, 1) << c.heroSpeedV;
        // The distance is taken from the fine position and divided by 256 to get pixels. The
        // tolerance allows for the rounding of the angle and of the position.
        const double moved = std::hypot(b.posH - h, b.posV - v) / 256.0;
        EXPECT_NEAR(moved, c.speed, 0.1) << c.heroSpeedV;
        EXPECT_EQ(CentreH(b.base.rect), b.posH >> 8);
        EXPECT_EQ(CentreV(b.base.rect), (b.posV >> 8) - 4);
    }
}

TEST_F(BigBird, OffTheShieldItBouncesAndClimbsAwayNeverHomingAgain) {
    StartAction(HERO, action::shielduse);
    Boss& b = Flying(300, 300);
    // Moves the fine position to 2 pixels left of the hero's centre and level with it, so the very
    // next step meets the raised shield.
    b.posH = 318 * 256;
    b.posV = 308 * 256;
    Step();
    EXPECT_EQ(b.byteQ, 0) << "no more homing on this pass";
    EXPECT_EQ(b.base.step, 1);
    // The hero stands unshielded and can be hit again, so the bird would have reason to home. Only
    // byteQ, now 0, keeps it climbing.
    StartAction(HERO, action::stand);
    HERO.byteP = 1;
    for (int i = 0; i < 3; i++) {
        const Rect before = b.base.rect;
        Step();
        EXPECT_EQ(b.base.rect.left - before.left, 16);
        EXPECT_EQ(b.base.rect.top - before.top, -8) << "it climbs at half its speed";
    }
}

TEST_F(BigBird, ALeavingBirdComesBackFromTheSideAwayFromTheHeroAndAGliderStaysHigh) {
    // One position on each side of 320. With the hero at 500 the bird returns facing right, and
    // with him at 100 it returns facing left.
    for (int16_t heroH : {int16_t(100), int16_t(500)}) {
        EmptyBosses();
        HERO.base.rect = Rect{288, int16_t(heroH - 8), 320, int16_t(heroH + 8)};
        // Already 40 beyond the right edge of the active area, so a single step is enough for it
        // to count as gone.
        Boss& gone = Flying(int16_t(mainLEVEL.actionRect.right + 40), 200);
        gone.byteQ = 0;  // climbing away
        // Starts at 0 so that 375 afterwards shows the delay being loaded again from bigBirdDelay.
        levelEXTRA.bigBirdCountdown = 0;
        Step();
        EXPECT_EQ(gone.base.action, kBigBirdWaiting);
        EXPECT_EQ(gone.shortB, 3);
        EXPECT_EQ(levelEXTRA.bigBirdCountdown, 375);
        EXPECT_EQ(gone.facing, heroH > 320 ? 1 : -1) << "it comes back from the side away from the hero";
    }

    EmptyBosses();
    HERO.byteP = 0;  // the hero cannot be hit: it glides
    const int16_t bottom = mainLEVEL.levelRect.bottom;
    mainLEVEL.SetXY(0, int16_t(bottom - 440));
    // The centre is 84 above the level's bottom, so the 32-high frame ends 68 above it, just 4
    // pixels over the floor of the glide. The step would carry it lower, and it is held at 64.
    Boss& b = Flying(300, int16_t(bottom - 64 - 20));
    Step();
    EXPECT_EQ(b.base.rect.bottom, bottom - 64);
    EXPECT_EQ(b.base.action, action::bigbird);
    EXPECT_EQ(b.byteQ, 1);
}

TEST_F(BigBird, ABurningBirdShowsFlamesByItsTintUntilItSplashes) {
    struct Case {
        int8_t alpha;
        int flames;
        int smoke;
    };
    // The values sit on the steps between the counts: 32 gives three flames, 16 two, 8 one, and 7
    // is already too faint for a flame.
    for (const Case& c : {Case{32, 3, 0}, Case{16, 2, 0}, Case{8, 1, 0}, Case{7, 0, 1}}) {
        EmptyBosses();
        Boss& b = Falling(300, 100);
        b.lookup = fireTABLE;
        b.color.alpha = c.alpha;
        Step();
        EXPECT_EQ(LiveEffects(BOSSPOW, action::smallfire), c.flames) << int(c.alpha);
        // The fall gains speed in the same way whatever the tint.
        EXPECT_EQ(b.speedV, 4);
    }
    EmptyBosses();
    Boss& b = Falling(300, 100);
    b.lookup = fireTABLE;
    b.byte18 = 1;  // splashed
    Step();
    EXPECT_EQ(LiveEffects(BOSSPOW, action::smallfire), 0);
}

TEST_F(BigBird, ItSinksIntoSwampWithATintedSplashIntoWaterPlainAndDropsThroughTrees) {
    struct Case {
        uint8_t value;
        int8_t layer;
        bool sinks;
        bool tinted;
    };
    // Values 40 and 6 in layer 6 are liquid, and only 40 tints the splash. The trees' value in
    // layer 3 does not hold the bird, which leaves hay and falls on.
    for (const Case& c : {Case{40, 6, true, true}, Case{6, 6, true, false}, Case{kTreesMask, 3, false, false}}) {
        EmptyBosses();
        // Clears the special sprites as well, so that specNum can only lead to a splash made in
        // this case.
        for (uint32_t i = 0; i < SPEC.Size(); i++) SPEC[i].Reset(), SPEC[i].base.on = 0;
        const int16_t row = 8;  // its top at 256
        // Columns 8 to 11 cover 256 to 384, wider than the 48-pixel bird falling at 320, so it
        // cannot slip past the edge.
        for (int16_t col = 8; col < 12; col++) {
            // Both layers are emptied first; otherwise the value painted for the case before would
            // still be there.
            for (int8_t layer : {3, 6}) mainLEVEL.SetPiece(layer, row * mainLEVEL.sizeX + col, 0);
            Paint(col, row, c.layer, c.value);
        }
        Boss& b = Falling(320, 200);
        int steps = 0;
        while (!b.byte18 && steps++ < 20) Step();
        ASSERT_EQ(b.byte18, 1) << int(c.value);
        // Checked before the conversion to unsigned, which would turn -1 into a huge index.
        ASSERT_GE(specNum, 0);
        const SpriteVT& splash = SPEC[uint32_t(specNum)];
        EXPECT_EQ(splash.base.action, c.sinks ? action::splash : action::hay);
        EXPECT_EQ(splash.lookup == swampTABLE, c.tinted) << int(c.value);
        if (c.sinks) {
            EXPECT_EQ(b.base.rect.bottom, 255) << "lifted out of the water";
            // The surface is at 256. The bird's bottom edge is set one pixel above it, while the
            // clip ends 4 pixels below, so what sinks past 260 is not drawn.
            EXPECT_EQ(b.clipRect.bottom, 256 + 4);
        }
        for (steps = 0; b.base.action == action::bbirddead && steps < 60; steps++) Step();
        EXPECT_EQ(b.base.action, kBigBirdWaiting) << "below the view: waiting again";
        EXPECT_GT(b.base.rect.top, mainLEVEL.viewRect.bottom);
    }
}

}  // namespace
