// Wall eyes: the gaze target taken from the hero, the acid's cooldown by
// skill, the burning eye's shot along its path, the slime eye's lock-on,
// the medusa's snake, the boss eye's fans and its fall, and closing and
// waking every eye.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "game/core/lookup_tables.h"
#include "game/enemies/enemies_in_play.h"
#include "game/enemies/enemy_roles.h"
#include "game/enemies/wall_eyes.h"
#include "game/objects/effect_roles.h"

namespace {

// Puts an eye at one fixed spot and the hero at an offset from it, runs AimEyeAtHero, AcidDrop or
// MoveEyes, and checks the eye's state and what it left in the FIRE, PEST and BOMB pools. New
// shots and snakes are looked for in the highest slot, 15 for FIRE and 35 for PEST, so the tests
// free those slots first. Draws that decide a shot are forced with SeedForDraw, or many seeds are
// tried where the result must not depend on them.
constexpr int16_t kEyeH = 300, kEyeV = 200;

class WallEyes : public EnemiesInPlay {
protected:
    void SetUp() override {
        EnemiesInPlay::SetUp();
        HERO.Reset();
        StandHero(0, 0);
    }
    void TearDown() override {
        HERO.Reset();
        EnemiesInPlay::TearDown();
    }
    // The hero's centre dx right of the eye's, his foot line dy below the
    // eye's centre + 32.
    static void StandHero(int16_t dx, int16_t dy) {
        // An offset of 0, 0 puts his feet at 232. The box is 48 high and 20 wide, so it then runs
        // from 184 to 232.
        const auto h = int16_t(kEyeH + dx), feet = int16_t(kEyeV + 32 + dy);
        HERO.base.rect = HERO.realRect = Rect{int16_t(feet - 48), int16_t(h - 10), feet, int16_t(h + 10)};
        HERO.posV = feet;
    }
    // An alive eye of the kind in slot 1, looking, its gaze settled on its
    // target (level, centre).
    static SpriteVT& Eye(int8_t kind, int16_t action = action::burneye) {
        // Each call reuses slot 1, so a reference from an earlier call names the new eye from then
        // on.
        SpriteVT& e = EYE[1];
        e.Reset();
        StartAction(e, action);
        CentreOnFrame(e, kEyeH, kEyeV);
        e.SpriteBaseVT::Activate();
        enemy::Kind(e) = kind;
        enemy::Alive(e) = 1;
        e.facing = 1;
        enemy::TargetV(e) = enemy::GazeRow(e) = 1;  // level
        // Home is copied from the box and so has to come after the centring.
        enemy::Other(e) = e.base.rect;              // home
        return e;
    }
    static std::vector<int32_t> FlyingAngles() {
        std::vector<int32_t> angles;
        // Going down from the top slot gives the angles in the order the balls were made. Testing
        // before the decrement lets the unsigned index stop at 0.
        for (uint32_t i = FIRE.Size(); i-- > 0;)
            if (FIRE[i].base.on && FIRE[i].base.action == action::fireball) angles.push_back(FIRE[i].longK);
        return angles;
    }
};

TEST_F(WallEyes, TheGazeTargetFollowsTheHerosSector) {
    struct Case {
        int16_t dx, dy;
        int8_t h, v;
    };
    // The offsets sit on the edges of the sectors. A dx of 4 still gives column 0 and 5 gives 2; a
    // dy of 8 is still level and 9 is below. Below the eye and 96 to the side the column is -1,
    // while 97 to the side on the level gives -2.
    for (const Case c : {Case{100, 0, 2, 1}, Case{50, 0, 2, 1}, Case{50, 28, 1, 2}, Case{-97, 0, -2, 1},
                         Case{-96, 9, -1, 2}, Case{-5, 0, -2, 1}, Case{-4, -9, 0, 0}, Case{4, 8, 0, 1},
                         Case{5, -8, 2, 1}, Case{97, -20, 2, 0}}) {
        SCOPED_TRACE(testing::Message() << c.dx << ", " << c.dy);
        SpriteVT& e = Eye(0);
        StandHero(c.dx, c.dy);
        AimEyeAtHero(e);
        EXPECT_EQ(enemy::TargetH(e), c.h);
        EXPECT_EQ(enemy::TargetV(e), c.v);
    }
}

TEST_F(WallEyes, AcidDropsComeNoOftenerThanTheSkillAllows) {
    for (const int8_t skill : {0, 1, 2, 3}) {
        SCOPED_TRACE(int(skill));
        heroFILE.skill = skill;
        // The drop of the skill before would still hold the slot where the new one is expected.
        FIRE[15].base.on = 0;
        SpriteVT& e = Eye(1);
        AcidDrop(&e);
        const int16_t cooldowns[4] = {60, 30, 22, 15};
        EXPECT_EQ(enemy::Interval(e), cooldowns[skill]);
        EXPECT_EQ(enemy::LookState(e), 1) << "its eyeball closes";
        const SpriteVT& drop = FIRE[15];
        ASSERT_TRUE(drop.base.on);
        EXPECT_EQ(drop.base.action, action::aciddrop);
        EXPECT_EQ(drop.speedV, 2);
        EXPECT_EQ(CentreV(drop.base.rect), kEyeV + 8);
    }
    // A drop that would start inside a floor is not made; a full pool
    // leaves the eye as it was.
    FIRE[15].base.on = 0;
    // The cell is column 9, row 6, covering 288 to 319 across and 192 to 223 down, which takes in
    // the drop's start at 300, 208.
    Paint(kEyeH / 32, (kEyeV + 8) / 32, 3, 255);
    SpriteVT& e = Eye(1);
    AcidDrop(&e);
    EXPECT_FALSE(FIRE[15].base.on);
    for (uint32_t i = 0; i < FIRE.Size(); i++) FIRE[i].base.on = 1;
    SpriteVT& f = Eye(1);
    AcidDrop(&f);
    // No drop was made, so neither the cooldown nor the closing of the eyeball is charged.
    EXPECT_EQ(enemy::Interval(f), 0);
    EXPECT_EQ(enemy::LookState(f), 0);
    for (uint32_t i = 0; i < FIRE.Size(); i++) FIRE[i].base.on = 0;
}

TEST_F(WallEyes, AMovingBurningEyeFiresTheWayItTravels) {
    for (const int8_t way : {1, -1}) {
        SCOPED_TRACE(int(way));
        FIRE[15].base.on = 0;
        SpriteVT& e = Eye(0);
        // The hero stands on the side the eye moves toward, so aim and travel agree.
        StandHero(int16_t(200 * way), 0);
        AimEyeAtHero(e);
        enemy::GazeH(e) = enemy::GazeColumn(e) = enemy::TargetH(e);  // gaze settled on it
        // The same facing is given for both ways, so the 180 of the leftward shot does not come
        // from this setting.
        e.facing = 1;
        e.speedH = way * 2;
        // Forces the draw out of 20 that lets the eye shoot, so the test does not hang on chance.
        SeedForDraw(20, 1, true);
        MoveEyes();
        const SpriteVT& ball = FIRE[15];
        ASSERT_TRUE(ball.base.on);
        EXPECT_EQ(ball.base.action, action::fireball);
        EXPECT_EQ(effect::Angle(ball), way == 1 ? 0 : 180) << "its angle";
        EXPECT_EQ(ball.byteV, 6) << "its speed";
        EXPECT_EQ(effect::Kind(ball), -1) << "flown along its angle";
        EXPECT_EQ(ball.color16, 0x7D20);
        EXPECT_EQ(enemy::Interval(e), 45);
        EXPECT_EQ(enemy::LookState(e), 1);
        EXPECT_EQ(e.speedH, way * 2) << "the hero stays in its sector: it keeps moving";
    }
}

TEST_F(WallEyes, TheSlimeEyeAlwaysLocksOnAndMovesSidewaysOnly) {
    StandHero(60, 40);
    // Many seeds are tried because locking on must not depend on the draw. The hero is below and
    // to the right, yet the vertical speed stays 0.
    for (uint32_t seed = 1; seed < 40; seed++) {
        randomSEED = seed;
        SpriteVT& e = Eye(1);
        enemy::Delay(e) = 0;
        enemy::Interval(e) = 5;  // no acid this step
        MoveEyes();
        EXPECT_EQ(e.speedH, 1);
        EXPECT_EQ(e.speedV, 0);
        EXPECT_EQ(enemy::TargetV(e), 2) << "its target below";
    }
}

TEST_F(WallEyes, TheMedusaSpitsASnakeAsAPest) {
    for (uint32_t i = 0; i < PEST.Size(); i++) PEST[i].base.on = 0;
    SpriteVT& medusa = Eye(3, action::medusa);
    enemy::LookState(medusa) = 1;  // closed: it does not shoot
    SeedForDraw(70, 1, true);
    MoveEyes();
    const SpriteVT& snake = PEST[35];
    ASSERT_TRUE(snake.base.on);
    EXPECT_EQ(snake.byteJ, 4);
    EXPECT_EQ(snake.lookup, medusaTABLE);
    // The draws after the forced one are free, so the speeds are checked as ranges. The snake may
    // go to either side, but its vertical speed is negative: it starts upward.
    EXPECT_GE(std::abs(snake.speedH), 2);
    EXPECT_LE(std::abs(snake.speedH), 5);
    EXPECT_GE(snake.speedV, -7);
    EXPECT_LE(snake.speedV, -2);
    EXPECT_EQ(snake.shortB, 1);
}

TEST_F(WallEyes, TheBossEyeFansFireOnlyInViewAndMirrorsItsFan) {
    struct Case {
        int8_t facing, toggle;
        std::vector<int32_t> angles;
    };
    // Toggle 0 gives five balls 45 degrees apart, toggle 1 four balls 36 degrees apart that leave
    // out the straight one. Facing right, each angle a becomes 180 - a: 126 gives 54, and 234
    // gives -54, which is 306.
    for (const Case& c : {Case{-1, 0, {90, 135, 180, 225, 270}}, Case{-1, 1, {126, 162, 198, 234}},
                          Case{1, 0, {270, 315, 0, 45, 90}}, Case{1, 1, {306, 342, 18, 54}}}) {
        SCOPED_TRACE(testing::Message() << int(c.facing) << " " << int(c.toggle));
        for (uint32_t i = 0; i < FIRE.Size(); i++) FIRE[i].base.on = 0;
        SpriteVT& boss = Eye(2);
        boss.health = 4;
        boss.facing = c.facing;
        enemy::Engaged(boss) = c.toggle;
        MoveEyes();
        EXPECT_EQ(FlyingAngles(), c.angles);
        EXPECT_EQ(enemy::Delay(boss), 49);
        EXPECT_EQ(enemy::LookState(boss), 2) << "wide open";
        EXPECT_EQ(enemy::Countdown(boss), 12);
    }
    // Each ball starts 16 pixels out along its angle: the one flying down.
    const SpriteVT& down = FIRE[11];
    // Slot 11 took the fifth ball of the third case. The last case made four balls, in slots 15 to
    // 12, and clearing base.on left the old ball's angle and box in place to be read here.
    EXPECT_EQ(effect::Angle(down), 90);
    EXPECT_EQ(CentreH(down.base.rect), CentreH(EYE[1].base.rect));
    // The fan's origin is 8 below the eye's centre, and 16 more lead out along the angle, which
    // points straight down at 90.
    EXPECT_EQ(CentreV(down.base.rect), CentreV(EYE[1].base.rect) + 8 + 16);

    for (uint32_t i = 0; i < FIRE.Size(); i++) FIRE[i].base.on = 0;
    SpriteVT& hidden = Eye(2);
    hidden.health = 4;
    OffsetSprite_VT(hidden, 900, 0);  // beyond the view's right edge
    MoveEyes();
    EXPECT_TRUE(FlyingAngles().empty());
    EXPECT_EQ(enemy::Delay(hidden), 49) << "the countdown restarts all the same";
}

TEST_F(WallEyes, ABeatenBossEyeFallsToTheWaterRisesOutAndExplodes) {
    for (uint32_t i = 0; i < BOMB.Size(); i++) BOMB[i].base.on = 0;
    // Row 12 of 32-pixel cells begins at 384.
    for (int16_t column = 0; column < 32; column++) Paint(column, 12, 6, 6);  // water from 384 down
    SpriteVT& boss = Eye(2);
    // The beaten state is set by hand, so the test covers the fall and not the hits that lead to
    // it.
    enemy::Alive(boss) = 0;
    boss.health = 0;
    for (int step = 0; step < 20 && boss.base.on; step++) MoveEyes();
    EXPECT_FALSE(boss.base.on);
    EXPECT_EQ(boss.base.rect.bottom, 384 - 1) << "the pixel under it is above the water";
    bool exploded = false;
    for (uint32_t i = 0; i < BOMB.Size(); i++) exploded = exploded || BOMB[i].base.on;
    EXPECT_TRUE(exploded);
}

TEST_F(WallEyes, DisabledEyesCloseAndOnlyTheyWakeAgain) {
    SpriteVT& looking = Eye(0);
    looking.speedH = 2;
    enemy::TargetH(looking) = enemy::GazeH(looking) = enemy::GazeColumn(looking) = 2;
    // The second eye starts as a copy of the first, then gets the countdown and the lost life of a
    // stunned one.
    SpriteVT& stunned = EYE[0];
    stunned.SetTo(looking);
    enemy::Delay(stunned) = 90;
    enemy::Alive(stunned) = 0;
    // Out of play while the eyes are disabled, so it does not get the -1 that marks a disabled
    // eye. It is put back before EnableEyes, which must then pass it over.
    EYE[0].base.on = 0;
    DisableEyes();
    EXPECT_EQ(enemy::Delay(looking), -1);
    EXPECT_EQ(enemy::Alive(looking), 0);
    EXPECT_EQ(enemy::LookState(looking), 1);
    EXPECT_EQ(looking.speedH, 0);
    EXPECT_EQ(enemy::GazeColumn(looking), 0);
    EXPECT_EQ(enemy::TargetV(looking), 1);
    EYE[0].base.on = 1;
    EnableEyes();
    EXPECT_EQ(enemy::Delay(looking), 0);
    EXPECT_EQ(enemy::Alive(looking), 1);
    EXPECT_EQ(enemy::Delay(stunned), 90) << "a stunned eye keeps its own countdown";
    EXPECT_EQ(enemy::Alive(stunned), 0);
}

}  // namespace
