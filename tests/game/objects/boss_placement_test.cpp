// The bosses and vultures a room's stamps place: the two boss sheets, the
// dragon beside its cell, the big bird's timers over restarts, the
// vultures' tiers and dive draws.
#include "game/bosses/boss_placement.h"

#include <gtest/gtest.h>

#include "game/bosses/boss_pixmap.h"
#include "game/enemies/pests/vultures.h"
#include "game/objects/furnishing_fixture.h"

namespace {

TEST_F(Furnishing, OnlyTwoSheetBossesGetTheirSheets) {
    SheetsHold("Dragon");
    Stamp(20, 10, 1289);
    Stamp(10, 10, 1290);
    Stamp(5, 10, 1289);  // met last: no sheet left
    PlaceObjects();
    EXPECT_EQ(OnCount(BOSS), 2);
    EXPECT_EQ(BossPixmap("Enemies/Dragon", nullptr), nullptr) << "both sheets lent";
}

TEST_F(Furnishing, ADragonLiesBesideItsCellFacingIt) {
    SheetsHold("Dragon");
    const Rect cell = mainLEVEL.GetPieceRect(Cell(10, 10));
    PlaceDragon(cell, 1290);
    const Boss& left = BOSS[2];
    EXPECT_EQ(left.facing, -1);
    EXPECT_EQ(left.base.flipH, 1);
    EXPECT_EQ(left.base.rect, (Rect{int16_t(352 - 16 - 8), 352, int16_t(352 - 8), 368}));
    EXPECT_EQ(left.speedH, -12);
    EXPECT_EQ(left.rect2.top, 320 - 64);
    PlaceDragon(cell, 1289);
    const Boss& right = BOSS[1];
    EXPECT_EQ(right.base.rect.right, 320);
    EXPECT_EQ(right.base.flipH, 0);
}

TEST_F(Furnishing, TheBigBirdsTimersSurviveARestart) {
    heroFILE.skill = 2;
    levelEXTRA.bigBirdTimersSet = 0;
    PlaceBigBird(mainLEVEL.GetPieceRect(Cell(25, 3)));
    EXPECT_EQ(BOSS[2].facing, -1) << "right of the middle";
    EXPECT_EQ(levelEXTRA.bigBirdDelay, 375);
    EXPECT_EQ(levelEXTRA.bigBirdCountdown, 375 + 75);

    levelEXTRA.bigBirdCountdown = 100;  // part-way when the hero died
    EmptyPools();
    PlaceBigBird(mainLEVEL.GetPieceRect(Cell(2, 3)));
    EXPECT_EQ(levelEXTRA.bigBirdCountdown, 100);
    EXPECT_EQ(BOSS[2].facing, 1);
    levelEXTRA.bigBirdCountdown = 20;  // about to arrive: re-armed
    PlaceBigBird(mainLEVEL.GetPieceRect(Cell(2, 3)));
    EXPECT_EQ(levelEXTRA.bigBirdCountdown, 375);
}

TEST_F(Furnishing, VultureTiersAndTheirDiveDraws) {
    Stamp(4, 2, 263);
    Stamp(8, 2, 520);
    Stamp(12, 2, 775);
    heroFILE.skill = 2;
    PlaceObjects();
    EXPECT_EQ(vultCount, 2) << "Intermediate: 263 and 520, not 775";
    EXPECT_EQ(PEST[35].facing, -1) << "520, met first, faces left";
    EXPECT_EQ(PEST[34].speedH, 40);

    // Novice: one draw of three, then one of a hundred; a maze adds a
    // third draw and holds the vulture still at its home.
    const Rect cell = mainLEVEL.GetPieceRect(Cell(4, 6));
    heroFILE.skill = 0;
    EmptyPools();
    randomSEED = 99;
    PlaceVulture(cell, Cell(4, 6), 264);
    const uint32_t twoDraws = randomSEED;
    randomSEED = 99;
    (void)RandomOf(3);
    (void)RandomOf(100);
    EXPECT_EQ(twoDraws, randomSEED);
    inMAZE = 1;
    EmptyPools();
    PlaceVulture(cell, Cell(4, 6), 264);
    const SpriteVT& flapping = PEST[35];
    EXPECT_EQ(flapping.base.action, action::vultflap);
    EXPECT_EQ(flapping.speedH, 0);
    EXPECT_EQ(flapping.base.flipH, 0);
    EXPECT_EQ(flapping.posH, 144);

    helpSYST.active = 1;
    helpSYST.stage = 18;
    EmptyPools();
    PlaceVulture(cell, Cell(4, 6), 264);
    EXPECT_EQ(OnCount(PEST), 0) << "late in training";
}

}  // namespace
