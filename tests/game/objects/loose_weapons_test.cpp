// The motion of loose weapons step by step: a thrown knife's flight, bounce
// and drag; the mace group's tumble, bounce and lying down; the crossbow's
// and the morning star's landings; and the star the hero holds following
// his pose.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/sprites/level_view.h"
#include "game/enemies/hits_fixture.h"
#include "game/enemies/pest_kinds.h"
#include "game/hero/hero_actions.h"
#include "game/herofile/hero_file.h"
#include "game/objects/weapon_roles.h"
#include "game/objects/weapons_in_play.h"

namespace {

using LooseWeapons = WeaponsInPlay;

// Moves weapons one step at a time and compares their speed, frame and rectangle with worked
// values. The LooseWeapons tests place a weapon with Put, set its speed or state by hand and call
// Step. The SwungStar tests link the star to a ducking hero, with rats under it, and call
// MoveWeapons. Since the hero is a global, a test that links a weapon to him has to unlink it at
// its end.
TEST(TowardZero, StepsByOneAndNeverCrossesZero) {
    EXPECT_EQ(TowardZeroBy1(5), 4);
    EXPECT_EQ(TowardZeroBy1(-5), -4);
    EXPECT_EQ(TowardZeroBy1(1), 0);
    EXPECT_EQ(TowardZeroBy1(-1), 0);
    EXPECT_EQ(TowardZeroBy1(0), 0);
}

// A cook's knife at 16 pixels a step meets a wall at x 160.
TEST_F(LooseWeapons, AThrownKnifeBouncesOffAWallThenFallsAndDrags) {
    // The wall is column 5, from x 160, in the rows above the floor.
    for (int16_t row = 0; row < kFloorRow; row++) Paint(5, row, 3, 255);
    Weapon& knife = Put(action::knife, 0, 100, 200);
    weapon::StateT(knife) = 1;
    knife.speedH = 16;
    knife.facing = 1;
    Step();
    Step();
    // Two steps take the knife from 100 to 132, still short of the wall.
    EXPECT_EQ(knife.base.turns, 1) << "a quarter turn every second step";
    EXPECT_EQ(knife.weapByte1, 0);
    // Stops at the very step of the bounce, because the count k below starts from there.
    for (int i = 0; i < 3 && !knife.weapByte1; i++) Step();
    ASSERT_EQ(knife.weapByte1, 1) << "bounced at the wall";
    // 16 to the right becomes 4 to the left, with a hop of 8 upward.
    EXPECT_EQ(knife.speedH, -4);
    EXPECT_EQ(knife.speedV, -8);
    EXPECT_EQ(knife.facing, -1);
    for (int k = 1; k <= 24; k++) {
        SCOPED_TRACE(k);
        Step();
        ASSERT_EQ(knife.base.on, 1);
        // Gravity adds 1 a step: from -8 the speed is 0 at k = 8 and 16 at k = 24.
        EXPECT_EQ(knife.speedV, std::min(-8 + k, 24));
        // The drag works toward zero: -4 up to k = 10, -3 from 11 to 21, then -2.
        EXPECT_EQ(knife.speedH, k < 11 ? -4 : k < 22 ? -3 : -2) << "one less every 11 steps";
    }
    Step();
    Step();
    EXPECT_EQ(knife.base.on, 1);
    EXPECT_GT(knife.base.rect.top, kFloorTop) << "a bounced knife falls through the floor";
}

TEST_F(LooseWeapons, AKnifeIsSwitchedOffOnceItLeavesTheViewEvenInsideTheLevel) {
    Weapon& knife = Put(action::knife, 0, 636, 100);
    weapon::StateT(knife) = 1;
    knife.speedH = 16;
    knife.facing = 1;
    // One step takes it from 636 to 652, past the view but short of the level's right edge, so it
    // is the view that decides.
    Step();
    EXPECT_EQ(knife.base.on, 0);
    EXPECT_LT(knife.base.rect.right, LevelBounds().right);
}

TEST_F(LooseWeapons, TheMaceGroupTumblesAFullTurnInEightSteps) {
    Weapon& mace = Put(action::mace, 5, 100, 100);
    // Falling doubles as the phase of the tumble, and 1 is its start.
    mace.falling = 1;
    const int8_t steps[] = {5, 0, 5, 0, 5, 0, 5, 0, 5};
    const int16_t turns[] = {0, 0, 1, 1, 2, 2, 3, 3, 0};
    // The ninth pass must repeat the first, which shows that the cycle wraps.
    for (int phase = 0; phase < 9; phase++) {
        Step();
        EXPECT_EQ(mace.base.step, steps[phase]) << phase;
        EXPECT_EQ(mace.base.turns, turns[phase]) << phase;
        // After phase 0 the counter is 2 and after phase 6 it is 8; phase 7 would give 9 and wraps
        // to 1.
        EXPECT_EQ(mace.falling, phase % 8 + 2 > 8 ? 1 : phase % 8 + 2) << phase;
    }
}

// A weapon two pixels over the floor lands in this step at the speed given.
TEST_F(LooseWeapons, AMaceBouncesOffTheFloorAboveFourAndLiesDownAtFour) {
    struct Case {
        int32_t landing;
        int32_t expectSpeedV;
        int8_t expectOnFloor, expectStep;
    };
    for (const Case& c : {Case{5, 0, 0, 5}, Case{4, 2, 1, 9}, Case{10, -3, 0, 5}}) {
        SCOPED_TRACE(c.landing);
        // Put takes the weapon's centre. With frames 24 high, 12 less puts the bottom edge 2
        // pixels over the floor, within reach of each landing speed in the table.
        Weapon& mace = Put(action::mace, 5, 100, kFloorTop - 2 - 12);
        mace.falling = 1;
        mace.speedV = c.landing;
        Step();
        EXPECT_EQ(mace.speedV, c.expectSpeedV);
        EXPECT_EQ(mace.onFloor, c.expectOnFloor);
        EXPECT_EQ(mace.base.step, c.expectStep);
        // Bouncing or lying down, the mace is set exactly on the floor and doesn't keep the depth
        // it would have sunk to.
        EXPECT_EQ(mace.base.rect.bottom, kFloorTop);
    }
}

TEST_F(LooseWeapons, ACrossbowBouncesFromALandingAbove11) {
    // The two speeds stand on either side of the limit: 12 rebounds at -3 and 11 stops dead. Both
    // count as on the floor.
    for (int32_t landing : {12, 11}) {
        SCOPED_TRACE(landing);
        Weapon& bow = Put(action::crossbow, 0, 100, kFloorTop - 4 - 12);
        bow.speedV = landing;
        bow.speedH = 2;
        Step();
        EXPECT_EQ(bow.speedV, landing == 12 ? -3 : 0);
        EXPECT_EQ(bow.onFloor, 1);
        EXPECT_EQ(bow.speedH, 1) << "friction on the floor";
        EXPECT_EQ(bow.base.rect.bottom, kFloorTop);
    }
}

TEST_F(LooseWeapons, ADroppedStarLiesDownOnItsFirstLanding) {
    // The bottom edge starts 8 pixels up, so a speed of 8 just reaches the floor.
    Weapon& star = Put(action::mstar, 4, 100, kFloorTop - 8 - 12);
    star.falling = 1;
    star.speedV = 8;
    Step();
    EXPECT_EQ(star.base.action, action::mstarfloor);
    EXPECT_EQ(star.base.prevAction, action::mstar);
    EXPECT_EQ(star.base.step, 0);
    // The star was 24 high and is now 12, still centred on x 100, with its bottom edge on the
    // floor.
    EXPECT_EQ(star.base.rect, (Rect{kFloorTop - 12, 88, kFloorTop, 112})) << "its lying size, on the floor";
    EXPECT_EQ(star.speedV, -6);
    EXPECT_EQ(star.onFloor, 1);
    const Rect lying = star.base.rect;
    // The speed is still -6 here, yet the star must not rise.
    Step();
    EXPECT_EQ(star.base.rect, lying) << "a floor under it: its vertical speed is not applied";
}

TEST_F(LooseWeapons, TheHerosStarFollowsHisDuckButNotHisPickup) {
    HERO.base.on = 1;
    HERO.facing = 1;
    HERO.base.rect = Rect{276, 196, 320, 220};  // centre x 208
    Weapon& star = Put(action::mstar, 2, 0, 0);
    HERO.LinkWeapon(&star);
    heroFILE.weaponInHand = 0;  // placed by this pass alone
    struct Case {
        int16_t action;
        int8_t heroStep;
        int8_t expectStep;
        Rect expectRect;
    };
    // The pickup row takes the star's rectangle as Put left it and its step 2, so it passes only
    // if that pose leaves the star alone. It comes first because the duck rows move the star.
    const Case cases[] = {{act::pickup, 1, 2, star.base.rect},
                          {act::duck, 0, 0, Rect{298, 205, 322, 221}},
                          {act::duck, 1, 1, Rect{304, 210, 328, 234}},
                          {act::duck, 2, 6, Rect{309, 206, 333, 230}},
                          {act::duck, 3, 1, Rect{304, 210, 328, 234}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.action << " step " << int(c.heroStep));
        // Only the hero's action and step change; the star's frame and place must follow from them
        // alone.
        HERO.base.action = c.action;
        HERO.base.step = c.heroStep;
        Step();
        EXPECT_EQ(star.base.step, c.expectStep);
        EXPECT_EQ(star.base.rect, c.expectRect);
    }
    HERO.weapon = nullptr;
}

}  // namespace

