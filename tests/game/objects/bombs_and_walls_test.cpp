// The hero's bombs from the fuse to the blast, blastable walls, crushed
// platforms and thrown rocks.
#include <gtest/gtest.h>

#include <vector>

#include "game/core/level_extra.h"
#include "game/hero/hero_roles.h"
#include "game/herofile/hero_file.h"
#include "game/objects/blast_wall.h"
#include "game/objects/bomb_blast.h"
#include "game/objects/bomb_laying.h"
#include "game/objects/bombs.h"
#include "game/objects/effect_roles.h"
#include "game/objects/platform_crush.h"
#include "game/objects/rock_throw.h"
#include "game/core/effect_spawning.h"
#include "game/objects/effects_in_play.h"
#include "game/screens/help_system.h"

namespace {

// Sets up wall pieces, sprites and hero fields by hand, calls a game routine directly and reads
// the outcome back from the globals it changes: the level's layers, the sprite pools, HERO and
// heroFILE. Bombs and rocks start from the hero's state (bombSlot, facing, aimV, attached), while
// walls and platforms are handed to their routines. As this state is global, the fixture prepares
// a known hero and clear wall marks before a test, and tests with several cases put back what the
// previous case used up.
class BombsAndWalls : public EffectsInPlay {
protected:
    void SetUp() override {
        EffectsInPlay::SetUp();
        StandHero(Rect{300, 500, 364, 532});
        HERO.health = 100;
        heroFILE.heroInfo.elixirs = 0;
        heroFILE.heroInfo.rocks = 5;
        levelEXTRA.wallBits.Resize(uint32_t(mainLEVEL.numCells), 0);
        for (uint32_t i = 0; i < levelEXTRA.wallBits.Size(); i++) levelEXTRA.wallBits[i] = 0;
    }
    void TearDown() override {
        HERO.Reset();
        HERO.base.on = 0;
        EffectsInPlay::TearDown();
    }
    static int32_t Cell(int16_t column, int16_t row) { return int32_t(row) * mainLEVEL.sizeX + column; }
    static uint16_t Wall(int16_t column, int16_t row) { return mainLEVEL.GetPiece(4, Cell(column, row)); }
    static int32_t Live(int16_t action) {
        int32_t n = 0;
        for (uint32_t i = 0; i < SPEC.Size(); i++) n += SPEC[i].base.on && SPEC[i].base.action == action;
        return n;
    }
    static void ClearSpec() {
        for (uint32_t i = 0; i < SPEC.Size(); i++) SPEC[i].base.on = 0;
    }
};

TEST_F(BombsAndWalls, TheBlastableWallsBreakByTheirHeightAndThrowBricksToMatch) {
    struct Case {
        uint16_t piece, above;
        uint16_t after[2][2];  // [row above, row][this column, the next]
        int32_t bricks;
    };
    // The pieces 1152, 1153, 1408 and 1409 open to the piece 261 higher (1408 becomes 1669), while
    // 896 and 897 leave an empty cell. A broken row throws 8 bricks, and the row above breaks
    // along only when its piece matches: 1409 under 1153 gives 16 bricks, but under 1152 the upper
    // piece stays and 8 fly.
    const Case cases[] = {
        {1409, 1153, {{1414, 0}, {1670, 0}}, 16},
        {1409, 1152, {{1152, 77}, {1670, 0}}, 8},
        {1408, 1152, {{1413, 77}, {1669, 77}}, 16},
        {1408, 0, {{0, 77}, {1669, 77}}, 8},
        {897, 897, {{0, 77}, {0, 77}}, 16},
        {896, 1152, {{1152, 77}, {0, 77}}, 8},
        {5, 0, {{0, 77}, {5, 77}}, 16},  // not a wall: only the debris
    };
    for (const Case& c : cases) {
        ClearSpec();
        mainLEVEL.SetPiece(4, Cell(6, 4), c.above);
        mainLEVEL.SetPiece(4, Cell(6, 5), c.piece);
        // The 77s mark the neighbouring column: they turn to 0 beside a broken 1409 or 1153 and
        // must survive beside the other pieces.
        mainLEVEL.SetPiece(4, Cell(7, 4), 77);
        mainLEVEL.SetPiece(4, Cell(7, 5), 77);
        BlastWall(Cell(6, 5));
        EXPECT_EQ(Wall(6, 4), c.after[0][0]) << c.piece << " under " << c.above;
        EXPECT_EQ(Wall(7, 4), c.after[0][1]) << c.piece << " under " << c.above;
        EXPECT_EQ(Wall(6, 5), c.after[1][0]) << c.piece << " under " << c.above;
        EXPECT_EQ(Wall(7, 5), c.after[1][1]) << c.piece << " under " << c.above;
        EXPECT_EQ(Live(action::brick), c.bricks) << c.piece << " under " << c.above;
    }
}

TEST_F(BombsAndWalls, ABlastMarksTheWallStampAboveAndOpensItsSecretButBoardsStopAtThemselves) {
    // The stamp sits two rows above the blasted cell, so the blast has to look upwards for it; the
    // two 900s in layer 5 are the secret it uncovers.
    mainLEVEL.SetPiece(8, Cell(10, 3), 531);
    mainLEVEL.SetPiece(5, Cell(10, 3), 900);
    mainLEVEL.SetPiece(5, Cell(11, 3), 900);
    mainLEVEL.SetPiece(4, Cell(10, 5), 8237);
    BlastWall(Cell(10, 5));
    EXPECT_EQ(Wall(10, 5), 0);
    EXPECT_EQ(Live(action::wood), 8);
    EXPECT_EQ(Live(action::brick), 0);
    EXPECT_EQ(levelEXTRA.wallBits[uint32_t(Cell(10, 3))], 0);
    EXPECT_EQ(mainLEVEL.GetPiece(5, Cell(10, 3)), 900);
    // The boards left the cell empty, so the second blast needs a new wall piece. The mark goes
    // under the stamp's cell (10, 3), not the blasted one, and the secret clears in the column to
    // the right as well.
    mainLEVEL.SetPiece(4, Cell(10, 5), 1409);
    BlastWall(Cell(10, 5));
    EXPECT_EQ(levelEXTRA.wallBits[uint32_t(Cell(10, 3))], 1);
    EXPECT_EQ(mainLEVEL.GetPiece(5, Cell(10, 3)), 0);
    EXPECT_EQ(mainLEVEL.GetPiece(5, Cell(11, 3)), 0);
}

// The training's bomb lesson moves on once the wall is blasted; the next
// lesson neither aims nor draws the weapon.
TEST_F(BombsAndWalls, ABlastedWallEndsTheBombLessonAndTakesAimAndTheWeaponAway) {
    // All controls start on, so that those found off afterwards were taken away by the blast.
    helpSYST.EnableAll();
    helpSYST.active = 1;
    helpSYST.stage = 21;
    trainMARK.color.alpha = 32;
    mainLEVEL.SetPiece(4, Cell(6, 5), 1408);
    BlastWall(Cell(6, 5));
    EXPECT_EQ(helpSYST.stage, 22);
    EXPECT_EQ(helpSYST.stageDelay, 15);
    EXPECT_EQ(trainMARK.color.alpha, 31);
    EXPECT_EQ(helpSYST.controls.canAim, 0);
    EXPECT_EQ(helpSYST.controls.canDrawWeapon, 0);
    EXPECT_EQ(helpSYST.controls.canBomb, 1) << "the others stay";
    EXPECT_EQ(helpSYST.controls.canRun, 1);
    helpSYST.EndTraining();
}

TEST_F(BombsAndWalls, ALaidBombBurnsFourStepsAFrameAndBlowsUpAfterTwentyFourThenBlastsZeroOneTwoOneZero) {
    HERO.bombSlot = 2;
    HERO.facing = 1;
    PlaceBomb();
    SpriteVT& bomb = BOMB[2];
    ASSERT_TRUE(bomb.base.on);
    EXPECT_EQ(bomb.base.action, action::bomb);
    EXPECT_EQ(bomb.base.rect, (Rect{348, 523, 364, 539}));  // centred on (516, 356), 15 ahead
    std::vector<int8_t> frames;
    int steps = 0;
    for (; bomb.base.action == action::bomb && steps < 40; steps++) {
        AnimateBombs();
        frames.push_back(bomb.base.step);
    }
    EXPECT_EQ(steps, 24);
    EXPECT_EQ(bomb.base.action, action::bombexpl);
    // The bomb already shows blast frame 0 when its action changes, so that frame is noted before
    // the loop. Four calls then give 1, 2, 1, 0 and the fifth switches the bomb off.
    std::vector<int8_t> blast{bomb.base.step};
    for (int i = 0; i < 5 && bomb.base.on; i++) {
        AnimateBombs();
        if (bomb.base.on) blast.push_back(bomb.base.step);
    }
    EXPECT_EQ(blast, (std::vector<int8_t>{0, 1, 2, 1, 0}));
    EXPECT_FALSE(bomb.base.on);
    // With no slot reserved nothing is laid.
    HERO.bombSlot = -1;
    PlaceBomb();
    HERO.bombSlot = 4;
    PlaceBomb();
    for (uint32_t i = 0; i < BOMB.Size(); i++) EXPECT_FALSE(BOMB[i].base.on);
}

TEST_F(BombsAndWalls, ABlastKillsTheHeroOnlyWhenItOverlapsHim) {
    struct Case {
        int16_t left;  // the bomb's left edge; the hero spans 500 to 532
        bool dies;
        int16_t throwH;
    };
    // Edges that merely touch do not count: at 532 the blast begins where the hero ends, at 531
    // and 485 (right edge 501) they share one pixel column, and at 484 its right edge is 500. The
    // throw points away from the bomb, so it is negative for one on his right.
    for (const Case c : {Case{532, false, 0}, Case{531, true, -20}, Case{485, true, 20}, Case{484, false, 0}}) {
        hero::Alive(HERO) = 1;
        HERO.health = 100;
        HERO.speedH = 0;
        HERO.base.action = action::duck;
        SpriteVT& bomb = BOMB[0];
        bomb.Reset();
        StartAction(bomb, action::bomb);
        // The blast frame (16 x 16) stands on the bomb's bottom centre.
        bomb.base.rect = Rect{340, int16_t(c.left), 356, int16_t(c.left + 16)};
        ExplodeBomb(&bomb, 4, nullptr);
        EXPECT_EQ(HERO.byteP == 0, c.dies) << c.left;
        EXPECT_EQ(HERO.speedH, c.throwH) << c.left;
    }
}

TEST_F(BombsAndWalls, ACrushedPlatformScattersThreeOrFourPieces) {
    SpriteVT& platform = LIFT[0];
    platform.base.rect = Rect{200, 100, 216, 147};  // 47 wide, centre 123
    DoPlatformCrush(&platform);
    std::vector<int16_t> centres;
    // Pieces fill EXTRA from entry 31 downwards, so walking down to the first entry that is off
    // collects them in the order they were made.
    for (int i = 31; i >= 0 && EXTRA[uint32_t(i)].base.on; i--) {
        const SpriteVT& piece = EXTRA[uint32_t(i)];
        EXPECT_EQ(piece.base.action, action::platcrush);
        EXPECT_GE(piece.speedV, 1);
        EXPECT_LE(piece.speedV, 3);
        centres.push_back(int16_t(piece.base.rect.left + 8));
    }
    EXPECT_EQ(centres, (std::vector<int16_t>{113, 125, 137}));
    // One pixel more in width gives a fourth piece. The first crush took entries 31 to 29, so this
    // one takes 28 to 25 and leaves 24 off.
    platform.base.rect = Rect{200, 100, 216, 148};
    DoPlatformCrush(&platform);
    EXPECT_TRUE(EXTRA[25].base.on);
    EXPECT_FALSE(EXTRA[24].base.on);
}

TEST_F(BombsAndWalls, ARockLeavesAtTheAimAndAStoneballCostsAnElixirOrHealth) {
    struct Case {
        int16_t aim;
        int16_t flipH;
        int32_t angle;
    };
    SpriteVT& rock = ROCK[0];
    // The angle is 270 plus a third of the aim, or minus it when flipped, kept within 0 to 359:
    // aim -30 gives 260 or 280, and 539 gives 270 + 179 = 449, which wraps to 89.
    for (const Case c : {Case{0, 0, 270}, Case{0, 1, 270}, Case{270, 0, 0}, Case{270, 1, 180}, Case{-30, 0, 260},
                         Case{-30, 1, 280}, Case{539, 0, 89}}) {
        rock.Reset();
        effect::Held(rock) = 1;
        HERO.attached = &rock;
        HERO.aimV = c.aim;
        HERO.base.flipH = c.flipH;
        ThrowRock();
        EXPECT_EQ(rock.longK, c.angle) << c.aim << " " << c.flipH;
        EXPECT_EQ(rock.byteU, 0);
        EXPECT_EQ(HERO.attached, nullptr);
    }
    // Seven throws were made against the five rocks from SetUp: the count stops at 0.
    EXPECT_EQ(heroFILE.heroInfo.rocks, 0);
    struct Cost {
        uint8_t elixirs;
        int8_t health;
        uint8_t elixirsAfter;
        int8_t healthAfter;
        bool alive;
    };
    // An elixir pays first and leaves health alone. Without one the throw costs 30 health, so 31
    // leaves him alive with 1 while exactly 30 kills him.
    for (const Cost c : {Cost{1, 50, 0, 50, true}, Cost{0, 31, 0, 1, true}, Cost{0, 30, 0, 0, false}}) {
        rock.Reset();
        rock.base.action = action::stoneball;
        HERO.attached = &rock;
        hero::Alive(HERO) = 1;
        HERO.health = c.health;
        heroFILE.heroInfo.elixirs = c.elixirs;
        ThrowRock();
        EXPECT_EQ(heroFILE.heroInfo.elixirs, c.elixirsAfter);
        EXPECT_EQ(HERO.health, c.healthAfter);
        EXPECT_EQ(HERO.byteP != 0, c.alive);
    }
}

}  // namespace
