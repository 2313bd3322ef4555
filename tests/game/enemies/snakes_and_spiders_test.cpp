// Snakes: turning toward a hero behind them, biting, ropes passed and
// climbed, the stamp that forbids a descent, the twist down a rope.
// Spiders: the draws of a standing spider, fleeing rocks, dropping on the
// hero, the climb back, and the fade of a dead one.
#include <gtest/gtest.h>

#include <string>

#include "engine/levels/level.h"
#include "game/core/globals.h"
#include "game/core/lookup_tables.h"
#include "game/enemies/pests/pest_driver.h"
#include "game/herofile/hero_file.h"
#include "pest_room_fixture.h"
#include "support/random_draw_log.h"

namespace {

class SnakesAndSpiders : public PestRoom {
protected:
    void SetUp() override {
        PestRoom::SetUp();
        for (int16_t c = 0; c < 30; c++) Paint(c, 15, 3, kFloor);  // a lower floor, top 480
        HERO.base.rect = HERO.realRect = Rect{0, 900, 32, 932};     // far away
        hero::Alive(HERO) = 1;
    }
    void TearDown() override {
        HERO.base.rect = HERO.realRect = Rect{};
        hero::Alive(HERO) = 0;
        PestRoom::TearDown();
    }
    static SpriteVT& Snake(int16_t h, int8_t facing) {
        return PutPest(35, pest::kSnake, action::snake, h, kFloorTop, facing, 6 * facing);
    }
    static void HeroAt(int16_t h, int16_t bottom) {
        HERO.base.rect = HERO.realRect = Rect{int16_t(bottom - 32), int16_t(h - 8), bottom, int16_t(h + 8)};
    }
    static int Draws(const RandomDrawLog& log, const std::string& text) {
        int n = 0;
        for (const RecordedDraw& d : log.draws()) n += d.text == text;
        return n;
    }
};

TEST_F(SnakesAndSpiders, ASnakeTurnsToAHeroBehindItOnItsFloorOnlyAboveNoviceAndOffCooldown) {
    struct Case {
        const char* what;
        int8_t skill;
        int16_t heroH, heroBottom;
        int32_t cooldown;
        bool turns;
    } cases[] = {
        {"behind on its floor", 1, 200, kFloorTop, 0, true},
        {"feet one pixel higher", 1, 200, kFloorTop - 1, 0, false},
        {"in front", 1, 400, kFloorTop, 0, false},
        {"beyond 200 pixels", 1, 91, kFloorTop, 0, false},
        {"just turned", 1, 200, kFloorTop, 30, false},
        {"on Novice", 0, 200, kFloorTop, 0, false},
    };
    for (const Case& c : cases) {
        heroFILE.skill = c.skill;
        SpriteVT& snake = Snake(300, 1);
        pest::TurnCooldown(snake) = c.cooldown;
        HeroAt(c.heroH, c.heroBottom);
        SeedForDraw(20, 1, true, 1);  // the draw after the crawl's first is 0
        RandomDrawLog log;
        Step();
        EXPECT_EQ(snake.facing == -1, c.turns) << c.what;
        EXPECT_EQ(Draws(log, "RandomOf( 20 )") > 0, c.skill > 0 && c.cooldown == 0) << c.what;
    }
}

TEST_F(SnakesAndSpiders, ASnakeStopsToBiteAHeroWhoCanBeHurtButAMedusaSnakeNever) {
    uint16_t* const saved = medusaTABLE;
    uint16_t medusa[1] = {};
    medusaTABLE = medusa;
    struct Case {
        const char* what;
        int8_t heroAlive;
        bool medusa;
        bool stays;
    } cases[] = {{"bites", 1, false, true}, {"hero cannot be hurt", 0, false, false}, {"medusa", 1, true, false}};
    for (const Case& c : cases) {
        SpriteVT& snake = Snake(300, 1);
        pest::RopeChoice(snake) = 1;
        if (c.medusa) snake.lookup = medusaTABLE;
        HeroAt(310, kFloorTop);
        hero::Alive(HERO) = c.heroAlive;
        const int16_t left = snake.base.rect.left;
        Step();
        EXPECT_EQ(snake.base.rect.left == left, c.stays) << c.what;
    }
    medusaTABLE = saved;
}

TEST_F(SnakesAndSpiders, ASnakeWithThreeRopesToGoClimbsDownTheThirdButNeverWhereTheStampForbids) {
    for (int16_t column : {8, 11, 14, 17}) RopeThroughFloor(column, 2);
    Stamp(14, 12, pest::kNoDescentStamp);  // the third rope: no descent here
    SpriteVT& snake = Snake(150, 1);
    pest::RopeChoice(snake) = 3;
    for (int i = 0; i < 200 && snake.base.action == action::snake; i++) Step();
    ASSERT_EQ(snake.base.action, action::snakeclimb);
    EXPECT_EQ(pest::RopeChoice(snake), 1);
    EXPECT_GE(CentreH(snake.base.rect), 17 * 32) << "the forbidden rope was not counted";
    // Onto the rope, then one turn of the twist: 18 pixels down, no net sideways move.
    Step();
    ASSERT_EQ(snake.base.action, action::snaketwist);
    const Rect start = snake.base.rect;
    for (int i = 0; i < 4; i++) Step();
    EXPECT_EQ(snake.base.rect.top - start.top, 18);
    EXPECT_EQ(snake.base.rect.left, start.left);
    // It twists to the rope's end and falls from the middle of the rope's column.
    for (int i = 0; i < 40 && snake.base.action == action::snaketwist; i++) Step();
    ASSERT_EQ(snake.base.action, action::snakefall);
    EXPECT_EQ(CentreH(snake.base.rect), 17 * 32 + 16);
    for (int i = 0; i < 40 && snake.base.action != action::snake; i++) Step();
    EXPECT_EQ(snake.base.rect.bottom, 480) << "crawling on the lower floor";
}

TEST_F(SnakesAndSpiders, AStandingSpiderDrawsTwiceAndAThirdTimeOnlyInTheDropColumn) {
    Paint(10, 2, 3, 255);  // a ceiling over the spider, its bottom at 96
    SpriteVT& spider = PutPest(35, pest::kSpider, action::spider, 336, 112, 1);
    struct Case {
        const char* what;
        int16_t heroH;
        size_t draws;
    } cases[] = {{"hero far aside", 600, 2}, {"hero below, within 96", 400, 3}};
    for (const Case& c : cases) {
        spider.base.action = action::spider;
        spider.speedH = 0;
        pest::TimerB(spider) = pest::TimerG(spider) = 0;
        HeroAt(c.heroH, kFloorTop);
        SeedForDraw(100, 1, false);  // no squeak
        RandomDrawLog log;
        Step();
        EXPECT_EQ(log.size(), c.draws) << c.what;
    }
}

TEST_F(SnakesAndSpiders, ASpiderTouchingTheHeroDropsAtOnceAndClimbsBackFromTheViewsBottom) {
    Paint(10, 2, 3, 255);
    SpriteVT& spider = PutPest(35, pest::kSpider, action::spider, 336, 112, 1);
    HeroAt(336, 120);  // touching it
    SeedForDraw(10, 1, false, 2);  // the drop draw is not 0
    Step();
    ASSERT_EQ(spider.base.action, action::spiderdrop);
    EXPECT_EQ(spider.dirV, 1);
    EXPECT_EQ(spider.posH, 336);
    HeroAt(600, kFloorTop);
    // Down to the view's bottom (440; no floor meets it first over a pit) ...
    for (int16_t c = 8; c < 13; c++) Paint(c, 12, 3, 0), Paint(c, 15, 3, 0);
    for (int i = 0; i < 200 && spider.dirV == 1; i++) Step();
    ASSERT_EQ(spider.dirV, -1);
    EXPECT_GE(spider.base.rect.bottom, 440);
    // ... and back under the ceiling, not to drop again for 2 seconds.
    for (int i = 0; i < 200 && spider.base.action == action::spiderdrop; i++) Step();
    ASSERT_EQ(spider.base.action, action::spider);
    EXPECT_EQ(spider.base.rect.top, 95) << "its top on the ceiling's lowest row";
    EXPECT_EQ(pest::TimerG(spider), 30);
}

TEST_F(SnakesAndSpiders, ASpiderRunsFromARockWhateverTheDraws) {
    Paint(10, 2, 3, 255);
    for (int8_t rockSide : {-1, 1}) {
        SpriteVT& spider = PutPest(35, pest::kSpider, action::spider, 336, 112, 1);
        SpriteVT& rock = ROCK[7];
        rock.Reset();
        rock.base.on = 1;
        rock.base.action = action::stone;
        rock.base.rect = Rect{200, int16_t(336 + 60 * rockSide), 212, int16_t(348 + 60 * rockSide)};
        SeedForDraw(100, 1, false, 1);  // no run by chance
        Step();
        EXPECT_EQ(spider.facing, -rockSide) << rockSide;
        EXPECT_EQ(spider.speedH, 8 * -rockSide) << rockSide;
        EXPECT_EQ(pest::TimerB(spider), 15) << rockSide;
        rock.base.on = 0;
    }
}

TEST_F(SnakesAndSpiders, ADeadSpiderFadesOverThirtyTwoStepsAndIsGone) {
    SpriteVT& spider = PutPest(35, pest::kSpider, action::spiderdead, 336, kFloorTop, 1);
    pest::Alive(spider) = 0;
    ASSERT_EQ(spider.color.alpha, 32);
    for (int i = 0; i < 31; i++) Step();
    EXPECT_EQ(spider.base.on, 1);
    EXPECT_EQ(spider.color.alpha, 1);
    Step();
    EXPECT_EQ(spider.base.on, 0);
}

}  // namespace
