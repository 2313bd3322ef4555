// The generators: what each type spawns and how it re-arms, limits and odds,
// the parachute delay, the range edge that switches a generator off, and the
// live counts kept by creatures leaving play, with their random draws.
#include <gtest/gtest.h>

#include "game/core/lookup_tables.h"
#include "game/enemies/enemies_in_play.h"
#include "game/enemies/enemy_off.h"
#include "game/enemies/generators.h"
#include "support/random_draw_log.h"

namespace {

namespace gt = generator_type;

// Tests the generators from both ends: CheckGenerators counts down, spawns and tests the range,
// while EnemyOff and EnemyKill take a creature out, lower its generator's live count and re-arm
// the countdown. The two are tied by the slot number each creature carries in its generator field,
// with -1 for none. Gen and Offspring set up either end by hand. Draws are counted with
// RandomDrawLog, because one draw more or less would shift the random sequence for all that
// follows.
class Generators : public EnemiesInPlay {
protected:
    static int LivePests() {
        // Counts the sprites in the pool itself, as a check that does not depend on the
        // generators' live counts.
        int live = 0;
        for (uint32_t i = 0; i < PEST.Size(); i++) live += PEST[i].base.on;
        return live;
    }
    // A pest of GENER[slot] in play, counted in its live count.
    static SpriteVT& Offspring(int8_t slot) {
        // The pest is put in play without its generator, so the live count is raised by hand;
        // leaving play takes it down again, and the tests expect it to end at 0.
        SpriteVT& pest = Put(PEST, pestNum, action::ratwalk);
        pest.generator = slot;
        pest.byteP = 1;  // alive
        GENER[uint32_t(slot)].live++;
        return pest;
    }
};

TEST_F(Generators, ACreatureLeavingPlayReArmsItsGeneratorByTypeSkillAndKill) {
    struct Case {
        const char* what;
        int16_t type;
        int8_t skill;
        bool killed;
        int8_t maximum;
        uint8_t quickRespawn;
        int16_t timerBefore;
        int lo, hi;  // the countdown lies in [lo, hi]
        size_t draws;
    };
    // A slider's countdown is redrawn only below 30, so 29 costs a draw and 30 stands. A killed
    // rat, snake or grub with a limit waits longer on lower skills. Lost ones, and kills under
    // quick respawn, get the plain delay of 40 to 59; a kill without a limit adds 15 to it.
    const Case cases[] = {
        {"slider, countdown short", gt::kSlidingMutant, 0, false, 2, 0, 29, 20, 39, 1},
        {"slider, countdown long", gt::kSlidingMutant, 0, false, 2, 0, 30, 30, 30, 0},
        {"guard door, Novice", gt::kGuardDoor, 0, false, 2, 0, 0, 150, 150, 0},
        {"guard door, Advanced", gt::kGuardDoor, 3, true, 2, 0, 0, 75, 75, 0},
        {"walker", gt::kWalkingMutant, 1, true, 2, 0, 0, 75, 149, 1},
        {"rat killed, Novice, limit 2", gt::kRat, 0, true, 2, 0, 0, 150, 179, 1},
        {"rat killed, Advanced, limit 2", gt::kRat, 3, true, 2, 0, 0, 60, 89, 1},
        {"rat killed, no limit", gt::kRat, 0, true, 0, 0, 0, 40 + 15, 59 + 15, 1},
        {"rat lost", gt::kRat, 0, false, 2, 0, 0, 40, 59, 1},
        {"rat killed, quick respawn", gt::kRat, 0, true, 2, 1, 0, 40, 59, 1},
        {"snake killed, Novice", gt::kSnake, 0, true, 2, 0, 0, 225, 299, 1},
        {"grub killed, Beginner", gt::kGrub, 1, true, 2, 0, 0, 195, 269, 1},
        {"snake killed, Intermediate", gt::kSnake, 2, true, 2, 0, 0, 120, 149, 1},
        {"grub killed, Advanced", gt::kGrub, 3, true, 2, 0, 0, 75, 104, 1},
        {"snake lost", gt::kSnake, 3, false, 2, 0, 0, 40, 59, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        heroFILE.skill = c.skill;
        Generator& g = Gen(3, c.type);
        g.maximum = c.maximum;
        g.genByte1 = c.quickRespawn;
        // The upper bound is not included, so these give 40 to 59.
        g.delay2 = 40, g.delay3 = 60;
        g.timer = c.timerBefore;
        SpriteVT& pest = Offspring(3);
        // Built last, so only the draws made by leaving play are counted.
        RandomDrawLog log;
        if (c.killed)
            EnemyKill(&pest);
        else
            EnemyOff(&pest);
        EXPECT_GE(g.timer, c.lo);
        EXPECT_LE(g.timer, c.hi);
        EXPECT_EQ(log.size(), c.draws);
        EXPECT_EQ(g.live, 0);
        EXPECT_FALSE(pest.base.on);
        EXPECT_EQ(pest.generator, -1);
        // A kill clears the alive flag, while merely leaving play keeps it.
        EXPECT_EQ(pest.byteP, c.killed ? 0 : 1);
    }
}

TEST_F(Generators, AStonedCreatureLeavingPlayCountsAsAKillAndACreatureWithoutAGeneratorTouchesNone) {
    // Only the address matters: the rat is stoned because its lookup equals stoneTABLE.
    uint16_t stone[1] = {};
    stoneTABLE = stone;
    Generator& g = Gen(5, gt::kRat);
    g.maximum = 2;
    // Equal delays would re-arm a lost rat at exactly 40. A kill on Novice with a limit gives at
    // least 150, so the result shows which rule was applied.
    g.delay2 = g.delay3 = 40;
    SpriteVT& rat = Offspring(5);
    rat.lookup = stoneTABLE;
    EnemyOff(&rat);
    EXPECT_GE(g.timer, 150) << "a stoned rat counts as killed";
    SpriteVT& stray = Put(PEST, pestNum, action::ratwalk);
    stray.generator = 20;  // outside 0 to 15
    // A marker value that any re-arm of this generator would overwrite.
    g.timer = 7;
    EnemyOff(&stray);
    EXPECT_EQ(g.timer, 7);
    EXPECT_EQ(g.live, 0);
    stoneTABLE = nullptr;
}

TEST_F(Generators, ATypeWithoutAReArmRuleKeepsItsCountdownAndRaisesNoAlert) {
    Generator& g = Gen(2, gt::kMoth);
    g.timer = 12;
    SpriteVT& pest = Offspring(2);
    // The capture has to start before the creature leaves, or an alert printed then would be
    // missed.
    testing::internal::CaptureStderr();
    EnemyOff(&pest);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(g.timer, 12);
    EXPECT_EQ(g.live, 0);
}

TEST_F(Generators, EqualDelayBoundsReArmExactlyWithoutADraw) {
    Generator& g = Gen(0, gt::kRat);
    // Bounds of 33 and 33 leave nothing to choose, so the countdown is set without a draw.
    g.delay2 = g.delay3 = 33;
    RandomDrawLog log;
    CheckGenerators();
    EXPECT_EQ(g.timer, 33);
    // The rat's own placement draws; the generator's re-arm draws nothing.
    for (const RecordedDraw& draw : log.draws()) EXPECT_NE(draw.file, "generators.cpp") << draw.text;
    EXPECT_EQ(LivePests(), 1);
    EXPECT_EQ(g.live, 1);
    EXPECT_EQ(generNum, -1);
}

TEST_F(Generators, ALimitStopsTheSpawnButNotTheReArmAndMaximumZeroHasNoLimit) {
    Generator& limited = Gen(1, gt::kRat, 300, 200);
    limited.maximum = 1;
    // With no delay each call is a fresh attempt, so three calls make three attempts, of which the
    // limit lets one spawn.
    limited.delay2 = limited.delay3 = 0;
    for (int i = 0; i < 3; i++) CheckGenerators();
    EXPECT_EQ(limited.live, 1);
    EXPECT_EQ(LivePests(), 1) << "attempts at the limit are lost";
    // Switched off so that the calls below run the second generator alone.
    limited.active = 0;
    Generator& open = Gen(0, gt::kGrub, 300, 200);
    for (int i = 0; i < 3; i++) CheckGenerators();
    EXPECT_EQ(open.live, 3) << "maximum 0 spawns at every attempt";
}

TEST_F(Generators, ABottleGeneratorTriesEveryStepAtItsOddsWithItsCountdownAtZero) {
    Generator& g = Gen(0, gt::kBottle);
    g.delay1 = 4;
    // Equal bounds keep the re-arm from drawing, so the log holds just the odds draws and can be
    // compared with the number of tries.
    g.delay2 = g.delay3 = 50;
    int tries = 0;
    RandomDrawLog log;
    while (LivePests() == 0 && tries < 100) {
        CheckGenerators();
        tries++;
        // A failed try must leave the countdown at 0, or the next step would wait instead of
        // trying again.
        if (LivePests() == 0) {
            EXPECT_EQ(g.timer, 0);
        }
    }
    EXPECT_EQ(size_t(tries), log.size()) << "one draw a try";
    EXPECT_EQ(g.timer, 50);
    EXPECT_EQ(LivePests(), 1);
}

TEST_F(Generators, TheParachuteDelayShrinksWithSpeedAndAtFullSpeedTakesNoDraw) {
    Generator& g = Gen(0, gt::kParachuteMutant);
    for (int i = 0; i < 20; i++) {
        const int16_t delay = ParachuteDelay(g);
        EXPECT_GE(delay, 60);
        EXPECT_LT(delay, 120);
    }
    // The bounds fit a delay scaled by (256 - speed) / 256: 60 to 119 at speed 0 becomes 30 to 59
    // at 128, and nothing at 256, where no draw is needed.
    g.genLong2 = 128;  // speed
    for (int i = 0; i < 20; i++) {
        const int16_t delay = ParachuteDelay(g);
        EXPECT_GE(delay, 30);
        EXPECT_LT(delay, 60);
    }
    g.genLong2 = 256;
    RandomDrawLog log;
    EXPECT_EQ(ParachuteDelay(g), 0);
    EXPECT_EQ(log.size(), 0u);
}

TEST_F(Generators, AParachuteAreaNarrowerThanAParachuteStillDrawsAndDropsAtItsLeft) {
    struct Case {
        int16_t width;
        size_t draws;  // the offset's, the parachute's opening delay, the countdown's
    };
    // The offset has width - 32 to range over. At 32 that is 0 and no draw is taken; at 20 it is
    // -12, which still takes the draw but drops at the left; at 96 it is 64, so the centre lies
    // from 200 + 16 = 216 up to 279.
    for (const Case c : {Case{32, 2}, Case{20, 3}, Case{96, 3}}) {
        SCOPED_TRACE(c.width);
        // Frees the slot the previous case filled, so that each parachutist is found in the same
        // place.
        MUTANT[7].base.on = 0;
        Generator& g = Gen(0, gt::kParachuteMutant, 300, 100);
        g.bounds = Rect{84, 200, 116, int16_t(200 + c.width)};
        g.maximum = 8;
        RandomDrawLog log;
        CheckGenerators();
        EXPECT_EQ(log.size(), c.draws);
        ASSERT_TRUE(MUTANT[7].base.on);
        const int16_t centre = int16_t((MUTANT[7].base.rect.left + MUTANT[7].base.rect.right) / 2);
        if (c.width <= 32) {
            EXPECT_EQ(centre, 216);
        } else {
            EXPECT_GE(centre, 216);
            EXPECT_LT(centre, 216 + 64);
        }
    }
}

TEST_F(Generators, AirborneDropsCountDownAndTheLastSwitchesTheGeneratorOff) {
    levelEXTRA.airborne = 1;
    levelEXTRA.levelFlag4 = 2;  // parachuteRate: drops left
    Generator& g = Gen(0, gt::kParachuteMutant, 300, 100);
    g.bounds = Rect{84, 200, 116, 232};
    // High enough that the limit cannot stop a drop before the airborne count runs out.
    g.maximum = 8;
    g.genLong2 = 256;  // every step
    CheckGenerators();
    EXPECT_EQ(levelEXTRA.levelFlag4, 1);
    EXPECT_TRUE(g.active);
    CheckGenerators();
    EXPECT_EQ(levelEXTRA.levelFlag4, 0);
    EXPECT_FALSE(g.active);
    // Switching off leaves the live count alone: both mutants are still in play.
    EXPECT_EQ(g.live, 2);
}

TEST_F(Generators, ASpawnPointPastTheRangeSwitchesOffGivesItsMarkerBackAndDetachesItsCreatures) {
    // The view is 640 wide at 0: the range ends 64 + 32 pixels past it.
    const int32_t cell = 5;
    struct Case {
        int16_t h;
        int16_t type;
        bool stays;
    };
    // On the right the range ends at 640 + 96 = 736, so 735 stays and 736 goes. On the left the
    // margin is only 32: -32 stays and -33 goes. Boulder, bottle and log generators stay on even
    // at 900.
    for (const Case c : {Case{735, gt::kWalkingMutant, true}, Case{736, gt::kWalkingMutant, false},
                         Case{-33, gt::kRat, false}, Case{-32, gt::kRat, true}, Case{900, gt::kBoulder, true},
                         Case{900, gt::kBottle, true}, Case{900, gt::kFloatingLog, true}}) {
        SCOPED_TRACE(c.h);
        SCOPED_TRACE(c.type);
        // Emptied first, so that 1034 in the cell can only be the marker given back.
        mainLEVEL.SetPiece(8, cell, 0);
        Generator& g = Gen(4, c.type, c.h, 200);
        // A running countdown keeps the generator from spawning during the check.
        g.timer = 5;
        g.genLong3 = cell;  // originCell
        g.genLong4 = 1034;  // originPiece
        SpriteVT& rat = Offspring(4);
        CheckGenerators();
        EXPECT_EQ(bool(g.active), c.stays);
        EXPECT_EQ(mainLEVEL.GetPiece(8, cell), c.stays ? 0 : 1034);
        // Creatures find their generator by slot number, so one left with 4 would later lower the
        // count of whatever generator used that slot next.
        EXPECT_EQ(rat.generator, c.stays ? 4 : -1);
        EXPECT_TRUE(rat.base.on) << "the creature plays on";
        // Switched off directly, not through EnemyOff, so no live count or countdown is touched
        // between cases.
        rat.base.on = 0;
    }
}

TEST_F(Generators, AMothGeneratorOutOfRangeTakesItsMothsAlongAndACellOutsideTheLevelIsNotWritten) {
    Generator& g = Gen(6, gt::kMoth, 2000, 200);
    g.genLong3 = 32 * 32;  // past the last cell
    g.genLong4 = 77;
    SpriteVT& moth = Put(FLY, flyNum, action::moth);
    moth.generator = 6;
    SpriteVT& stranger = Put(FLY, flyNum, action::moth);
    // Carries another slot's number, to show that only the moths of generator 6 are taken out of
    // play.
    stranger.generator = 2;
    CheckGenerators();
    EXPECT_FALSE(g.active);
    EXPECT_FALSE(moth.base.on);
    EXPECT_TRUE(stranger.base.on);
    EXPECT_EQ(flyNum, -1);
}

TEST_F(Generators, AnItemGeneratorMakesItsKindAndAFloatingLogEntersBehindItsSpawnPoint) {
    // For an item generator the type is also the kind of item made, which is why byteJ is compared
    // with the same 5 below.
    Generator& items = Gen(1, 5);  // bombs
    items.delay2 = items.delay3 = 20;
    Generator& logs = Gen(0, gt::kFloatingLog, 200, 300);
    logs.param = -1;  // travelling left
    heroFILE.skill = 0;
    // Both countdowns stand at 0 after Gen, so a single check makes the bomb and the log.
    CheckGenerators();
    int bombs = 0;
    for (uint32_t i = 0; i < ITEM.Size(); i++) bombs += ITEM[i].base.on && ITEM[i].byteJ == 5;
    EXPECT_EQ(bombs, 1);
    EXPECT_EQ(items.timer, 20);
    const SpriteVT& log = LIFT[15];
    ASSERT_TRUE(log.base.on);
    EXPECT_EQ(log.base.action, action::logfloat);
    // Travelling left, the log starts 40 pixels to the right of its spawn point at 200, with its
    // left edge at 240.
    EXPECT_EQ(log.base.rect.left, 200 + 48 - 8);
    EXPECT_EQ(log.speedH, -2);
    EXPECT_EQ(log.base.flipH, 1);
    EXPECT_EQ(log.clipRect.bottom, 308);
    EXPECT_EQ(logs.timer, 45) << "Novice";
}

}  // namespace
