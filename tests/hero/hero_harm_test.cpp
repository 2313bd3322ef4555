// Harm and death of the hero on a small level with painted masks: knocks,
// the death delay, poison, the fall's gravity, the shock and the skeleton,
// the roll off a belt, the topple's hold on the ground and a belt's push
// while he lies on it, the body hanging from the swinging blade and the
// orb's blast.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/application.h"
#include "engine/math/geometry.h"
#include "game/core/action_numbers.h"
#include "game/core/frame_registry.h"
#include "game/core/free_sprite.h"
#include "game/core/game_state.h"
#include "game/core/globals.h"
#include "game/core/lookup_tables.h"
#include "game/core/pools.h"
#include "game/core/sprite_moves.h"
#include "game/hero/action_entry.h"
#include "game/hero/death_steps.h"
#include "game/hero/falling_steps.h"
#include "game/hero/floor_tests.h"
#include "game/hero/hero_actions.h"
#include "game/hero/hero_harm.h"
#include "game/hero/hero_jumping.h"
#include "game/hero/hero_roles.h"
#include "game/objects/item_roles.h"
#include "game/hero/hero_standing.h"
#include "game/hero/wall_steps.h"
#include "game/herofile/hero_file.h"
#include "game/level_in_play.h"

namespace {

// Brings the hero to harm by calling the kill, stun, shock, poison and landing functions directly,
// then steps the result with HeroSteps_Fall, HeroSteps_Death or HeroSteps_Walls and checks action,
// frame, speed and death delay. The steps are called by hand, so only what a test calls moves the
// hero on. The floor is at 320, the top of row 10 in cells of 32 pixels, and positions are
// reckoned from it. Loops over cases call SetUp again, because a kill leaves health, life and
// action changed.
constexpr int16_t kFloorV = 320;

class HeroHarm : public MainLevelInPlay {
protected:
    void SetUp() override {
        MainLevelInPlay::SetUp();
        SetupFrames();
        // Fits place the hero by his frame's size and floor point, so the actions used here need
        // sized frames; shock, burn and bones are named one by one beside the range.
        for (int16_t a = act::stand; a <= act::shielduse; a++) SizeFrames(a);
        for (int16_t a : {act::shock, act::burn, act::bones}) SizeFrames(a);
        MakeLevel(32, 32);
        for (int16_t column = 0; column < 32; column++) Paint(column, 10, 3, 255);  // floor at v = 320
        HERO.Reset();
        // 44 high and 24 wide with the feet on the floor; his centre is 112, which is column 3.
        HERO.base.rect = Rect{int16_t(kFloorV - 44), 100, kFloorV, 124};
        HERO.base.on = 1;
        hero::Alive(HERO) = 1;
        HERO.health = 100;
        HERO.facing = 1;
        HERO.deathDelay = 0;
        HeroStand();
        // HeroKill does nothing while this is set, so it must be 0 for the harm tests.
        bknightDEFEAT = 0;
        heroFILE.heroInfo.lives = 3;
        heroFILE.skill = 1;
    }

    // Every frame of the action 24 x 44 with its floor point at the feet.
    static void SizeFrames(int16_t action) {
        for (int s = 0; s < kFrameArrays[action].count; s++) {
            Frame& frame = frameLIST[action][s];
            frame.setFrame(0, 0, 24, 44);
            // Points are (v, h): the lowest of the 44 pixel rows, at the middle of the 24 columns.
            frame.SetAlignPoint(6, Point{43, 12});
        }
    }

