// Rats, snakes and grubs starting on a rope or on the floor, with the
// draws each start makes in order; spiders under the ceiling; the
// labyrinths' turn-back; a generator's live count.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/text/strings.h"
#include "game/core/game_state.h"
#include "game/enemies/pests/pest_spawners.h"
#include "pest_room_fixture.h"
#include "support/random_draw_log.h"

namespace {

// Starts pests through the spawner functions and checks what each start leaves in the pool, along
// with the random draws it made on the way. A generator is passed by its index, 3 for the one Gen
// sets up and -1 for none. Tests that empty the pool first find the new pest in slot 35, the
// highest. The labyrinth test writes the level's name and built-in flag, which are globals, so
// TearDown clears them for the tests that follow.
class PestSpawners : public PestRoom {
protected:
    void TearDown() override {
        mainLEVEL.builtIn = 0;
        levelNAME[0] = 0;
        PestRoom::TearDown();
    }
    // param holds the direction, 0 meaning none is given, and genByte2 the number of ropes to
    // choose from. The reference is to the pool's own entry, so a test can watch its live count
    // change after a spawn.
    static Generator& Gen(int8_t direction, uint8_t ropes) {
        Generator& g = GENER[3];
        g.Reset();
        g.active = 1;
        g.param = direction;
        g.genByte2 = int8_t(ropes);
        return g;
    }
    // The texts keep the order of the draws, so comparing the whole list catches a missing, extra
    // or swapped draw.
    static std::vector<std::string> Texts(const RandomDrawLog& log) {
        std::vector<std::string> texts;
        for (const RecordedDraw& d : log.draws()) texts.push_back(d.text);
        return texts;
    }
};

TEST_F(PestSpawners, EachStartDrawsFacingRopesAndStepOnlyWhereItNeedsThem) {
    // Column 5 covers h 160 to 191 and row 8 covers v 256 to 287, so the point is the middle of
    // the cell.
    Paint(5, 8, 4, kRope);  // a rope cell: (176, 272) lies on it
    // The facing draw and a snake's step draw read alike.
    const std::string facing = "RandomOf( 2 )", ropes = "RandomOf( ropeCount )", step4 = "RandomOf( 4 )";
    // A rat draws its facing only when no generator gives a direction, and a rope only when the
    // generator has some. Pests starting on a rope or in the air draw no step. The single
    // RandomOf( 2 ) of the floor snake is its step, as its generator already sends it right.
    struct Case {
        const char* what;
        int8_t kind;
        int8_t direction;  // the generator's; 9: no generator
        uint8_t ropes;
        bool onRope, onFloor;
        std::vector<std::string> draws;
        int16_t action;
    } cases[] = {
        {"rat of a right-going generator", pest::kRat, 1, 0, false, true, {step4}, action::ratwalk},
        {"rat placed in the level", pest::kRat, 9, 0, false, true, {facing, step4}, action::ratwalk},
        {"rat with ropes, no direction", pest::kRat, 0, 3, false, true, {facing, ropes, step4}, action::ratwalk},
        {"rat on a rope", pest::kRat, 9, 0, true, false, {facing}, action::ratfall},
        {"snake on a rope", pest::kSnake, -1, 2, true, false, {ropes}, action::snaketwist},
        {"snake on the floor", pest::kSnake, 1, 0, false, true, {facing}, action::snake},
        {"grub set on the floor", pest::kGrub, 1, 0, false, true, {step4}, action::grub},
        {"grub dropped at the point", pest::kGrub, 1, 0, false, false, {}, action::grubfall},
        {"grub on a rope", pest::kGrub, 1, 0, true, false, {}, action::grubfall},
    };
    for (const Case& c : cases) {
        // Without this the pest of the case before would still hold slot 35, and the checks below
        // would read that one.
        EmptyPools();
        const int8_t gen = c.direction == 9 ? int8_t(-1) : int8_t(3);
        if (gen >= 0) Gen(c.direction, c.ropes);
        // Floor cases start at 382, two pixels above the floor top, so the later check of the
        // bottom edge shows that the start moved the pest down to 384.
        const int16_t h = c.onRope ? 176 : 400, v = c.onRope ? 272 : c.onFloor ? int16_t(kFloorTop - 2) : int16_t(300);
        RandomDrawLog log;
        ASSERT_TRUE(NewRat(h, v, gen, c.onFloor, c.kind)) << c.what;
        EXPECT_EQ(Texts(log), c.draws) << c.what;
        const SpriteVT& p = PEST[35];
        EXPECT_EQ(p.base.action, c.action) << c.what;
        EXPECT_EQ(pest::Kind(p), c.kind) << c.what;
        EXPECT_EQ(pest::Alive(p), 1) << c.what;
        if (c.direction == 1) {
            EXPECT_EQ(p.facing, 1) << c.what;
        }
        // The choice counts from 1 up to the generator's number of ropes; 0 is kept for a pest
        // with no rope to look for.
        if (c.ropes) {
            EXPECT_GE(pest::RopeChoice(p), 1) << c.what;
            EXPECT_LE(pest::RopeChoice(p), c.ropes) << c.what;
        } else {
            EXPECT_EQ(pest::RopeChoice(p), 0) << c.what;
        }
        // Frames are 16 x 16 here, so the centre is 8 pixels in from the left and top.
        const int16_t centreH = int16_t(p.base.rect.left + 8), centreV = int16_t(p.base.rect.top + 8);
        // A rat on a rope starts 6 pixels behind it as seen from its facing: at h 176 its centre
        // is 170 facing right and 182 facing left. A snake keeps 2 pixels behind, and a falling
        // grub stays on the point itself.
        if (c.action == action::ratfall) {
            EXPECT_EQ(centreH, h - 6 * p.facing) << c.what;
            EXPECT_EQ(p.speedV, 10) << c.what;
        } else if (c.action == action::snaketwist) {
            EXPECT_EQ(centreH, h - 2 * p.facing) << c.what;
        } else if (c.action == action::grubfall) {
            EXPECT_EQ(centreH, h) << c.what;
            EXPECT_EQ(centreV, v) << c.what;
        } else if (c.onFloor) {
            EXPECT_EQ(p.base.rect.bottom, kFloorTop) << c.what << ": set down on the floor";
        }
        const int32_t speed = c.kind == pest::kRat ? 2 : c.kind == pest::kSnake ? 6 : 0;
        EXPECT_EQ(p.speedH, speed * p.facing) << c.what;
        EXPECT_EQ(p.generator, gen) << c.what;
    }
}

TEST_F(PestSpawners, AGeneratorCountsOnlyThePestsMadeForIt) {
    Generator& g = Gen(1, 0);
    ASSERT_TRUE(NewRat(300, kFloorTop, 3, 1, pest::kRat));
    EXPECT_EQ(g.live, 1);
    // With the pool full the second start fails, and a failed start must leave the count at 1, or
    // the generator would count a pest that never existed.
    for (uint32_t i = 0; i < PEST.Size(); i++) PEST[i].base.on = 1;
    EXPECT_FALSE(NewSnake(300, kFloorTop, 3, 1));
    EXPECT_EQ(g.live, 1);
}

TEST_F(PestSpawners, InALabyrinthAPestFacingANearWallTurnsBackAndTakesTheFirstRope) {
    // The rat at 300 looks as far as 324, past the wall's edge at 320, and turns; the one at 260
    // reaches 284 and keeps its way.
    Paint(10, 11, 3, 255);  // a wall from x 320, 24 pixels ahead of a rat at 300
    mainLEVEL.builtIn = 1;
    struct Case {
        const char* level;
        int16_t h;
        // A positive choice is compared exactly. The -1 stands for no fixed choice, and then the
        // rope only has to be 1 or more.
        int8_t facing, ropeChoice;
    } cases[] = {
        {"West Labyrinth", 300, -1, 1},
        {"East Labyrinth", 260, 1, 1},  // no wall within 24: it keeps its way
        {"Menagerie", 300, 1, -1},      // elsewhere: the generator's rope count stands
        {"west labyrinth", 300, 1, -1},  // room names match with their case
    };
    for (const Case& c : cases) {
        EmptyPools();
        CToPStr(c.level, levelNAME);
        // The generator sends its pests right, so a rat facing left can only have been turned by
        // the labyrinth rule.
        Gen(1, 3);
        ASSERT_TRUE(NewRat(c.h, kFloorTop, 3, 1, pest::kRat)) << c.level;
        const SpriteVT& rat = PEST[35];
        EXPECT_EQ(rat.facing, c.facing) << c.level;
        EXPECT_EQ(rat.base.flipH, c.facing == -1 ? 1 : 0) << c.level;
        if (c.ropeChoice > 0) {
            EXPECT_EQ(pest::RopeChoice(rat), c.ropeChoice) << c.level;
        } else {
            EXPECT_GE(pest::RopeChoice(rat), 1) << c.level;
        }
    }
}

TEST_F(PestSpawners, ASpiderHangsUnderTheCeilingAboveItsPoint) {
    // The point at h 272 is the middle of column 8, which covers 256 to 287, so the ceiling is
    // straight above it.
    Paint(8, 5, 3, 255);  // a ceiling: row 5, its lowest row 191
    RandomDrawLog log;
    ASSERT_TRUE(NewSpider(272, 250));
    const SpriteVT& spider = PEST[35];
    EXPECT_EQ(log.size(), 1u) << "its facing only";
    EXPECT_EQ(spider.base.action, action::spider);
    // The spider's top row shares the ceiling's lowest row, 5 x 32 + 31 = 191, so it hangs with no
    // gap.
    EXPECT_EQ(spider.base.rect.top, 191);
    EXPECT_EQ(pest::Kind(spider), pest::kSpider);
    EXPECT_EQ(spider.generator, -1);
    EXPECT_EQ(spider.base.flipH, spider.facing == -1 ? 1 : 0);
}

}  // namespace
