// The hero's projectiles on a small level: rocks bounce off stone and fall
// spent, stoneballs and holiday rocks splat, fireballs light the fireplace
// and, burnt long enough, it opens the way behind it for good;
// a rock in the hand goes when the hero moves, bolts fly, drop, stick,
// quiver and turn back at barriers; bricks break in a flash, the last one
// firing switch channel 0; stalactites hang, shake, fall and shatter.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/call_trace.h"
#include "engine/sprites/layout.h"
#include "game/core/effect_spawning.h"
#include "game/core/level_extra.h"
#include "game/core/lookup_tables.h"
#include "game/hero/bricks.h"
#include "game/hero/hero_actions.h"
#include "game/hero/hero_roles.h"
#include "game/hero/projectiles.h"
#include "game/hero/stalactites.h"
#include "game/herofile/hero_file.h"
#include "game/objects/fireplace_fire.h"
#include "game/objects/effects_in_play.h"
#include "support/saved_hero_flag.h"

namespace {

constexpr uint8_t kStone = 255;
constexpr int8_t kPieceLayer = 4;

// The fixture puts projectiles into the shared pools by hand and lets each test drive them one
// step at a time. The cells are 32 pixels wide and high, so column 4, row 6 covers h 128 to 159
// and v 192 to 223, and the distances in the tests follow from that.
class Projectiles : public EffectsInPlay {
protected:
    void SetUp() override {
        EffectsInPlay::SetUp();
        InitLayouts(frameLIST, &curFrame);  // a stuck bolt changes its action keeping its align point
        levelEXTRA.Reset();
        // The pools are global, so a projectile left on by an earlier test would be stepped along
        // with the new one.
        for (uint32_t i = 0; i < ROCK.Size(); i++) ROCK[i].Reset(), ROCK[i].base.on = 0;
        for (uint32_t i = 0; i < LIFT.Size(); i++) LIFT[i].Reset(), LIFT[i].base.on = 0;
        // The rectangle is given as top, left, bottom, right: he stands at h 500 to 532, well to
        // the right of the walls the tests build in columns 3 to 10.
        StandHero(Rect{300, 500, 364, 532});
        halloweenMODE = 0;
    }
    void TearDown() override {
        // One test leaves holiday mode on and another puts a pool sprite in the hero's hand, so
        // both are cleared here before the base fixture is torn down.
        halloweenMODE = 0;
        HERO.Reset();
        HERO.base.on = 0;
        EffectsInPlay::TearDown();
    }

    // A wall cell of `piece`: layer 4 holds the piece, solid all over.
    void Wall(int16_t column, int16_t row, uint16_t piece) {
        // Paint supplies a piece whose mask is solid. That mask is lent to the wanted piece
        // number, which then replaces the painted one in the cell, so the code under test meets a
        // full wall with exactly the number it looks for.
        const uint16_t painted = Paint(column, row, kPieceLayer, kStone);
        mainLEVEL.maskTable[piece] = mainLEVEL.maskTable[painted];
        mainLEVEL.SetPiece(kPieceLayer, Cell(column, row), piece);
    }
    static int32_t Cell(int16_t column, int16_t row) { return int32_t(row) * mainLEVEL.sizeX + column; }

    // A projectile in flight centred on (h, v).
    static SpriteVT& Launch(int16_t action, int16_t h, int16_t v, int32_t angle) {
        // Slot 0 is used every time, so a new launch replaces the projectile before it.
        SpriteVT& s = ROCK[0];
        s.Reset();
        StartAction(s, action);
        CentreOnFrame(s, h, v);
        // The position is also kept in 1/256 pixel, so 176 becomes 45056. It has to agree with the
        // rectangle centred just above, or the two would describe different places.
        s.posH = h * 256;
        s.posV = v * 256;
        hero::Angle(s) = angle;
        hero::Speed(s) = 8;
        s.Activate();
        rockNum = 0;
        return s;
    }