namespace {

// The hero ducking at h 100 with the morning star out in front of him, at
// x 109 to 124 and y 298 to 321, and two rats under it.
class SwungStar : public HitsInPlay {
protected:
    void SetUp() override {
        HitsInPlay::SetUp();
        StartAction(star, action::mstar, 1);
        star.Activate();
        HERO.LinkWeapon(&star);
        heroFILE.weaponInHand = 0;  // placed by the weapons' pass alone
        HERO.base.action = act::duck;
        HERO.base.step = 0;
    }
    void TearDown() override {
        // Unlinked before the base class tears down, so the hero doesn't keep a weapon from this
        // test.
        HERO.weapon = nullptr;
        HitsInPlay::TearDown();
    }
    Weapon& star = WEAP[9];
};

TEST_F(SwungStar, OnlyADangerousStarStrikesAndItStrikesEveryEnemyInItsWay) {
    // The harmless pass comes first; both rats are put back for the second, so neither carries
    // over a hit.
    for (int8_t dangerous : {0, 1}) {
        SCOPED_TRACE(int(dangerous));
        SpriteVT& rat = Put(PEST[3], Rect{304, 112, 320, 128}, action::ratwalk, kRatPest);
        SpriteVT& other = Put(PEST[20], Rect{300, 110, 316, 126}, action::ratwalk, kRatPest);
        // The same state field that marked the knife as thrown makes the star dangerous.
        weapon::StateT(star) = dangerous;
        weapon::TimerB(star) = 0;
        MoveWeapons();
        EXPECT_EQ(star.base.rect, (Rect{298, 109, 322, 125}));
        // A struck rat's byteP drops from 1 to 0. Both rats overlap the star, so the first hit
        // must not end the search.
        EXPECT_EQ(rat.byteP, dangerous ? 0 : 1);
        EXPECT_EQ(other.byteP, dangerous ? 0 : 1);
        EXPECT_EQ(star.shortB, dangerous) << "the steps it has been hitting";
    }
}

}  // namespace
