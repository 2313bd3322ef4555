// Ceilings over a ducking or crawling hero, and walls beside him: which mask
// pixels count, how he is pushed out and what stops him.
#include <gtest/gtest.h>

#include "game/core/pools.h"
#include "game/hero/floor_tests.h"
#include "game/hero/hero_jumping.h"
#include "game/hero/hero_motion.h"
#include "game/hero/hero_roles.h"
#include "game/hero/hero_walls.h"
#include "hero/hero_on_floor.h"

namespace {

// The hero's rectangle in the fixture: top 276, left 100, bottom 320, right
// 124; cell (3, 8) spans h 96 to 127 and v 256 to 287, cell (3, 9) v 288 to
// 319.
constexpr Rect kStanding{276, 100, 320, 124};

// Adds single mask pixels and direct placing of the hero to the standing hero of the fixture, so
// that a test can put one pixel on or just beside a probe point and see which of the two counts.
class HeroWalls : public HeroOnFloor {
protected:
    // One pixel of the value at level point (h, v), alone in its cell.
    void PaintPixel(int16_t h, int16_t v, int8_t layer, uint8_t value) {
        // Splits a level point into its cell and the pixel within it, as ranges whose end is
        // excluded. Point (126, 260) becomes column 3, row 8, pixel row 4 to 5 and pixel column 30
        // to 31. The division holds for points that aren't negative.
        Paint(int16_t(h / 32), int16_t(v / 32), layer, value, int16_t(v % 32), int16_t(v % 32 + 1), int16_t(h % 32),
              int16_t(h % 32 + 1));
    }
    void ClearCell(int16_t column, int16_t row, int8_t layer) { Paint(column, row, layer, 0); }