    // A low ceiling over the hero: the row of cells above his head.
    void LowCeiling() {
        // Row 8 ends at 288, which leaves 32 pixels above the floor at 320, too few for his 44
        // standing.
        for (int16_t column = 0; column < 32; column++) Paint(column, 8, 3, 255);
    }
};

TEST_F(HeroHarm, AfterTheBlackKnightsDefeatAKillChangesNothing) {
    bknightDEFEAT = 1;
    HeroKill(1);
    EXPECT_EQ(HERO.health, 100);
    EXPECT_EQ(hero::Alive(HERO), 1);
    EXPECT_EQ(HERO.base.action, act::stand);
}

TEST_F(HeroHarm, KilledOnABarHeDropsSixteenAndFallsStraight) {
    EnterAction(HERO, act::hangbar, 0, 0, FitV::bottom);
    // Read after entering the hang, since entering may fit the rectangle anew; the drop is
    // measured from here.
    const int16_t bottom = HERO.base.rect.bottom;
    HeroKill(1);
    EXPECT_EQ(HERO.base.action, act::fall);
    EXPECT_EQ(HERO.base.rect.bottom, bottom + 16);
    // The direction 1 given to the kill is ignored: off a bar he gets no speed sideways.
    EXPECT_EQ(HERO.speedH, 0);
    EXPECT_EQ(hero::Alive(HERO), 0);
    EXPECT_EQ(HERO.health, 0);
}

TEST_F(HeroHarm, KnocksFallForwardOrBackAndACrampedOneFromStepTwoAtHalfSpeed) {
    // He faces right, so direction 1 topples him forward and -1 back. Cramped speeds are the full
    // ones halved toward zero: 12 gives 6 and -11 gives -5.
    struct Case {
        bool cramped;
        int8_t dir;
        int16_t action;
        int8_t step;
        int32_t speedH;
    } cases[] = {{false, 1, act::fallforw, 0, 12}, {false, -1, act::fallback, 0, -11},
                 {true, 1, act::fallforw, 2, 6},   {true, -1, act::fallback, 2, -5}};
    for (const Case& c : cases) {
        SetUp();
        if (c.cramped) LowCeiling();
        // He ducks in all four cases, so the ceiling alone decides between the full knock and the
        // cramped one.
        HeroDuck();
        // A speed to be cleared: the 0 checked below would prove nothing if he had been at rest.
        HERO.speedV = 9;
        HeroKill(c.dir);
        EXPECT_EQ(HERO.base.action, c.action) << c.cramped << " " << int(c.dir);
        EXPECT_EQ(HERO.base.step, c.step) << c.cramped << " " << int(c.dir);
        EXPECT_EQ(HERO.speedH, c.speedH) << c.cramped << " " << int(c.dir);
        EXPECT_EQ(HERO.speedV, 0);
        EXPECT_EQ(HERO.base.rect.bottom, kFloorV) << "the feet kept";
    }
}

TEST_F(HeroHarm, AKillInTheAirFallsStraightUnlessAStunKnockedHim) {
    EnterAction(HERO, act::jump, 0, 0, FitV::bottom);
    HeroKill(1);
    EXPECT_EQ(HERO.base.action, act::fall);
    SetUp();
    EnterAction(HERO, act::jump, 0, 0, FitV::bottom);
    // 15 harm against 10 health kills him, and here the stun's direction is kept: he topples
    // forward, where the plain kill above dropped him straight.
    HERO.health = 10;
    EXPECT_FALSE(HeroStun(1, -15)) << "the last health point kills";
    EXPECT_EQ(HERO.base.action, act::fallforw);
}

TEST_F(HeroHarm, AStunWithDirectionZeroAndNoHealthLeftStillFalls) {
    HERO.health = 10;
    // With direction 0 there is no side to topple to, so the death must become a plain fall.
    EXPECT_FALSE(HeroStun(0, -15));
    EXPECT_EQ(HERO.base.action, act::fall) << "not left standing out of control";
}

TEST_F(HeroHarm, TheDeathDelayIsThirtyStepsOrSevenWithoutLivesAndAPendingOneIsKept) {
    HeroDeath();
    EXPECT_EQ(HERO.deathDelay, 30);
    EXPECT_EQ(hero::Alive(HERO), 0);
    // A delay already running must not be restarted, or repeated harm would put off the end;
    // deathExtend has to stay as it was too.
    HERO.deathDelay = 12;
    deathExtend = 1;
    HeroDeath();
    EXPECT_EQ(HERO.deathDelay, 12);
    EXPECT_EQ(deathExtend, 1);
    // With no delay pending the call sets a new one, now the short one for no lives, and clears
    // deathExtend.
    HERO.deathDelay = 0;
    heroFILE.heroInfo.lives = 0;
    HeroDeath();
    EXPECT_EQ(HERO.deathDelay, 7);
    EXPECT_EQ(deathExtend, 0);
}

TEST_F(HeroHarm, PoisonCostsTwentyAtNoviceAndThirtyAboveAndMakesHimDizzyOnTheFloor) {
    for (int8_t skill : {0, 1, 3}) {
        SetUp();
        heroFILE.skill = skill;
        HeroPoison(1);
        // From 100 health, skill 0 loses 20 and the higher skills tried lose 30.
        EXPECT_EQ(HERO.health, skill == 0 ? 80 : 70) << int(skill);
        EXPECT_EQ(HERO.base.action, act::dizzy);
    }
}

TEST_F(HeroHarm, AFallSpeedsUpByTwelveToFortyEight) {
    HeroFall(0, 0);
    // Raised by 200 so that the floor can't end the fall: the five speeds add up to only 168.
    OffsetSprite_VT(HERO, 0, -200);
    std::vector<int32_t> speeds{HERO.speedV};
    for (int i = 0; i < 4; i++) {
        HeroSteps_Fall();
        speeds.push_back(HERO.speedV);
    }
    // HeroFall itself gives the first 12; each step adds 12 until 48, which then holds.
    EXPECT_EQ(speeds, (std::vector<int32_t>{12, 24, 36, 48, 48}));
}

TEST_F(HeroHarm, AHardLandingPlaysOneTwoHeldOneThreeAndEndsDizzy) {
    HeroFall(0, 0);
    // The fall is set to have begun at 260, 60 above the floor; this landing costs 15 health.
    hero::FallStart(HERO) = int16_t(kFloorV - 60);
    HeroLand(6);
    EXPECT_EQ(HERO.health, 85);
    std::vector<int> steps{HERO.base.step};
    // The limit of 20 ends the loop if the landing never finishes. The -1 marks the step that
    // leaves the fall, so the list shows seven calls after the landing's first frame.
    while (HERO.base.action == act::fall && steps.size() < 20) {
        HeroSteps_Fall();
        steps.push_back(HERO.base.action == act::fall ? HERO.base.step : -1);
    }
    EXPECT_EQ(steps, (std::vector<int>{1, 2, 2, 2, 1, 3, 3, -1}));
    EXPECT_EQ(HERO.base.action, act::dizzy);
}

TEST_F(HeroHarm, AShockFlickersFourStepsThenTheSkeletonDiesAtItsLastFrame) {
    HeroShock(0);
    EXPECT_EQ(HERO.base.action, act::shock);
    EXPECT_EQ(HERO.color.red, 36);
    std::vector<int> levels, moves;
    for (int i = 0; i < 4; i++) {
        const int16_t top = HERO.base.rect.top;
        HeroSteps_Death();
        levels.push_back(HERO.color.red);
        // The shake goes one pixel down and one up in turn, so four steps leave him where he was.
        moves.push_back(HERO.base.rect.top - top);
    }
    EXPECT_EQ(levels, (std::vector<int>{32, 36, 32, 36}));
    EXPECT_EQ(moves, (std::vector<int>{1, -1, 1, -1}));
    // Clearing the delay by hand ends the shock: the next step turns him into the skeleton.
    HERO.deathDelay = 0;
    HeroSteps_Death();
    EXPECT_EQ(HERO.base.action, act::bones);
    // Put back on the floor where he began, so the skeleton's steps start from a known place.
    HERO.base.rect = Rect{int16_t(kFloorV - 44), 100, kFloorV, 124};
    for (int i = 0; i < 7; i++) {
        // Checked before each step, at frames 0 to 6: the skeleton starts no death delay of its
        // own until it reaches frame 7, where it becomes 30.
        EXPECT_EQ(HERO.deathDelay, 0) << "before frame 7";
        HeroSteps_Death();
    }
    EXPECT_EQ(HERO.base.step, 7);
    EXPECT_EQ(HERO.deathDelay, 30);
}

TEST_F(HeroHarm, TheRollOffABeltFallsFasterByEightToFiftyTwo) {
    EnterAction(HERO, act::rolloff, 0, 0, FitV::bottom);
    std::vector<int32_t> speeds;
    for (int i = 0; i < 8; i++) {
        HeroSteps_Walls();
        speeds.push_back(HERO.speedV);
    }
    // The first step sets 12, later ones add 8, and from 52 the speed no longer grows.
    EXPECT_EQ(speeds, (std::vector<int32_t>{12, 20, 28, 36, 44, 52, 52, 52}));
}

TEST_F(HeroHarm, AToppleHoldsFifteenStepsOnTheGroundOrFiveAfterAStun) {
    for (bool stunned : {false, true}) {
        SetUp();
        EnterAction(HERO, act::fallforw, 0, 0, FitV::bottom);
        // Set after the action is entered, so that the step reads this value. It shortens the hold
        // from 15 steps to 5, for 9 steps in all instead of 19.
        HERO.stunned = stunned;
        int steps = 0;
        while (HERO.base.action == act::fallforw && steps < 40) {
            HeroSteps_Fall();
            steps++;
        }
        EXPECT_EQ(HERO.base.action, act::getup);
        // Three steps to frame 3, the hold, and the step that gets up.
        EXPECT_EQ(steps, 3 + (stunned ? 5 : 15) + 1) << stunned;
    }
}

TEST_F(HeroHarm, AToppledHeroKeepsTheBeltsPushOnlyWhileABeltLiesUnderHim) {
    struct Case {
        uint16_t beltPiece;  // layer 6 of the floor cell under his centre; 0 none
        int8_t pushLeft;
    };
    for (const Case c : {Case{0, 0}, Case{2680, 3}, Case{2430, 3}}) {
        SetUp();
        // The cell is row 10, column 3 (112 / 32), which is 10 * 32 + 3 = 323: the floor cell
        // under his centre.
        if (c.beltPiece != 0) mainLEVEL.SetPiece(6, 10 * mainLEVEL.sizeX + 3, c.beltPiece);  // under centre 112
        EnterAction(HERO, act::fallforw, 0, 0, FitV::bottom);
        // A push left over from before: the step clears it to 0 with no belt piece below, and
        // keeps the 3 with either of the two pieces.
        HERO.pushH = 3;
        HeroSteps_Fall();
        EXPECT_EQ(HERO.pushH, c.pushLeft) << c.beltPiece;
    }
}

TEST_F(HeroHarm, OnTheSwingingBladeHeTurnsOnceThenHangsStraightAtItsEndsAndTrailsBetween) {
    struct Case {
        const char* what;
        int8_t speed, dir;  // the blade's degrees a step and way (-1 its angle growing)
        float angle;
        int8_t step, flipH;  // before
        int8_t stepAfter, flipAfter, facingAfter;
    };
    // Frame 0 is the catch and turns him round once, unless the blade stands still. Later, frame 1
    // hangs straight near the ends (115 and 65), and in between he trails in frame 2 or 3. The
    // mirrored flag swaps those two, so the same swing gives 2 unmirrored and 3 mirrored.
    const Case cases[] = {
        {"the blade stopped", 0, 1, 90, 0, 0, 1, 0, 1},
        {"caught: turned round", 4, 1, 90, 0, 0, 1, 1, -1},
        {"rising, mid-swing", 4, -1, 100, 1, 0, 2, 0, 1},
        {"rising, mid-swing, mirrored", 4, -1, 100, 1, 1, 3, 1, 1},
        {"rising, near its end", 4, -1, 115, 2, 0, 1, 0, 1},
        {"falling, mid-swing", 4, 1, 80, 1, 0, 3, 0, 1},
        {"falling, mid-swing, mirrored", 4, 1, 80, 1, 1, 2, 1, 1},
        {"falling, near its end", 4, 1, 65, 3, 0, 1, 0, 1},
    };
    for (const Case& c : cases) {
        SetUp();
        EnterAction(HERO, act::bladehang, c.step, 0, FitV::centre);
        HERO.base.flipH = c.flipH;
        swingBLADE.flag1 = uint8_t(c.speed);
        // The flag is an unsigned byte, so the way -1 is stored as 255.
        swingBLADE.flag5 = uint8_t(c.dir);
        swingBLADE.StartAngle(c.angle);
        HeroSteps_Death();
        EXPECT_EQ(HERO.base.step, c.stepAfter) << c.what;
        EXPECT_EQ(HERO.base.flipH, c.flipAfter) << c.what;
        EXPECT_EQ(HERO.facing, c.facingAfter) << c.what;
    }
    // The blade is shared, so it is put back at rest for later tests.
    swingBLADE.Reset();
}

TEST_F(HeroHarm, BlownUpByTheOrbHeDiesInItsBlastWithTheFullDeathDelay) {
    // Linked to something first, so that the null checked below shows the explosion dropping the
    // link.
    HERO.attached = &EXTRA[0];
    // Saved before the blast, because the orb's place is compared with where he stood then.
    const Rect at = HERO.base.rect;
    HeroExplode();
    EXPECT_EQ(ORB.base.action, action::bombexpl) << "the orb bursts where he stood";
    EXPECT_EQ(CentreH(ORB.base.rect), CentreH(at));
    EXPECT_EQ(ORB.base.rect.bottom, at.bottom);
    EXPECT_EQ(item::InFront(ORB), 1) << "drawn in front of him, as a burst";
    EXPECT_EQ(ORB.lookup, orbTABLE);
    EXPECT_EQ(hero::Alive(HERO), 0);
    EXPECT_EQ(HERO.lookup, waterTABLE);
    EXPECT_EQ(hero::ActionMode(HERO), act::bombexpl);
    EXPECT_EQ(hero::OnFire(HERO), 1) << "on fire";
    EXPECT_EQ(HERO.attached, nullptr);
    EXPECT_EQ(HERO.deathDelay, 30);
    ORB.Reset();
}

TEST_F(HeroHarm, AHeadBumpKnocksSevenTimesShakesAndDucksOnePixelBack) {
    // The head shake restarts the action at frame 5 through the registry.
    static int16_t arrays = kFrameArrayCount;
    APPL.frameList = frameLIST;
    // APPL keeps the address of the count, so the count is static; a plain local would be gone
    // when the test ends.
    APPL.curFrameCount = &arrays;
    LowCeiling();
    // He must be ducking under the low ceiling before the check, which then begins the bump.
    HeroDuck();
    CheckHeadBump();
    ASSERT_EQ(HERO.base.action, act::bumphead);
    const int16_t left = HERO.base.rect.left;
    int calls = 0;
    while (HERO.base.action == act::bumphead && calls < 100) {
        // Cleared before each step so that frame delays do not use up calls; the limit of 100 ends
        // the loop if he never ducks again.
        HERO.base.actionCount = 0;
        HeroSteps_Walls();
        calls++;
    }
    EXPECT_EQ(HERO.base.action, act::duck);
    EXPECT_EQ(HERO.base.step, 2);
    EXPECT_EQ(HERO.base.rect.left, left - 1);
    EXPECT_EQ(hero::ActionCount(HERO), 0);
}

}  // namespace
