// The power ring's turn and absorption, the orbs, the poured water on a
// dragon, the moths round their light and the slaves' heads.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "game/bosses/boss.h"
#include "game/core/game_records.h"
#include "game/core/level_extra.h"
#include "game/core/lookup_tables.h"
#include "game/hero/hero_roles.h"
#include "game/herofile/hero_file.h"
#include "game/levels/mask_pixels.h"
#include "game/objects/effect_roles.h"
#include "game/objects/moths.h"
#include "game/objects/slaves.h"
#include "game/objects/spells.h"
#include "game/core/effect_spawning.h"
#include "game/objects/effects_in_play.h"

namespace {

class SpellsMothsSlaves : public EffectsInPlay {
protected:
    void SetUp() override {
        EffectsInPlay::SetUp();
        StandHero(Rect{300, 500, 364, 532});
        SPELL.Reset();
        SPELL.base.on = 0;
        for (uint32_t i = 0; i < BOSS.Size(); i++) BOSS[i].Reset(), BOSS[i].base.on = 0;
        for (uint32_t i = 0; i < FLY.Size(); i++) FLY[i].Reset(), FLY[i].base.on = 0;
        for (uint32_t i = 0; i < GENER.Size(); i++) GENER[i].Reset();
        SLAVES = SlaveHeads{};
        heroFILE.skill = 0;
    }
    void TearDown() override {
        SPELL.base.on = 0;
        for (uint32_t i = 0; i < BOSS.Size(); i++) BOSS[i].base.on = 0;
        for (uint32_t i = 0; i < FLY.Size(); i++) FLY[i].base.on = 0;
        for (uint32_t i = 0; i < GENER.Size(); i++) GENER[i].Reset();
        SLAVES = SlaveHeads{};
        HERO.Reset();
        EffectsInPlay::TearDown();
    }
    // A poured column of frame 3 at the rectangle, lingering six steps once
    // it has stopped.
    static SpriteVT& Column(const Rect& r, uint8_t growing, int16_t floorBlind = 0) {
        SpriteVT& water = SPEC[31];
        water.Reset();
        StartAction(water, action::pourwater, 3);
        water.base.rect = r;
        water.Activate();
        effect::Growing(water) = growing;
        effect::Timer3(water) = floorBlind;
        effect::LingerCount(water) = 6;
        return water;
    }
    // A ring of 16 x 16 with its top at `top`, going out or back.
    static void Ring(uint16_t* lookup, int16_t top, int8_t dir, int32_t speedV) {
        SPELL.Reset();
        StartAction(SPELL, action::fbring);
        SPELL.base.rect = Rect{top, 508, int16_t(top + 16), 524};
        SPELL.Activate();
        SPELL.lookup = lookup;
        SPELL.dirV = dir;
        SPELL.speedV = speedV;
    }
};

TEST_F(SpellsMothsSlaves, RingsTurnBackBeyondTheHeroAndAreAbsorbedOnlyPastFourPixels) {
    // The rings tell their kinds by their tables: three of their own here.
    static uint16_t tables[3][1];
    uint16_t* const saved[3] = {fireTABLE, shieldTABLE, purpleTABLE};
    fireTABLE = tables[0], shieldTABLE = tables[1], purpleTABLE = tables[2];
    struct Case {
        uint16_t* lookup;
        int16_t top;  // before its move
        int8_t dir;
        int32_t speedV;
        int8_t dirAfter;
        bool on;
    };
    // The hero spans 300 to 364.
    const Case cases[] = {
        {fireTABLE, 343, 1, 5, 1, true},     // bottom reaches 364: not below yet
        {fireTABLE, 344, 1, 5, -1, true},    // bottom 365: turns back
        {fireTABLE, 290, 1, 5, 1, true},     // a fire ring above his top goes on
        {shieldTABLE, 306, 1, -5, 1, true},  // top 301
        {shieldTABLE, 304, 1, -5, -1, true}, // top 299: turns back
        {fireTABLE, 301, -1, -5, -1, true},  // top 296: exactly 4 above
        {fireTABLE, 300, -1, -5, -1, false}, // top 295: absorbed
        {purpleTABLE, 347, -1, 5, -1, true}, // bottom 368: exactly 4 below
        {purpleTABLE, 348, -1, 5, -1, false},
    };
    for (const Case& c : cases) {
        Ring(c.lookup, c.top, c.dir, c.speedV);
        HERO.base.action = action::stand;
        hero::ActionMode(HERO) = 1;  // reaching for a key hook
        MoveSpells();
        EXPECT_EQ(SPELL.dirV, c.dirAfter) << c.top;
        EXPECT_EQ(SPELL.base.on != 0, c.on) << c.top;
        if (!c.on) {
            EXPECT_EQ(HERO.base.action, action::shake);
            EXPECT_EQ(HERO.shakeRounds, c.lookup == purpleTABLE ? 3 : 30);
            EXPECT_EQ(HERO.shortD, 22);
            EXPECT_EQ(hero::ActionMode(HERO), 0) << "the shake is his whole control state";
        }
    }
    fireTABLE = saved[0], shieldTABLE = saved[1], purpleTABLE = saved[2];
}

TEST_F(SpellsMothsSlaves, AFireballOrbPastTheHerosCentreSnapsToItAndAStoneballIsCaughtOnlyFromHisRight) {
    SPELL.Reset();
    StartAction(SPELL, action::fireball);
    SPELL.base.rect = Rect{200, 480, 216, 496};  // above the hero, left of his centre 516
    SPELL.Activate();
    effect::Kind(SPELL) = 1;
    SPELL.speedH = -4;
    MoveSpells();
    EXPECT_EQ(SPELL.base.rect, (Rect{200, 508, 216, 524}));
    EXPECT_EQ(SPELL.speedH, 0);
    for (int16_t left : {496, 520}) {
        SPELL.Reset();
        StartAction(SPELL, action::stoneball);
        SPELL.base.rect = Rect{330, left, 346, int16_t(left + 16)};
        SPELL.Activate();
        MoveSpells();
        // Caught, the stoneball turns into the ring; else it keeps falling.
        EXPECT_EQ(SPELL.base.action, left > 508 ? action::fbring : action::stoneball) << left;
    }
}

TEST_F(SpellsMothsSlaves, WaterDousingASleepingDragonAgainOnlyResetsItsSleep) {
    for (int s = 0; s < 2; s++) frameLIST[action::dragsleep][s].setFrame(0, 0, 80, 64);
    Boss& dragon = BOSS[2];
    StartAction(dragon, action::dragon);
    dragon.base.rect = Rect{300, 400, 364, 480};
    dragon.Activate();
    dragon.facing = 1;
    auto pour = [] {
        SpriteVT& water = Column(Rect{200, 432, 320, 448}, 1);  // bottom - 32 lies in the dragon once grown
        AnimateSpells();
        return water.byteT;
    };
    EXPECT_EQ(pour(), 0);
    EXPECT_EQ(dragon.base.action, action::dragsleep);
    EXPECT_EQ(dragon.shortD, 150);
    EXPECT_EQ(dragon.byteO, 1);
    dragon.shortD = 3;
    dragon.base.step = 1;
    heroFILE.skill = 3;
    EXPECT_EQ(pour(), 0);
    EXPECT_EQ(dragon.base.action, action::dragsleep);
    EXPECT_EQ(dragon.base.step, 1);
    EXPECT_EQ(dragon.shortD, 124);
}

// A column that has landed lingers its six steps and ends, and the bucket's
// falling water with it, so that the bucket can right itself.
TEST_F(SpellsMothsSlaves, ThePouredColumnEndsAfterItsLingerAndTakesTheBucketsWaterWithIt) {
    WATER.Reset();
    StartAction(WATER, action::bulkwater, 4);
    WATER.Activate();
    SpriteVT& water = Column(Rect{200, 432, 320, 448}, 0);  // landed
    for (int step = 1; step <= 5; step++) {
        AnimateSpells();
        ASSERT_TRUE(water.base.on) << step;
        ASSERT_TRUE(WATER.base.on) << step;
    }
    AnimateSpells();
    EXPECT_FALSE(water.base.on);
    EXPECT_FALSE(WATER.base.on);
}

// The growing column's bottom goes from 320 to 336 in a step, and its two
// floor probes look at rows 327 and 335: a floor thinner than their spacing
// between or above them stops it on the floor's top row; a floor the probes
// find, a floor not reached yet and a floor crossed while the column is
// still floor-blind are as the probes alone have them.
TEST_F(SpellsMothsSlaves, TheGrowingColumnStopsOnAFloorThinnerThanItsStep) {
    struct Case {
        int16_t floorTop, floorBottom;  // the floor's rows in the cell from 320
        int16_t floorBlind;
        int16_t bottom;
        uint8_t growing;
    };
    const Case cases[] = {
        {8, 12, 0, 329, 0},   // between the probes
        {0, 4, 0, 321, 0},    // above them
        {0, 8, 0, 336, 0},    // found at 327: the bottom stays
        {16, 20, 0, 336, 1},  // below the bottom: not reached yet
        {8, 12, 1, 336, 1},   // passed while floor-blind
    };
    for (const Case& c : cases) {
        Paint(13, 10, 3, kFloorMask, c.floorTop, c.floorBottom);
        SpriteVT& water = Column(Rect{200, 432, 320, 448}, 1, c.floorBlind);
        AnimateSpells();
        EXPECT_EQ(water.base.rect.bottom, c.bottom) << c.floorTop << " to " << c.floorBottom;
        EXPECT_EQ(water.byteT, c.growing) << c.floorTop << " to " << c.floorBottom;
    }
}

// With no floor left below it, the column stops at the level's bottom edge
// and ends after its linger, rather than grow on below the level.
TEST_F(SpellsMothsSlaves, AColumnPastEveryFloorStopsAtTheLevelsBottomEdgeAndEnds) {
    const int16_t edge = mainLEVEL.levelRect.bottom;
    SpriteVT& water = Column(Rect{200, 432, int16_t(edge - 8), 448}, 1);
    AnimateSpells();
    EXPECT_EQ(water.byteT, 0) << "stopped";
    EXPECT_EQ(water.base.rect.bottom, edge);
    for (int step = 1; step <= 5; step++) AnimateSpells();
    EXPECT_TRUE(water.base.on) << "lingering";
    AnimateSpells();
    EXPECT_FALSE(water.base.on);
}

TEST_F(SpellsMothsSlaves, MothPairsStartOutOfStepAndNeverFlyFasterThanFourPixels) {
    const int32_t cell = 5 * mainLEVEL.sizeX + 9;
    mainLEVEL.SetPiece(8, cell, 1038);
    ActivateMoths(cell, 1038, 300, 200);
    const Generator& g = GENER[15];
    ASSERT_TRUE(g.active);
    EXPECT_EQ(g.kind, action::moth);
    const SpriteVT& first = FLY[15];
    const SpriteVT& second = FLY[14];
    ASSERT_TRUE(first.base.on && second.base.on);
    EXPECT_EQ(first.base.step, 1);
    EXPECT_EQ(first.level, 40);
    EXPECT_EQ(second.base.step, 0);
    EXPECT_EQ(second.level, 32);
    EXPECT_EQ(first.generator, 15);
    EXPECT_EQ(mainLEVEL.GetPiece(8, cell), 0);
    EXPECT_EQ(g.genLong4, 1038);
    // Far from its light a moth speeds up by half a pixel a step to 4.
    SpriteVT& moth = FLY[15];
    CentreOnFrame(moth, 20, 500);
    moth.posH = 20 * 256, moth.posV = 500 * 256;
    moth.speedH = moth.speedV = 0;
    for (int i = 0; i < 12; i++) {
        const int32_t before = moth.speedH;
        MoveMoth(moth);
        EXPECT_EQ(moth.speedH, std::min(before + 128, 1024));
        EXPECT_EQ(moth.speedV, std::max(-128 * (i + 1), -1024));
        EXPECT_GE(moth.level, 32);
        EXPECT_LE(moth.level, 48);
    }
}

TEST_F(SpellsMothsSlaves, TheHeadsFollowTheHeroAndWarnOnlyAtTheTrappedKeyhole) {
    ActivateSlaves(Rect{288, 288, 320, 320});  // heads centred at 312, 352, 392
    HERO.base.rect = Rect{250, 300, 314, 332};
    auto look = [](int16_t centre) {
        HERO.realRect = Rect{250, int16_t(centre - 16), 314, int16_t(centre + 16)};
        MoveSlaves();
        return SLAVES.step;
    };
    EXPECT_EQ(look(300), 2);  // starts watching looking left
    static constexpr int16_t kLooks[][2] = {{311, 2}, {312, 3}, {352, 3}, {392, 3}, {393, 4}};
    for (const auto& [centre, frame] : kLooks) EXPECT_EQ(look(centre), frame) << centre;
    // A flinch holds for its delay even with no slaves about.
    SLAVES.shown = 0;
    SLAVES.slaveDelay = 2;
    MoveSlaves();
    EXPECT_EQ(SLAVES.slaveDelay, 1);
    SLAVES.shown = 1;
    SLAVES.slaveDelay = 0;
    // The left keyhole (1304) lies under the hero's left point, the right
    // one (1305) under his right point.
    struct Case {
        uint16_t piece;
        uint8_t trapped;
        int16_t action;
        uint8_t shakes;
    };
    const Case cases[] = {
        {1304, 0, action::stand, 1}, {1304, 1, action::stand, 0}, {1305, 1, action::run, 1},
        {1305, 0, action::run, 0},   {1560, 0, action::jump, 0},
    };
    for (const Case& c : cases) {
        mainLEVEL.SetPiece(4, 7 * mainLEVEL.sizeX + 9, c.piece);  // the cell of (300..319, 224..255)
        levelEXTRA.levelFlag2 = c.trapped;
        HERO.base.action = c.action;
        HERO.base.rect = c.piece == 1304 || c.piece == 1560 ? Rect{230, 299, 294, 331} : Rect{230, 281, 294, 313};
        SLAVES.headShake = 0;
        MoveSlaves();
        EXPECT_EQ(SLAVES.headShake, c.shakes) << c.piece << " " << int(c.trapped);
    }
    // Shaking, the heads swing 2, 3, 4, 3, 2.
    SLAVES.headShake = 1;
    SLAVES.step = 3;
    SLAVES.poseStep = -1;
    mainLEVEL.SetPiece(4, 7 * mainLEVEL.sizeX + 9, 1304);
    levelEXTRA.levelFlag2 = 0;
    HERO.base.action = action::stand;
    HERO.base.rect = Rect{230, 299, 294, 331};
    std::vector<uint8_t> swing;
    for (int i = 0; i < 5; i++) MoveSlaves(), swing.push_back(SLAVES.step);
    EXPECT_EQ(swing, (std::vector<uint8_t>{2, 3, 4, 3, 2}));
}

}  // namespace