    // Writes the fields directly, without the entry code of an action, and restores the health and
    // action count that an earlier bump changed. The previous action and the run's build-up are
    // left as they were.
    void Place(const Rect& r, int16_t action, int8_t facing) {
        HERO.base.rect = r;
        HERO.base.action = action;
        HERO.facing = facing;
        HERO.health = 100;
        HERO.speedH = HERO.speedV = 0;
        hero::ActionCount(HERO) = 0;
    }
};

// The three columns are 6 behind the centre, the centre itself and 14 ahead of it, counted in the
// direction he faces. Facing right they are h 106, 112 and 126; facing left they are mirrored, so
// h 98 is ahead of him there but 14 behind a crawler facing right.
TEST_F(HeroWalls, TheHeadBumpsAWallAtTheNinePointsOverAnyDuckingOrCrawlingHero) {
    // The centre is h 112; the rows are v 260, 268 and 276.
    struct Case {
        const char* what;
        int16_t action;
        int8_t facing;
        int16_t h, v;
        uint8_t value;
        bool ceiling;  // a wall value above 251 at one of the nine points
    } cases[] = {
        {"16 above the top, ahead", act::duck, 1, 126, 260, 255, true},
        {"17 above the top", act::duck, 1, 126, 259, 255, false},
        {"15 ahead of the centre", act::duck, 1, 127, 276, 255, false},
        {"6 behind the centre", act::duck, 1, 106, 276, 255, true},
        {"7 behind the centre", act::duck, 1, 105, 276, 255, false},
        {"ahead of a crawler facing left", act::crawl, -1, 98, 268, 255, true},
        {"14 behind a crawler facing right", act::crawl, 1, 98, 268, 255, false},
        {"a wall value of 251", act::duck, 1, 112, 276, 251, false},
        {"a wall value of 252", act::duck, 1, 112, 276, 252, true},
        {"over a standing hero", act::stand, 1, 112, 268, 255, true},
        {"over a running hero", act::run, 1, 112, 268, 255, true},
    };
    for (const Case& c : cases) {
        Place(kStanding, c.action, c.facing);
        PaintPixel(c.h, c.v, 3, c.value);
        // HeadRoomClear reports the ceiling whatever he is doing, while CheckHeadBump acts on it
        // only when he ducks or crawls. It is asked first because a bump moves him.
        EXPECT_EQ(HeadRoomClear(HERO), !c.ceiling) << c.what;
        CheckHeadBump();
        if (c.ceiling && (c.action == act::duck || c.action == act::crawl)) {
            EXPECT_EQ(HERO.base.action, act::bumphead) << c.what;
            EXPECT_EQ(HERO.health, 85) << c.what;
            EXPECT_EQ(hero::ActionCount(HERO), 7) << c.what;
            EXPECT_EQ(HERO.base.actionCount, 1) << c.what;
            EXPECT_EQ(HERO.animDir, 1) << c.what;
            EXPECT_EQ(HERO.base.rect.left, 100 + c.facing) << c.what << ": moved a pixel forward";
            EXPECT_EQ(HERO.base.rect.bottom, 320) << c.what;
        } else {
            EXPECT_EQ(HERO.base.action, c.action) << c.what;
            EXPECT_EQ(HERO.health, 100) << c.what;
        }
        // The painted points all lie in cell (3, 8), with h from 98 to 127 and v from 259 to 276,
        // so clearing that one cell readies the next case.
        ClearCell(3, 8, 3);
    }
}

// The layer 4 case fails through its value, 140 against code 252. The layer 8 case fails through
// its layer, since 255 would otherwise be a wall.
TEST_F(HeroWalls, WallPixelsAreTwoHundredFiftyTwoUpOrTheCodeInAnySolidLayer) {
    struct Case {
        int8_t layer;
        uint8_t value, code;
        bool wall;
    } cases[] = {{3, 252, 252, true}, {3, 251, 252, false}, {2, 255, 252, true}, {6, 253, 252, true},
                 {7, 140, 140, true}, {4, 140, 252, false}, {8, 255, 252, false}};
    for (const Case& c : cases) {
        Paint(5, 5, c.layer, c.value);
        EXPECT_EQ(WallPixel2(170, 170, c.code), c.wall) << int(c.layer) << " " << int(c.value) << " " << int(c.code);
        ClearCell(5, 5, c.layer);
    }
}

// The hero's wall (code 252) read from the level's kept wall values answers
// as the five layers read one by one, on every pixel and beyond the edges,
// also right after a cell already read is painted anew.
TEST_F(HeroWalls, TheHerosWallReadsAsItsFiveLayersOnEveryPixel) {
    hero::Alive(HERO) = 0;  // no pounder walls
    // The slow answer to compare with: a wall in one of the five layers is enough, so their order
    // doesn't matter.
    const auto layered = [](int16_t h, int16_t v) {
        const Level::MaskPoint point = mainLEVEL.GetMaskPoint(h, v);
        for (int16_t layer : {3, 4, 6, 7, 2})
            if (mainLEVEL.GetMaskPixel8(point, layer, 0) >= 252) return true;
        return false;
    };
    // Goes four pixels past each edge as well. Mismatches are counted and checked once, because a
    // check per pixel could print over a million failures.
    const auto everyPixelAgrees = [&layered](const char* when) {
        const Rect& level = mainLEVEL.levelRect;
        int mismatches = 0;
        for (int16_t v = int16_t(level.top - 4); v < level.bottom + 4; v++)
            for (int16_t h = int16_t(level.left - 4); h < level.right + 4; h++)
                if (WallPixel2(h, v, 252) != layered(h, v)) mismatches++;
        EXPECT_EQ(mismatches, 0) << when;
    };
    Paint(2, 3, 4, 252, 4, 20, 0, 9);
    Paint(2, 3, 6, 251);
    Paint(7, 1, 2, 255, 10, 11, 3, 30);
    // This and the next cell put walls on the outermost pixels, the left edge and the last corner
    // at (1023, 1023), where a wrong edge test would show.
    Paint(0, 0, 7, 253, 0, 32, 0, 1);
    Paint(31, 31, 3, 254, 31, 32, 31, 32);
    everyPixelAgrees("painted");
    // The first sweep has already read these cells, so a kept value that wasn't renewed would
    // disagree now. One change adds a wall where 251 was none, the other takes a floor cell away.
    Paint(2, 3, 6, 255, 16, 32, 16, 32);
    ClearCell(3, 10, 3);
    everyPixelAgrees("painted anew");
}

// The rectangle runs from h 200 to 240 and v 100 to 150. Four pixels off each side leave h 204 to
// 235 as wall, and v 149 is the last row because the bottom is excluded.
TEST_F(HeroWalls, APounderIsAWallFourPixelsNarrowerEachSideWhileTheHeroIsInPlay) {
    SpriteVT& pounder = TRAP[3];
    pounder.base.on = 1;
    pounder.base.action = act::pounder;
    pounder.base.rect = Rect{100, 200, 150, 240};
    EXPECT_TRUE(WallPixel2(204, 120, 252));
    // WallPixel2 leaves the index of the pounder it hit here and puts it back to -1 on a miss, so
    // it has to be read before the next probe.
    EXPECT_EQ(trapNum, 3);
    EXPECT_TRUE(WallPixel2(235, 149, 252));
    EXPECT_FALSE(WallPixel2(203, 120, 252));
    EXPECT_FALSE(WallPixel2(236, 120, 252));
    EXPECT_FALSE(WallPixel2(220, 150, 252));
    EXPECT_EQ(trapNum, -1);
    hero::Alive(HERO) = 0;
    EXPECT_FALSE(WallPixel2(220, 120, 252)) << "no wall for a hero out of play";
    // The trap pool is global, and a pounder left on would stay a wall in later tests.
    pounder.base.on = 0;
}

// With the top at 276 and the bottom at 320, the rows start at 280 and go down by 8 while above
// 316. A wall pixel at v 313 lies between the last row, 312, and the floor, so no probe meets it.
TEST_F(HeroWalls, RowsFromFourBelowTheTopToAboveFourOverTheFeetAreTested) {
    // Rows 280, 288 ... 312; the right probe is h 121, the left h 102.
    PaintPixel(121, 313, 3, 255);
    Place(kStanding, act::stand, 1);
    EXPECT_FALSE(HeroCheckWalls(1)) << "a wall lower than 8 pixels is left to the floor tests";
    ClearCell(3, 9, 3);

    PaintPixel(121, 312, 3, 255);
    EXPECT_FALSE(HeroCheckWalls(-1)) << "the left side only";
    EXPECT_TRUE(HeroCheckWalls(1));
    // One pixel is enough: it takes the right probe from h 121 to 120, off the painted pixel.
    EXPECT_EQ(HERO.base.rect.right, 123) << "pushed out a pixel";
    EXPECT_EQ(HERO.base.action, act::stand) << "a hero standing still is moved, not stopped";
    ClearCell(3, 9, 3);

    // The push moved him, so he is put back before the left probe is tried at h 102.
    Place(kStanding, act::stand, 1);
    PaintPixel(102, 280, 3, 255);
    EXPECT_TRUE(HeroCheckWalls(-1));
    EXPECT_EQ(HERO.base.rect.left, 101);
}

// A bump needs both a wall 64 high and the full build-up of 3, and costs 15 health. If either is
// lacking he just stands, unhurt.
TEST_F(HeroWalls, ARunnerBumpsATallWallAtFullBuildUpAndStandsOtherwise) {
    struct Case {
        const char* what;
        int16_t wallRows;  // cells of wall above the floor in column 4 (h 128 on)
        // Calls of HeroRunRight: four bring the build-up to its cap of 3, two leave it below.
        int runSteps;
        int16_t action;
        int8_t health;
    } cases[] = {
        {"64 high, build-up 3", 2, 4, act::bumpwall, 85},
        {"32 high, build-up 3", 1, 4, act::stand, 100},
        {"64 high, build-up 2", 2, 2, act::stand, 100},
    };
    for (const Case& c : cases) {
        for (int16_t row = int16_t(10 - c.wallRows); row < 10; row++) Paint(4, row, 3, 255);
        Place(kStanding, act::stand, 1);
        HeroStand();
        for (int i = 0; i < c.runSteps; i++) HeroRunRight(HERO);
        // Placed after the run steps, which move him themselves. With his right side at 132 the
        // probe is at h 129, inside the wall that starts at 128.
        HERO.base.rect = Rect{276, 108, 320, 132};
        EXPECT_TRUE(HeroCheckWalls(1)) << c.what;
        EXPECT_EQ(HERO.base.action, c.action) << c.what;
        EXPECT_EQ(HERO.health, c.health) << c.what;
        EXPECT_EQ(HERO.speedH, 0) << c.what;
        // Clears both rows whatever the height of the wall, and leaves the floor in row 10.
        for (int16_t row = 8; row < 10; row++) ClearCell(4, row, 3);
    }
}

TEST_F(HeroWalls, TheSweepCatchesAWallThatTheStepsWholeMoveWouldPass) {
    // Eight pixels of tall wall at h 128 to 135: a move of 20 from right 124
    // ends with both probes beyond it.
    for (int16_t row : {8, 9}) Paint(4, row, 3, 255, 0, 32, 0, 8);
    // Starting the run sets its own speed and moves him a pixel, so the rectangles and the speed
    // of 20 are written afterwards.
    HeroRunRight(HERO);
    HERO.base.rect = kStanding;
    HERO.oldRect = kStanding;
    HERO.speedH = 20;
    MoveHero();
    // The first stretch of 8 takes his right side from 124 to 132 and the probe to h 129, inside
    // the wall. He is pushed back until the probe is at 127, which puts his right side at 130, and
    // the remaining 12 pixels aren't run.
    EXPECT_EQ(HERO.base.rect.right, 130);
    // The wall is 64 high, but a single run step is too little build-up for a bump.
    EXPECT_EQ(HERO.base.action, act::stand);
    EXPECT_EQ(HERO.speedH, 0);
}

TEST_F(HeroWalls, AJumperIsDroppedOffARopeStopperUnlessARopeIsFurtherIn) {
    for (bool rope : {false, true}) {
        Place(kStanding, act::jump, -1);
        HERO.speedH = -10;
        // On the left probe, in the first row tested.
        PaintPixel(102, 280, 4, 139);
        // Eight pixels further in than the probe, on the same row. With it there the check reports
        // no wall and the jump goes on.
        if (rope) PaintPixel(110, 280, 6, 41);
        EXPECT_EQ(HeroCheckWalls(-1), !rope) << rope;
        EXPECT_EQ(HERO.base.action, rope ? act::jump : act::fall) << rope;
        // The drop starts him 16 pixels lower, 320 to 336.
        EXPECT_EQ(HERO.base.rect.bottom, rope ? 320 : 336) << rope;
        ClearCell(3, 8, 4);
        ClearCell(3, 8, 6);
    }
}

// The pixel lies on the right probe in the second row, where a standing hero would be moved out by
// a pixel. The previous action, ropeclimb, is what turns the push into a fall.
TEST_F(HeroWalls, AWallTouchedJustOffARopeDropsTheHeroInsteadOfPushingHim) {
    Place(kStanding, act::jump, 1);
    // Set after Place, which doesn't touch the previous action.
    HERO.base.prevAction = act::ropeclimb;
    HERO.speedH = 9;
    PaintPixel(121, 288, 3, 255);
    EXPECT_TRUE(HeroCheckWalls(1));
    EXPECT_EQ(HERO.base.action, act::fall);
    EXPECT_EQ(HERO.base.rect.bottom, 336);
}

}  // namespace
