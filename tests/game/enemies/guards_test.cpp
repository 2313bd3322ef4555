// Guards in the marker room (floor top at pixel 384, every frame 16 x 16):
// how a guard is made and faces, where he turns, when he is alerted, aims
// and shoots (with the draws he makes), his fall and getting up; his arrow's
// probed flight, sticking, quivering and bouncing off a barrier; the guard
// door that lets a guard out.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/math/geometry.h"
#include "engine/sprites/layout.h"
#include "engine/sprites/sprite_alignment.h"
#include "game/core/action_numbers.h"
#include "game/core/effect_spawning.h"
#include "game/core/frame_registry.h"
#include "game/core/globals.h"
#include "game/core/pools.h"
#include "game/enemies/enemy_hits.h"
#include "game/enemies/guard_arrows.h"
#include "game/enemies/guard_doors.h"
#include "game/enemies/guard_steps.h"
#include "game/enemies/guards.h"
#include "game/enemies/henchmen/henchman_roles.h"
#include "game/enemies/hit_reactions.h"
#include "game/hero/hero_roles.h"
#include "game/herofile/hero_file.h"
#include "game/objects/marker_room_fixture.h"
#include "support/random_draw_log.h"
#include "support/seed_draws.h"

namespace {

// Drives the guard code with real pools and a flat floor: PutGuard makes a guard, PutHero moves
// the hero, then MoveGuards, AnimateGuards or MoveGuardArrow is called once per game step and the
// results are read back from the globals. Creation reports its slot in guardNum, and a guard's
// arrow and door use the same slot number in ARROW and GDOOR. Slot 7 is given out first and 6
// next, so loops that expect slot 7 switch it off before making another guard. Where chance
// matters, SeedDraws fixes the draws before the step runs and RandomDrawLog records them.
class Guards : public MarkerRoom {
protected:
    static constexpr int16_t kFloorTop = 384;
    static constexpr int16_t kGuardH = 300;

    void SetUp() override {
        MarkerRoom::SetUp();
        InitLayouts(frameLIST, &curFrame);  // the stuck arrow changes action by alignment
        // HERO and these two pools are globals that outlive a test, so an arrow or door left on by
        // one test would take up a slot or move in the next.
        for (auto* pool : {&ARROW, &GDOOR})
            for (uint32_t i = 0; i < pool->Size(); i++) (*pool)[i].Reset(), (*pool)[i].base.on = 0;
        HERO.Reset();
        HERO.base.on = 1;
        hero::Alive(HERO) = 1;
        PutHero(900, 200);  // far above: nobody is alerted
    }
    void TearDown() override {
        HERO.Reset();
        MarkerRoom::TearDown();
    }

