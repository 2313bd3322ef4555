// The pests against the hero: bites taken by elixirs or by health, stomps
// with the boots from each way of coming down, poison by skill, books and
// bottles on his head with and without the helmet, the medusa's snakes.
#include <gtest/gtest.h>

#include <functional>

#include "game/enemies/hits_fixture.h"
#include "game/enemies/hero_pest_hits.h"
#include "game/enemies/pest_kinds.h"
#include "game/enemies/pests/pest_roles.h"
#include "game/hero/hero_roles.h"

namespace {

// Puts a pest on the hero, runs HeroTouchPests and reads what the touch did to his health, hit
// timer and elixirs and to the pest itself. The pest usually sits in slot 35, so placing another
// one there replaces the first. Tests that loop over cases call TearDown and SetUp by hand,
// because health, timer and poison would otherwise carry over from one case to the next. One group
// of cases calls CheckPestStomp directly instead, with pestNum set beforehand.
class PestTouch : public HitsInPlay {
protected:
    // A pest on the hero's middle, its bottom level with his.
    SpriteVT& PestOnHero(int8_t kind, int16_t action = action::splat) {
        // Rect takes top, left, bottom, right: a 16 by 16 box from 304 to 320 down and from 100 to
        // 116 across.
        return Put(PEST[35], Rect{304, 100, 320, 116}, action, kind);
    }
};

TEST_F(PestTouch, AnElixirTakesARatBiteAndWithoutOneItCostsTwenty) {
    heroFILE.heroInfo.elixirs = 1;
    PestOnHero(kRatPest);
    HeroTouchPests();
    EXPECT_EQ(heroFILE.heroInfo.elixirs, 0);
    EXPECT_EQ(HERO.health, 100);
    // A bite paid with an elixir leaves a timer of 25, while one paid with health leaves 10, as
    // checked below.
    EXPECT_EQ(HERO.timer, 25);
    HeroTouchPests();
    EXPECT_EQ(HERO.health, 100) << "no bite while the hit timer runs";
    HERO.timer = 0;
    HeroTouchPests();
    EXPECT_EQ(HERO.health, 80);
    EXPECT_EQ(HERO.timer, 10);
    // A sleeping bat never bites; an awake one does.
    HERO.timer = 0;
    SpriteVT& bat = PestOnHero(kBatPest);
    HeroTouchPests();
    EXPECT_EQ(HERO.health, 80);
    // The bat reference still names slot 35, so being engaged is the one thing that differs
    // between the harmless touch and the one that takes 20.
    pest::Engaged(bat) = 1;  // engaged: awake
    HeroTouchPests();
    EXPECT_EQ(HERO.health, 60);
}

TEST_F(PestTouch, WithTheBootsComingDownOnARatStompsIt) {
    // The columns are the name, the hero's action, its frame, his vertical direction, whether the
    // stomp is asked for from the stand, and whether the rat dies.
    const std::tuple<const char*, int16_t, int16_t, int8_t, uint8_t, bool> kCases[] = {
        {"jump frame 4", action::jump, 4, 0, 0, true},
        {"jump frame 3", action::jump, 3, 0, 0, false},
        {"running jump frame 4", action::runjump, 4, 0, 0, true},
        {"landing, moving down", action::land, 0, 1, 0, true},
        {"landing, moving up", action::land, 0, -1, 0, false},
        {"falling frame 0", action::fall, 0, 0, 0, true},
        {"falling frame 1", action::fall, 1, 0, 0, false},
        {"standing", action::stand, 0, 0, 0, false},
        {"standing, from the stand", action::stand, 0, 0, 1, true},
    };
    for (const auto& [name, heroAction, frame, dirV, fromStand, stomps] : kCases) {
        SCOPED_TRACE(name);
        TearDown();
        SetUp();
        heroFILE.armor[kBootsPiece] = 1;
        StartAction(HERO, heroAction, int8_t(frame));
        // Set after StartAction, so that each case has the same hero box whatever the action and
        // only the pose decides the stomp.
        HERO.base.rect = HERO.realRect = kHeroRect;
        HERO.dirV = dirV;
        SpriteVT& rat = PestOnHero(kRatPest);
        // CheckPestStomp is given no pest, so the direct call below needs pestNum to point at the
        // rat's slot.
        pestNum = 35;
        if (fromStand) EXPECT_TRUE(CheckPestStomp(1));
        else HeroTouchPests();
        EXPECT_EQ(pest::Alive(rat) == 0, stomps);
        // This reads as (stomps || fromStand) ? 100 : 80. A failed stomp through HeroTouchPests
        // costs the rat's 20; the direct check does not bite.
        EXPECT_EQ(HERO.health, stomps || fromStand ? 100 : 80);
    }
    // A rat standing higher than the hero's feet is not stomped: it bites.
    TearDown();
    SetUp();
    heroFILE.armor[kBootsPiece] = 1;
    StartAction(HERO, action::jump, 4);
    HERO.base.rect = HERO.realRect = kHeroRect;
    SpriteVT& rat = PestOnHero(kRatPest);
    // One pixel up takes the rat's bottom from 320 to 319. That alone turns the stomp of jump
    // frame 4 into a bite.
    OffsetRect(&rat.base.rect, 0, -1);
    HeroTouchPests();
    EXPECT_EQ(pest::Alive(rat), 1);
    EXPECT_EQ(HERO.health, 80);
}

TEST_F(PestTouch, SnakesGrubsAndSpidersPoisonEveryStepBySkill) {
    const std::tuple<int8_t, int8_t, int8_t> kCases[] = {
        {kGrubPest, 0, 2}, {kGrubPest, 3, 3}, {kSnakePest, 0, 3}, {kSnakePest, 2, 5}, {kSpiderPest, 0, 3},
        {kSpiderPest, 1, 5},
    };
    for (const auto& [kind, skill, loss] : kCases) {
        SCOPED_TRACE(testing::Message() << "kind " << int(kind) << " skill " << int(skill));
        TearDown();
        SetUp();
        heroFILE.skill = skill;
        PestOnHero(kind);
        // The timer is not cleared between the touches, yet each one costs health: poison does not
        // wait for the hit timer as a bite does. A snake at skill 2 takes 5 three times, leaving
        // 85.
        for (int step = 0; step < 3; step++) HeroTouchPests();
        EXPECT_EQ(HERO.health, 100 - 3 * loss);
        EXPECT_EQ(HERO.timer, 11) << "one Ow for the touch";
        EXPECT_EQ(HERO.poisonState, kind == kSpiderPest ? 2 : 0);
    }
}

TEST_F(PestTouch, TheMedusasSnakeStonesTheHeroInsteadOfBiting) {
    SpriteVT& snake = PestOnHero(kSnakePest, action::snake);
    // The lookup table is what marks the snake as the medusa's; its kind and action are those of a
    // common snake.
    snake.lookup = medusaTABLE;
    HeroTouchPests();
    EXPECT_EQ(HERO.lookup, stoneTABLE);
    EXPECT_EQ(pest::Alive(snake), 0);
}

TEST_F(PestTouch, ASnakeTouchingTheHeroTurnsToFaceHim) {
    // Right of his centre, facing right, away from him.
    SpriteVT& snake = Put(PEST[35], Rect{304, 112, 320, 128}, action::snake, kSnakePest);
    // Speed, facing and flip have to turn together, or the snake would crawl one way while drawn
    // the other.
    snake.speedH = 2;
    HeroTouchPests();
    EXPECT_EQ(snake.facing, -1);
    EXPECT_EQ(snake.base.flipH, 1);
    EXPECT_EQ(snake.speedH, -2);
}

TEST_F(PestTouch, BooksAndBottlesOnTheHeadCostLessUnderTheHelmet) {
    // The last two columns are the helmet and the health left from 100. A book costs 15 bare and 5
    // under the helmet, a bottle 30 and 10.
    const std::tuple<int8_t, int16_t, uint8_t, int8_t> kCases[] = {
        {kBookPest, action::book, 0, 85}, {kBookPest, action::book, 1, 95},
        {kBottlePest, action::bottle, 0, 70}, {kBottlePest, action::bottle, 1, 90},
    };
    for (const auto& [kind, pestAction, helmet, health] : kCases) {
        SCOPED_TRACE(testing::Message() << "kind " << int(kind) << " helmet " << int(helmet));
        TearDown();
        SetUp();
        heroFILE.armor[kHelmetPiece] = helmet;
        SpriteVT& pest = Put(PEST[35], Rect{270, 104, 286, 120}, pestAction, kind);
        pest.base.step = 2;
        pest.speedV = 9;
        HeroTouchPests();
        EXPECT_EQ(HERO.health, health);
        if (helmet) {
            EXPECT_EQ(HERO.base.nextAction, action::stand) << "not left dizzy";
        }
        if (kind == kBookPest) {
            EXPECT_EQ(pest.base.rect.bottom, HERO.realRect.top) << "lifted off his head";
            EXPECT_EQ(pest.speedV, -4);
            // The book may bounce off to either side, so the size of its sideways speed is checked
            // and not its sign.
            EXPECT_EQ(std::abs(pest.speedH), 2);
        } else {
            EXPECT_EQ(pest.base.on, 0) << "broken";
        }
    }
}

TEST_F(PestTouch, FlyingPestsKillAndTheChopperSplatsMosquitoes) {
    HERO.chopperWorn = 1;
    SpriteVT& mosquito = PestOnHero(kMosquitoPest, action::mosquito);
    HeroTouchPests();
    EXPECT_EQ(hero::Alive(HERO), 0);
    EXPECT_EQ(mosquito.base.action, action::splat);
    EXPECT_EQ(mosquito.lookup, splatTABLE);
    // A white bird, a pod and a dead pest are left alone.
    TearDown();
    SetUp();
    PestOnHero(kVulturePest, action::whitebird);
    Put(PEST[34], Rect{304, 100, 320, 116}, action::splat, kPodPest);
    // The three harmless pests need slots of their own, 35, 34 and 33, to touch the hero in the
    // same pass. This one is killed after Put has placed it.
    pest::Alive(Put(PEST[33], Rect{304, 100, 320, 116}, action::splat, kMosquitoPest)) = 0;
    HeroTouchPests();
    EXPECT_EQ(hero::Alive(HERO), 1);
}

}  // namespace