    static SpriteVT& Bolt(int16_t h, int16_t v, int8_t facing) {
        SpriteVT& bolt = ROCK[0];
        bolt.Reset();
        StartAction(bolt, action::arrow);
        CentreOnFrame(bolt, h, v);
        bolt.facing = facing;
        // A bolt moves by its horizontal speed rather than by an angle: 20 pixels a step, with the
        // sign of its facing.
        bolt.speedH = 20 * facing;
        // With 10 on the timer the bolt flies level for eleven steps and begins to drop in the
        // twelfth.
        hero::ActionTimer(bolt) = 10;
        bolt.Activate();
        return bolt;
    }
};

TEST_F(Projectiles, ARockThrownLeftIntoStoneTurnsBackSpentAndFallsThroughTheFloorOutOfTheAction) {
    Wall(4, 6, 77);
    Wall(5, 8, 77);  // a floor below: a spent rock passes through it
    // The rock starts 16 pixels right of the stone's edge at h 160 and heads left at 8 a step. The
    // first step already brings the hit, which turns the angle from 180 to 0 and cuts the speed
    // from 8 to 1.
    SpriteVT& rock = Launch(action::rock, 176, 208, 180);
    MoveRocks();
    EXPECT_EQ(hero::Spent(rock), 1) << "spent";
    EXPECT_EQ(hero::Angle(rock), 0);
    EXPECT_EQ(hero::Speed(rock), 1);
    int16_t lastTop = rock.base.rect.top;
    int steps = 1;
    while (rock.base.on && steps < 60) {
        MoveRocks();
        EXPECT_GE(rock.base.rect.top, lastTop);
        lastTop = rock.base.rect.top;
        steps++;
    }
    EXPECT_FALSE(rock.base.on) << "it left the action rectangle";
    // The floor cell in row 8 begins at v 256, right under the rock, so a last top beyond 256
    // shows that the floor did not hold it.
    EXPECT_GT(lastTop, 8 * 32) << "it fell through the floor";
}

TEST_F(Projectiles, AStoneballSplatsThroughTheGlowTableAndAHolidayRockAsAnEgg) {
    struct Case {
        int16_t action;
        uint8_t holiday;
        uint16_t* table;
        int8_t alpha;
    };
    for (const Case c : {Case{action::stoneball, 0, glowTABLE, 10}, Case{action::rock, 1, eggTable, 32}}) {
        Wall(4, 6, 77);
        halloweenMODE = c.holiday;
        SpriteVT& s = Launch(c.action, 176, 208, 180);
        // Alpha starts at 32 in both cases, so the stoneball's 10 is a value set by the splat,
        // while the egg leaves it as it was.
        s.color.alpha = 32;
        MoveRocks();
        EXPECT_EQ(s.base.action, action::splat) << c.action;
        EXPECT_EQ(s.lookup, c.table) << c.action;
        EXPECT_EQ(s.color.alpha, c.alpha) << c.action;
        std::vector<int> steps;
        for (int i = 0; i < 6 && s.base.on; i++) {
            AnimateRocks();
            // The step is noted after the call, so the call that switches the splat off is
            // recorded too. That gives the second 4 in the list.
            steps.push_back(s.base.step);
        }
        EXPECT_EQ(steps, (std::vector<int>{1, 2, 3, 4, 4})) << "a splat lasts 5 animation steps";
        EXPECT_FALSE(s.base.on);
    }
}

TEST_F(Projectiles, TheFirstFireballWarmsTheFireplaceAndTheSecondLightsIt) {
    // Piece 7782 is the upper half of the fireplace, in row 6. The level remembers the fire by its
    // lower half, so a hit here is stored as the cell in row 7.
    Wall(4, 6, 7782);
    // Each of the first two fireballs adds 10, from 0 to 10 and then to 20. At 20 the fire burns,
    // and the third fireball below is used up without adding heat.
    for (const int8_t heat : {10, 20}) {
        SpriteVT& ball = Launch(action::fireball, 176, 208, 180);
        MoveRocks();
        EXPECT_FALSE(ball.base.on) << "the fireplace takes the fireball";
        EXPECT_EQ(levelEXTRA.fireCount, heat);
        EXPECT_EQ(levelEXTRA.fireCell, Cell(4, 7)) << "the lower cell of the upper piece";
    }
    SpriteVT& ball = Launch(action::fireball, 176, 208, 180);
    MoveRocks();
    EXPECT_EQ(levelEXTRA.fireCount, 20) << "a burning fireplace only flames at the impact";
    EXPECT_FALSE(ball.base.on);
}

// Lit by two fireballs, the fire burns up to 80 and then opens the way
// behind it; the hero file writes that to disk, so the way stays open.
TEST_F(Projectiles, ABurningFireplaceOpensTheWayAtEightyAndTheHeroFileKeepsIt) {
    // The file object has to live to the end of the test, because the flag is read back from disk
    // through it.
    const HeroFileOnDisk file("fireplace.ru3hero");
    heroFILE.witchCaveOpen = 0;
    Wall(4, 6, 7782);
    for (int i = 0; i < 2; i++) {
        Launch(action::fireball, 176, 208, 180);
        MoveRocks();
    }
    ASSERT_EQ(levelEXTRA.fireCount, 20);
    int steps = 0;
    // The count returning to 0 is the sign that the way has opened. In that case the loop
    // condition stops before it raises steps, so steps equals the number of FireplaceStep calls.
    while (levelEXTRA.fireCount != 0 && steps++ < 100) {
        EXPECT_EQ(heroFILE.witchCaveOpen, 0) << "still burning at step " << steps;
        FireplaceStep();
    }
    // The fire gains one a step, so 60 steps take it from 20 to 80, and the step after that opens
    // the way.
    EXPECT_EQ(steps, 61) << "up from 20 to 80, then it opens";
    EXPECT_EQ(mainLEVEL.GetPiece(kPieceLayer, Cell(4, 7)), 9065);
    EXPECT_EQ(mainLEVEL.GetPiece(kPieceLayer, Cell(4, 6)), 8809);
    EXPECT_EQ(heroFILE.witchCaveOpen, 1);
    EXPECT_EQ(file.SavedFlag("Witch Cave Open"), 1);
    heroFILE.witchCaveOpen = 0;
}

TEST_F(Projectiles, ARockInTheHandGoesWhenTheHeroMovesAndTheCountStays) {
    heroFILE.heroInfo.rocks = 7;
    SpriteVT& rock = Launch(action::rock, 500, 320, 0);
    // The rock and the hero refer to each other, through the held flag and the attached pointer.
    // Both ends have to be cleared when the rock goes, or the hero would keep pointing at a free
    // pool slot.
    hero::Held(rock) = 1;
    HERO.attached = &rock;
    MoveRocks();
    EXPECT_TRUE(rock.base.on) << "kept while he stands";
    HERO.base.action = act::run;
    MoveRocks();
    EXPECT_FALSE(rock.base.on);
    EXPECT_EQ(hero::Held(rock), 0);
    EXPECT_EQ(HERO.attached, nullptr);
    // A rock lost from the hand this way leaves the number he carries at 7.
    EXPECT_EQ(heroFILE.heroInfo.rocks, 7);
}

TEST_F(Projectiles, ABoltFliesTwentyAStepAndDropsFromItsTwelfthStepUpToEight) {
    SpriteVT& bolt = Bolt(100, 300, 1);
    std::vector<int32_t> drops;
    int16_t left = bolt.base.rect.left;
    for (int i = 0; i < 60 && bolt.base.on; i++) {
        const int16_t top = bolt.base.rect.top;
        MoveSprite_Arrow(bolt, false);
        EXPECT_EQ(bolt.base.rect.left - left, 20);
        left = bolt.base.rect.left;
        drops.push_back(bolt.base.rect.top - top);
        if (drops.size() == 90) break;
    }
    // The checks below index up to 22, so a bolt that went off too early has to stop the test
    // here.
    ASSERT_GE(drops.size(), 24u);
    // The first eleven steps have no drop. The drop is 1 in the twelfth step and 2 eleven steps
    // later, at index 22, and it is never more than 8.
    EXPECT_EQ(std::count(drops.begin(), drops.begin() + 11, 0), 11);
    EXPECT_EQ(drops[11], 1);
    EXPECT_EQ(drops[22], 2);
    EXPECT_LE(*std::max_element(drops.begin(), drops.end()), 8);
}

TEST_F(Projectiles, ABoltSticksInAWallQuiversAndGoesInTheTwentyFirstStepFromTheOneItStuckIn) {
    // The wall covers h 320 to 351. One step of 20 takes the bolt's centre from 300 to 320, into
    // the wall, so it sticks in the first step.
    Wall(10, 9, 77);
    SpriteVT& bolt = Bolt(300, 300, 1);
    MoveSprite_Arrow(bolt, false);
    ASSERT_EQ(bolt.base.action, action::arrowstick);
    // The tip lies 11 pixels ahead of the centre, and 319 is the last pixel column before the
    // wall.
    EXPECT_LE(bolt.base.rect.left + (bolt.base.rect.right - bolt.base.rect.left) / 2 + 11, 319)
        << "its tip backed out of the wall";
    std::string frames;
    int steps = 0;
    while (bolt.base.on && steps < 30) {
        MoveSprite_Arrow(bolt, false);
        frames += char('0' + bolt.base.step);
        steps++;
    }
    // The step it stuck in counted its timer down once already: it goes in
    // the 21st step counting that one.
    EXPECT_EQ(steps, 20);
    // Eight steps swing between frames 1 and 2, then twelve rest on frame 0, which makes the 20
    // steps counted above.
    EXPECT_EQ(frames, "12121212" + std::string(12, '0'));
}

TEST_F(Projectiles, ABarrierTurnsABoltBackMirrored) {
    // This wall is as solid as the stone in the test before, and bolt and distance are the same.
    // The piece number alone makes the difference between sticking and turning back.
    Wall(10, 9, 285);
    SpriteVT& bolt = Bolt(300, 300, 1);
    MoveSprite_Arrow(bolt, false);
    EXPECT_EQ(bolt.base.action, action::arrow);
    EXPECT_EQ(bolt.facing, -1);
    EXPECT_EQ(bolt.speedH, -20);
    EXPECT_EQ(hero::Deflected(bolt), 1) << "deflected";
}

TEST_F(Projectiles, BricksBreakInAFlashAndTheLastFiresSwitchChannelZeroButAFullPoolBreaksNothing) {
    Wall(3, 3, 149);
    Wall(6, 3, 149);
    // With every slot taken there is no room for the flash. BreakBrick then refuses and leaves the
    // brick whole, so a brick never vanishes without its effect.
    for (uint32_t i = 0; i < EXTRA.Size(); i++) EXTRA[i].base.on = 1;
    EXPECT_FALSE(BreakBrick(Cell(3, 3)));
    EXPECT_EQ(mainLEVEL.GetPiece(kPieceLayer, Cell(3, 3)), 149);
    for (uint32_t i = 0; i < EXTRA.Size(); i++) EXTRA[i].base.on = 0;

    SetCallTraceOn(true);
    EXPECT_TRUE(BreakBrick(Cell(3, 3)));
    EXPECT_EQ(mainLEVEL.GetPiece(kPieceLayer, Cell(3, 3)), 0);
    // With the whole pool free the flash lands in the last slot, so that is where the test looks
    // for it.
    const SpriteVT& flash = EXTRA[EXTRA.Size() - 1];
    EXPECT_EQ(flash.base.action, action::breakbrick);
    EXPECT_EQ(flash.level, 32);
    EXPECT_EQ(flash.color.red, 48);
    // The switch action itself is not run for its effect here. The call trace is searched for its
    // line, and the count is taken anew at each use, so 0 and then 1 shows that the second brick
    // fired it once.
    const auto fired = [] {
        const std::vector<std::string>& log = CallTraceLog();
        return std::count(log.begin(), log.end(), "DoSwitchAction 0");
    };
    EXPECT_EQ(fired(), 0) << "a brick is left";
    EXPECT_TRUE(BreakBrick(Cell(6, 3)));
    EXPECT_EQ(fired(), 1) << "the last brick";
    SetCallTraceOn(false);
}

TEST_F(Projectiles, AStalactiteHangsShakesForTwentyStepsAndFallsFasterUpToTwentyFour) {
    SpriteVT& s = STALAC[0];
    StartAction(s, action::stalac);
    CentreOnFrame(s, 200, 40);
    // The 25 steps split in two: five hanging still, then the last 20 shaking.
    hero::ActionTimer(s) = 25;  // steps left hanging
    s.Activate();
    std::vector<int> shifts;
    for (int i = 0; i < 25; i++) {
        const int16_t left = s.base.rect.left;
        MoveStalactites();
        // Each entry is the shift of one step, not the distance from the start, so shaking appears
        // as 1 and then -1 about the resting place.
        shifts.push_back(s.base.rect.left - left);
    }
    EXPECT_EQ(std::count(shifts.begin(), shifts.begin() + 5, 0), 5) << "still for five steps";
    EXPECT_EQ(shifts[5], 1);
    EXPECT_EQ(shifts[6], -1);
    std::vector<int32_t> speeds;
    for (int i = 0; i < 7 && s.base.on; i++) {
        MoveStalactites();
        speeds.push_back(s.speedV);
    }
    // The speed grows by 4 a step and reaches 24 in the sixth; the seventh step shows that it
    // stays there.
    EXPECT_EQ(speeds, (std::vector<int32_t>{4, 8, 12, 16, 20, 24, 24}));
}

}  // namespace