    // Takes the hero's centre column and the bottom of his feet, and builds a rect 16 wide and 32
    // high. The centre is thus 16 above the feet. realRect is kept equal, so code reading either
    // one sees the same hero.
    static void PutHero(int16_t h, int16_t feet) {
        HERO.base.rect = Rect{int16_t(feet - 32), int16_t(h - 8), feet, int16_t(h + 8)};
        HERO.realRect = HERO.base.rect;
    }
    // A walking guard standing at (h, floor), facing right, guardNum on him.
    static SpriteVT& PutGuard(int8_t facing = 1, int16_t h = kGuardH) {
        // Feet at 184 put the hero's centre at 168, which is 208 above the guard's 376 and far
        // outside the 63 pixels in which the hero decides the facing. At 300, left of the centre
        // 480, the guard therefore starts facing right.
        PutHero(h, int16_t(kFloorTop - 200));  // his facing is the level's, not the hero's
        EXPECT_TRUE(NewGuard(h, kFloorTop, kNoGuardGenerator, 0));
        SpriteVT& guard = GUARD[uint32_t(guardNum)];
        // Only a guard made facing the other way is turned, so PutGuard(-1) at 300 goes through
        // TurnGuard. The hero is then sent out of reach, and a test that wants an alerted guard
        // has to bring him back itself.
        if (guard.facing != facing) TurnGuard(guard);
        PutHero(900, 200);
        return guard;
    }
};

TEST_F(Guards, ANewGuardSettlesOnTheFloorAndFacesAwayFromAHeroNearHisHeightElseTheLevelsCentre) {
    struct Case {
        int16_t h;
        int16_t heroRise;  // the hero's centre above the guard's
        int16_t heroH;
        int8_t facing;
    };
    // Rows 3 and 4 have the hero 63 above, rows 6 and 7 have him 64 above, which fixes the limit
    // exactly. The row with -63 shows that the distance counts the same below the guard as above
    // him.
    const Case cases[] = {
        {300, 200, 900, 1},   // left of the centre (480), the hero far above: toward the centre
        {700, 200, 100, -1},  // right of the centre
        {700, 63, 900, -1},   // the hero within 63 pixels on his right: away from him
        {300, 63, 100, 1},    // on his left
        {300, -63, 900, -1},  // below him
        {700, 64, 100, -1},   // 64: the level's centre again
        {300, 64, 900, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.h << " with the hero " << c.heroRise << " above");
        GUARD[7].base.on = 0;
        const int16_t guardCentre = kFloorTop - 8;
        // PutHero wants feet, so half the hero's height is added back. For a rise of 63 the feet
        // are 376 - 63 + 16 = 329 and the centre is 313, which is 63 above 376.
        PutHero(c.heroH, int16_t(guardCentre - c.heroRise + 16));
        ASSERT_TRUE(NewGuard(c.h, kFloorTop, kNoGuardGenerator, 0));
        ASSERT_EQ(guardNum, 7);
        SpriteVT& guard = GUARD[7];
        EXPECT_EQ(guard.facing, c.facing);
        EXPECT_EQ(guard.base.flipH, c.facing == -1 ? 1 : 0);
        EXPECT_EQ(henchman::StateD(guard), 1);
        EXPECT_EQ(henchman::StateT(guard), 0);
        EXPECT_EQ(henchman::Alive(guard), 1);
        // The arm is part 0 and is placed relative to the body: 10 pixels toward the facing and 3
        // below the centre. At 300 facing right its centre is (310, 379). Launched arrows take
        // their start from this rect.
        const Rect& arm = guard.parts[0].rect;
        EXPECT_EQ(guard.parts[0].on, 1);
        EXPECT_EQ(CentreH(arm), c.h + 10 * c.facing);
        EXPECT_EQ(CentreV(arm), guardCentre + 3);
        EXPECT_EQ(arm.right - arm.left, 32);
    }
    GUARD[7].base.on = 0;
    ASSERT_TRUE(NewGuard(300, 300, kNoGuardGenerator, 0));
    EXPECT_EQ(GUARD[7].base.rect.bottom, kFloorTop) << "settled from 300 onto the floor";
    GUARD[7].base.on = 0;
    // Column 9 holds pixel 300 and row 12 is the floor row, so removing this one piece leaves
    // nothing under him.
    mainLEVEL.SetPiece(3, Cell(9, 12), 0);
    ASSERT_TRUE(NewGuard(300, 300, kNoGuardGenerator, 0));
    EXPECT_EQ(GUARD[7].base.rect.bottom, mainLEVEL.levelRect.bottom) << "no floor: he stops at the level's bottom";
}

TEST_F(Guards, HeTurnsAtAWallAheadFartherWithHisArmRaisedAtAStepAtADropAndAtThePounder) {
    struct Case {
        const char* what;
        int8_t arm;
        int16_t column, row;
        uint8_t value;
        int16_t top, bottom, left, right;  // in the cell
        bool turns;
    };
    // He stands centred on x 300 (column 9, pixel 12), his bottom at 384.
    const Case cases[] = {
        {"head-high wall 12 ahead, arm lowered", 1, 9, 11, 255, 0, 1, 24, 25, true},
        {"head-high wall 32 ahead, arm lowered", 1, 10, 11, 255, 0, 1, 12, 13, false},
        {"head-high wall 32 ahead, arm raised", 2, 10, 11, 255, 0, 1, 12, 13, true},
        {"a step ahead", 1, 9, 11, 200, 28, 29, 24, 25, true},
        {"a low wall value ahead is air", 1, 9, 11, 139, 28, 29, 24, 25, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GUARD[7].base.on = 0;
        // The marks are one pixel high and wide, so a case answers for a single probe point. A
        // probe moved by one pixel misses its mark and fails the case.
        Paint(c.column, c.row, 3, c.value, c.top, c.bottom, c.left, c.right);
        SpriteVT& guard = PutGuard();
        henchman::StateD(guard) = c.arm;
        const int16_t before = CentreH(guard.base.rect);
        MoveGuards();
        EXPECT_EQ(guard.facing, c.turns ? -1 : 1);
        // A turn uses up the whole step: he stays where he was and walks 3 pixels only when
        // nothing turned him.
        EXPECT_EQ(CentreH(guard.base.rect), c.turns ? before : before + 3);
        mainLEVEL.SetPiece(3, Cell(c.column, c.row), 0);
    }
    {
        SCOPED_TRACE("no floor ahead");
        GUARD[7].base.on = 0;
        SpriteVT& guard = PutGuard();
        // The cell he stands on goes, not just the one in front, and he still turns rather than
        // falls in this step. The floor is painted back for the pounder block below.
        mainLEVEL.SetPiece(3, Cell(9, 12), 0);
        MoveGuards();
        EXPECT_EQ(guard.facing, -1);
        Paint(9, 12, 3, kFloor);
    }
    {
        SCOPED_TRACE("a pounder over him turns him every step");
        GUARD[7].base.on = 0;
        SpriteVT& guard = PutGuard();
        SpriteVT& pounder = TRAP[0];
        StartAction(pounder, action::pounder);
        pounder.base.on = 1;
        pounder.rect2 = Rect{0, 0, 1000, 1000};  // its whole travel over his walk
        std::vector<int> facings;
        // Turning does not take him out of rect2, so the facing alternates. After three steps he
        // faces left. Once the pounder is off, one more step must leave him facing left, where
        // another turn would have made him face right.
        for (int step = 0; step < 3; step++) {
            MoveGuards();
            facings.push_back(guard.facing);
        }
        EXPECT_EQ(facings, (std::vector<int>{-1, 1, -1}));
        pounder.base.on = 0;
        MoveGuards();
        EXPECT_EQ(guard.facing, -1);
    }
}

TEST_F(Guards, LevelWithTheHeroHeRaisesHisCrossbowOverThreeStepsAndWaits30StepsBeforeAFirstShot) {
    SpriteVT& guard = PutGuard();
    // Feet 39 above the floor still count as level with him, while 40 makes him stand down further
    // below. The hero is also ahead of the guard, 200 pixels to the right.
    PutHero(500, int16_t(kFloorTop - 39));
    heroFILE.skill = 1;
    std::vector<int> arm;
    for (int step = 0; step < 4; step++) {
        MoveGuards();
        arm.push_back(henchman::StateD(guard));
    }
    EXPECT_EQ(arm, (std::vector<int>{2, 3, 4, 4}));
    EXPECT_EQ(henchman::StateT(guard), 1);
    // The wait is set to 30 and lowered in the same step, so it reads 29 after the first step and
    // 26 after the fourth.
    EXPECT_EQ(henchman::CountB(guard), 30 - 4) << "set on becoming alerted, counted down since";
    EXPECT_EQ(guard.realRect.right, GetHotRect(&guard.base, 0).right + 8) << "the raised crossbow reaches 8 further";
    PutHero(500, int16_t(kFloorTop - 40));
    MoveGuards();
    EXPECT_EQ(henchman::StateT(guard), 0);
    // The crossbow comes down one position a step, as it went up, so one step after losing the
    // hero it is at 3 and not yet at 1.
    EXPECT_EQ(henchman::StateD(guard), 3);
    PutHero(500, int16_t(kFloorTop - 10));
    // The hero is now only 10 above the floor, well inside the range that alerts a standing one,
    // so the jump action alone keeps StateT at 0.
    HERO.base.action = action::jump;
    MoveGuards();
    EXPECT_EQ(henchman::StateT(guard), 0) << "a jumping hero leaves him as he was";
}

TEST_F(Guards, HisShotOddsAreOneIn50WithHalfHeldBackAtNoviceAndNoneAtTheHeroOnTheSafePiece) {
    struct Case {
        const char* what;
        int8_t skill;
        std::vector<std::pair<uint32_t, uint32_t>> draws;  // after the turn's 1 in 200
        bool safePiece;
        bool shoots;
    };
    // Each row lists the draws in the order they are made. At Novice a winning 0 of 50 is followed
    // by a second draw out of 100: 49 holds the shot back and 50 lets it go. On piece 3084 the
    // draw of 50 is still made and still wins, yet no arrow comes.
    const Case cases[] = {
        {"skill 1, the draw 0", 1, {{50, 0}}, false, true},
        {"skill 1, the draw 1", 1, {{50, 1}}, false, false},
        {"Novice, not held back", 0, {{50, 0}, {100, 50}}, false, true},
        {"Novice, held back", 0, {{50, 0}, {100, 49}}, false, false},
        {"the hero on 3084", 1, {{50, 0}}, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GUARD[7].base.on = 0;
        ARROW[7].base.on = 0;
        SpriteVT& guard = PutGuard();
        heroFILE.skill = c.skill;
        PutHero(500, kFloorTop);
        // The hero at 500 with his feet at 384 stands in column 15, row 11, whose pixels run from
        // 352 to 383. The piece is written in each case, 0 included, so a former 3084 cannot
        // linger.
        mainLEVEL.SetPiece(8, Cell(15, 11), c.safePiece ? 3084 : 0);
        // This sets up a guard who is already alerted, has the crossbow fully raised and has no
        // wait left, which skips the steps tested above and leaves just the draws to decide.
        henchman::StateT(guard) = 1;
        henchman::StateD(guard) = 4;
        henchman::CountB(guard) = 0;
        std::vector<std::pair<uint32_t, uint32_t>> draws{{200, 1}};  // he faces the hero: no turn
        draws.insert(draws.end(), c.draws.begin(), c.draws.end());
        SeedDraws(draws);
        RandomDrawLog log;
        MoveGuards();
        // The count is asserted before the loop indexes the log, and it also catches a draw too
        // many, which would shift the random sequence for what follows.
        ASSERT_EQ(log.size(), draws.size());
        for (size_t i = 0; i < draws.size(); i++) {
            EXPECT_EQ(log.draws()[i].text, "RandomOf( " + std::to_string(draws[i].first) + " )");
            EXPECT_EQ(log.draws()[i].function, "MoveGuards");
        }
        EXPECT_EQ(ARROW[7].base.on, c.shoots ? 1 : 0);
        // The wait for the next shot reads a full 60 after the shooting step, so it is set after
        // that step's countdown, unlike the 30 of the first alert, which loses one at once.
        EXPECT_EQ(henchman::CountB(guard), c.shoots ? 60 : 0);
    }
    mainLEVEL.SetPiece(8, Cell(15, 11), 0);
}

TEST_F(Guards, AnAlertedGuardFacingAwayDrawsOneIn200ToTurnButNeverTurnsAtNovice) {
    for (int8_t skill : {0, 1}) {
        SCOPED_TRACE(int(skill));
        GUARD[7].base.on = 0;
        SpriteVT& guard = PutGuard(-1);
        heroFILE.skill = skill;
        PutHero(500, kFloorTop);
        henchman::StateT(guard) = 1;
        // A wait still running keeps the shot draw out, so the turn draw is the only one in the
        // log for both skills. At Novice that draw is made as well, and its winning 0 is ignored.
        henchman::CountB(guard) = 10;
        SeedDraws({{200, 0}});
        RandomDrawLog log;
        MoveGuards();
        ASSERT_EQ(log.size(), 1u);
        EXPECT_EQ(log.draws()[0].text, "RandomOf( 200 )");
        EXPECT_EQ(guard.facing, skill == 0 ? -1 : 1);
    }
}

TEST_F(Guards, ARockKnocksHimDownForHisSkillTimeThenHeGetsUpAndWalks) {
    SpriteVT& guard = PutGuard();
    heroFILE.skill = 3;  // 5 seconds
    // A copy, because the hit changes the guard and the rect passed in must not move with him.
    Rect at = guard.realRect;
    ASSERT_EQ(HitGuard(nullptr, kRockHit, &at), 1);
    ASSERT_EQ(guard.base.action, action::guardfall);
    std::vector<int> frames;
    int lying = 0, steps = 0;
    // The cap of 200 ends the loop if he never gets up. The action check after it then fails
    // instead of the test hanging.
    while (guard.base.action == action::guardfall && steps++ < 200) {
        AnimateGuards();
        frames.push_back(guard.base.step);
        lying += guard.base.step == 3;
    }
    EXPECT_EQ(guard.base.action, action::guardwalk);
    // Five seconds are 75 steps, that is 15 steps a second. Frame 3 is seen once more than that,
    // since the step that arrives at it counts too.
    EXPECT_EQ(lying, 75 + 1) << "75 steps lying at Advanced";
    EXPECT_EQ(guard.base.rect.bottom, kFloorTop);
    EXPECT_EQ(henchman::StateD(guard), 1);
    EXPECT_EQ(guard.parts[0].on, 1);
}

class Arrows : public Guards {
protected:
    // The guard's arrow flying right from x 300, at his arm's height.
    SpriteVT& Launch() {
        SpriteVT& guard = PutGuard();
        LaunchGuardArrow(guard);
        return ARROW[uint32_t(guardNum)];
    }
    // A 4-pixel-wide wall of the value crossing the arrow's height, its left
    // edge `ahead` pixels in front of the arrow's head.
    void WallAhead(const SpriteVT& arrow, int16_t ahead, uint8_t value = 255) {
        const int16_t x = int16_t(CentreH(arrow.base.rect) + 12 + ahead);
        const int16_t y = int16_t(arrow.base.rect.top + 2);
        Paint(int16_t(x / 32), int16_t(y / 32), 3, value, 0, 32, int16_t(x % 32), int16_t(x % 32 + 4));
    }
};

TEST_F(Arrows, ALaunchedArrowLeavesTheArmAt20PixelsAStep) {
    SpriteVT& arrow = Launch();
    const SpriteVT& guard = GUARD[uint32_t(guardNum)];
    EXPECT_EQ(arrow.base.action, action::arrow);
    EXPECT_EQ(arrow.base.rect.right - arrow.base.rect.left, 24);
    EXPECT_EQ(arrow.base.rect.bottom - arrow.base.rect.top, 4);
    EXPECT_EQ(CentreH(arrow.base.rect), CentreH(guard.parts[0].rect));
    // The arrow's middle lies on the arm's top edge, not on the arm's centre.
    EXPECT_EQ(CentreV(arrow.base.rect), guard.parts[0].rect.top);
    EXPECT_EQ(arrow.speedH, 20);
    EXPECT_EQ(henchman::TimerB(arrow), 10);
    const int16_t left = arrow.base.rect.left;
    const int16_t top = arrow.base.rect.top;
    std::vector<int> drops;
    // The index in drops is one less than the step number, so drops[10] is the 11th step. A new
    // speed moves the arrow from the next step on: steps 12 to 22 drop it 11 pixels in all and
    // step 23 drops it 2, together 13.
    for (int step = 0; step < 23; step++) {
        MoveGuardArrow();
        drops.push_back(arrow.speedV);
    }
    EXPECT_EQ(arrow.base.rect.left, left + 23 * 20);
    EXPECT_EQ(drops[9], 0);
    EXPECT_EQ(drops[10], 1) << "one faster after 11 steps";
    EXPECT_EQ(drops[21], 2);
    EXPECT_EQ(arrow.base.rect.top, top + 12 + 1) << "1 a step from the 12th, 2 from the 23rd";
}

TEST_F(Arrows, ItIsProbedAfter8And16And20PixelsAndSticksInTheFirstWallItsHeadMeets) {
    struct Case {
        int16_t ahead;  // the wall's left edge in front of the head
        bool stops;
    };
    // With the head at 322 the probes are at 330, 338 and 342. A wall 5 ahead covers 327 to 330
    // and is hit by the first, 13 covers 335 to 338 and 17 covers 339 to 342. At 9 it covers 331
    // to 334, between two probes, and at 21 it starts at 343, just past the last.
    const Case cases[] = {{5, true}, {13, true}, {17, true}, {9, false}, {21, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ahead);
        GUARD[7].base.on = 0;
        SpriteVT& arrow = Launch();
        const int16_t head = int16_t(CentreH(arrow.base.rect) + 12);
        WallAhead(arrow, c.ahead);
        MoveGuardArrow();
        if (c.stops) {
            EXPECT_EQ(arrow.base.action, action::arrowstick);
            EXPECT_EQ(arrow.speedH, 0);
            EXPECT_EQ(henchman::TimerB(arrow), 19) << "20, counted once in the step it sticks";
            (void)head;
        } else {
            EXPECT_EQ(arrow.base.action, action::arrow) << "flown over between probes";
        }
    }
}

TEST_F(Arrows, AStuckArrowQuiversFor8StepsRestsFor11AndIsGoneInThe20th) {
    SpriteVT& arrow = Launch();
    WallAhead(arrow, 5);
    MoveGuardArrow();
    ASSERT_EQ(arrow.base.action, action::arrowstick);
    std::vector<int> frames;
    int steps = 0;
    // Sticking has already used one of the 20 counts, so 19 steps still show the arrow and the
    // next one switches it off. That last step is counted in steps but adds no frame, hence 20
    // steps and 19 frames.
    while (arrow.base.on && steps < 40) {
        MoveGuardArrow();
        steps++;
        if (arrow.base.on) frames.push_back(arrow.base.step);
    }
    EXPECT_EQ(steps, 20);
    EXPECT_EQ(frames, (std::vector<int>{1, 2, 1, 2, 1, 2, 1, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
}

TEST_F(Arrows, AnArrowWhoseTailIsStillInAWallDoesNotStick) {
    SpriteVT& arrow = Launch();
    const int16_t x = int16_t(arrow.base.rect.left - 40);
    const int16_t y = int16_t(arrow.base.rect.top + 2);
    // One wall from behind the tail to past the head's first probe.
    for (int16_t column = int16_t(x / 32); column <= (x + 80) / 32; column++) Paint(column, int16_t(y / 32), 3, 138);
    MoveGuardArrow();
    EXPECT_EQ(arrow.base.action, action::arrow);
}

TEST_F(Arrows, ABarrierPieceAheadTurnsTheArrowBack) {
    SpriteVT& arrow = Launch();
    WallAhead(arrow, 5, 252);
    // The head's cell and the one after it both get the piece, so the probes at 330, 338 and 342
    // and the pixels beyond them lie under it. A plain 255 wall at the same distance makes the
    // arrow stick.
    const int16_t headCell = int16_t((CentreH(arrow.base.rect) + 12 + 5) / 32);
    for (int16_t column = headCell; column <= headCell + 1; column++)
        mainLEVEL.SetPiece(4, Cell(column, int16_t((arrow.base.rect.top) / 32)), 541);
    MoveGuardArrow();
    EXPECT_EQ(arrow.base.action, action::arrow);
    // The speed, facing and flip have to change together, or the arrow would fly one way and be
    // drawn the other.
    EXPECT_EQ(arrow.speedH, -20);
    EXPECT_EQ(arrow.facing, -1);
    EXPECT_EQ(arrow.base.flipH, 1);
    EXPECT_EQ(henchman::StateE(arrow), 1) << "turned back";
}

class GuardDoors : public Guards {};

TEST_F(GuardDoors, ADoorRightOfTheCentreSitsRightOfTheSpawnPointOpensAndLetsAGuardOutAt15) {
    const int16_t spawnH = 800, spawnV = kFloorTop - 16;
    ASSERT_TRUE(NewGuardDoor(spawnH, spawnV, 3));
    // The slot is kept because guardNum is a global that has gone to -1 by the end. The guard let
    // out takes this same number in GUARD.
    const int8_t slot = guardNum;
    SpriteVT& door = GDOOR[uint32_t(slot)];
    EXPECT_EQ(door.facing, -1);
    // A frame 32 wide centred on 800 starts at 784, and one width further right is 816.
    EXPECT_EQ(door.base.rect.left, spawnH + 16) << "one door width right of its frame centred there";
    EXPECT_EQ(door.base.rect.bottom, kFloorTop);
    std::vector<int> frames;
    int steps = 0;
    while (door.base.on && steps++ < 40) {
        AnimateGuards();
        frames.push_back(door.base.step);
        // Frame 5 comes up again while the door closes, so the step count picks out the opening
        // pass. The exact frame list below proves that this branch was reached.
        if (door.base.step == 5 && frames.size() == 5) {
            const SpriteVT& guard = GUARD[uint32_t(slot)];
            ASSERT_EQ(guard.base.on, 1);
            EXPECT_EQ(CentreH(guard.base.rect), spawnH + 15);
            EXPECT_EQ(henchman::StateU(guard), 1) << "came out of a door";
            // The guard remembers the spawn point itself, 800, and not the place 15 pixels on
            // where he appeared.
            EXPECT_EQ(henchman::CountK(guard), spawnH);
            EXPECT_EQ(henchman::CountL(guard), spawnV);
            EXPECT_EQ(guard.generator, 3);
        }
    }
    EXPECT_EQ(frames, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 7, 7, 7, 7, 7, 6, 5, 4, 3, 2, 1, 0, 0}));
    EXPECT_EQ(door.base.rect.left, spawnH + 16) << "slid back";
    EXPECT_EQ(guardNum, -1);
}

TEST_F(GuardDoors, TwoDoorsOnOneFloorLineOpenOneAfterTheOther) {
    ASSERT_TRUE(NewGuardDoor(200, kFloorTop - 16, -1));
    ASSERT_TRUE(NewGuardDoor(600, kFloorTop - 16, -1));
    ASSERT_EQ(guardNum, 6) << "the first door's slot is taken though its guard is not out yet";
    const SpriteVT& first = GDOOR[7];
    const SpriteVT& second = GDOOR[6];
    int waited = 0, steps = 0;
    // The first door shows a frame other than 0 for 18 steps, then 0 for two. The second starts in
    // the 19th step, the one that brings the first to 0, and reaches frame 2 in the 20th, when the
    // first is switched off.
    while (first.base.on && steps++ < 40) {
        AnimateGuards();
        if (first.base.step != 0) {
            EXPECT_EQ(second.base.step, 0) << "the second waits while the first moves";
        }
        waited += second.base.step == 0;
    }
    EXPECT_EQ(waited, 18);
    EXPECT_EQ(second.base.step, 2) << "moving on once the first is shut";
}

}  // namespace
