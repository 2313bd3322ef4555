#include "game/core/sprite_classes.h"

#include <gtest/gtest.h>

#include "game/core/free_sprite.h"
#include "game/core/hero_info.h"
#include "game/core/hero_sprite.h"
#include "game/core/sprite_moves.h"
#include "game/herofile/hero_file.h"

namespace {

TEST(SpriteClasses, TheFirstHolderKeepsAWeaponUntilItIsLetGo) {
    SpriteVT first, second;
    Weapon sword;
    sword.Reset();
    sword.base.action = 330;

    first.LinkWeapon(&sword);
    second.LinkWeapon(&sword);
    EXPECT_EQ(first.weapon, &sword);
    EXPECT_EQ(second.weapon, nullptr);
    EXPECT_EQ(sword.MasterSprite(), &first);

    EXPECT_EQ(first.HasWeapon(0), &sword);
    EXPECT_EQ(first.HasWeapon(330), &sword);
    EXPECT_EQ(first.HasWeapon(322), nullptr);
    EXPECT_EQ(second.HasWeapon(0), nullptr);

    second.UnlinkWeapon();
    EXPECT_EQ(sword.master, &first);
    first.UnlinkWeapon();
    EXPECT_EQ(first.weapon, nullptr);
    EXPECT_EQ(sword.master, nullptr);
    second.LinkWeapon(&sword);
    EXPECT_EQ(sword.master, &second);
}

TEST(SpriteClasses, ResetGivesTheStartValuesAndLetsTheHeldWeaponGo) {
    SpriteVT sprite, carried;
    Weapon mace;
    sprite.base.rect = Rect{1, 2, 3, 4};
    sprite.LinkWeapon(&mace);
    sprite.attached = &carried;
    sprite.byte28 = sprite.byte9 = 5;
    sprite.short12 = 6;
    sprite.real2 = 1.5f;
    sprite.moveDelta = Point{3, 3};
    sprite.count0 = 9;

    sprite.Reset();
    // The engine sprite's reset empties the rectangle before the saved ones
    // are taken from it.
    EXPECT_EQ(sprite.rect1, Rect{});
    EXPECT_EQ(sprite.rect3, sprite.base.rect);
    EXPECT_EQ(sprite.byte28, 0);
    EXPECT_EQ(sprite.byte9, 0);
    EXPECT_EQ(sprite.short12, 0);
    EXPECT_EQ(sprite.real2, 0.0f);
    EXPECT_EQ(sprite.long2, -1);
    EXPECT_EQ(sprite.long3, -1);
    EXPECT_EQ(sprite.moveDelta, Point{});
    EXPECT_EQ(sprite.count0, 0);
    EXPECT_EQ(sprite.momentum.pin, 32);
    EXPECT_EQ(sprite.attached, nullptr);
    EXPECT_EQ(sprite.weapon, nullptr);
    EXPECT_EQ(mace.master, nullptr);

    mace.falling = mace.onFloor = mace.weapByte3 = 1;
    mace.master = &sprite;
    mace.Reset();
    EXPECT_EQ(mace.falling + mace.onFloor + mace.weapByte3, 0);
    EXPECT_EQ(mace.weapLong1, -1);
    EXPECT_EQ(mace.weapLong2, -1);
    EXPECT_EQ(mace.master, nullptr);
}

TEST(SpriteClasses, HeroResetKeepsTheLastAimAndTakesTheMoveRectangle) {
    Hero hero;
    hero.aimPrevV = 270;
    hero.aimV = 100;
    hero.heroByte31 = 3;
    hero.ropeStart = 12;
    hero.heroLong = 7;
    hero.deathDelay = 30;
    hero.moveRect = Rect{5, 5, 9, 9};
    hero.Reset();
    EXPECT_EQ(hero.aimPrevV, 270);
    EXPECT_EQ(hero.aimV, 0);
    EXPECT_EQ(hero.heroByte31, 0);
    EXPECT_EQ(hero.ropeStart, 0);
    EXPECT_EQ(hero.heroLong, 0);
    EXPECT_EQ(hero.deathDelay, 0);
    EXPECT_EQ(hero.moveRect, hero.base.rect);
}

TEST(SpriteMoves, OffsetsMoveTheSpriteItsLivePartsAndThePendingMove) {
    SpriteBaseVT sprite;
    sprite.base.rect = Rect{10, 10, 20, 21};
    sprite.parts[0].on = 1;
    sprite.parts[0].rect = Rect{0, 0, 5, 5};
    sprite.parts[1].rect = Rect{0, 0, 5, 5};
    OffsetSprite_VT(sprite, 3, -2);
    EXPECT_EQ(sprite.base.rect, (Rect{8, 13, 18, 24}));
    EXPECT_EQ(sprite.parts[0].rect, (Rect{-2, 3, 3, 8}));
    EXPECT_EQ(sprite.parts[1].rect, (Rect{0, 0, 5, 5}));
    EXPECT_EQ(sprite.moveDelta, (Point{-2, 3}));

    // Centres truncate: an odd-width rectangle moved by one pixel counts one;
    // growing by a pixel on the right counts 0 or 1 by the width.
    struct Case {
        Rect old, now;
        int16_t dh;
    };
    const Case cases[] = {{{0, 0, 10, 11}, {0, 1, 10, 12}, 1},
                          {{0, 0, 10, 11}, {0, 0, 10, 12}, 1},
                          {{0, 0, 10, 10}, {0, 0, 10, 11}, 0},
                          {{0, -11, 10, 0}, {0, -12, 10, -1}, -1}};
    for (const Case& c : cases) {
        SpriteBaseVT s;
        s.oldRect = c.old;
        s.base.rect = c.now;
        CalculateMoveDelta(s);
        EXPECT_EQ(s.moveDelta.h, c.dh);
        EXPECT_EQ(s.moveDelta.v, 0);
    }
}

TEST(FreeSprite, ResetKeepsTheQuadsAndClipsAndSetClipPointsTheRendererAtDrawClip) {
    FreeSprite sprite;
    sprite.hitRect = Rect{3, 4, 25, 36};
    sprite.clip = Rect{1, 1, 2, 2};
    sprite.rect.cornerH[2] = 10 * 256;
    sprite.rect.cornerV[2] = 20 * 256;
    sprite.flag12 = sprite.active = 1;
    sprite.StartAngle(30.0f);
    sprite.ChangeAngle(45.0f);
    EXPECT_EQ(sprite.PrevAngle(), 30.0f);
    EXPECT_EQ(sprite.Angle(), 45.0f);

    sprite.Reset();
    EXPECT_EQ(sprite.hitRect, (Rect{3, 4, 25, 36}));
    EXPECT_EQ(sprite.clip, (Rect{1, 1, 2, 2}));
    EXPECT_EQ(sprite.GetBounds(), (Rect{0, 0, 20, 10}));
    EXPECT_EQ(sprite.flag12, 0);
    EXPECT_EQ(sprite.Angle(), 0.0f);
    EXPECT_EQ(sprite.clipPtr, nullptr);

    sprite.SetClip(nullptr);
    EXPECT_EQ(sprite.clip, (Rect{1, 1, 2, 2}));
    EXPECT_EQ(sprite.clipPtr, &sprite.drawClip);

    // An inactive object keeps its draw quad.
    sprite.drawClip = Rect{7, 7, 8, 8};
    sprite.SetDrawRect();
    EXPECT_EQ(sprite.drawClip, (Rect{7, 7, 8, 8}));

    OffsetFreeSprite(&sprite, -3, 5);
    EXPECT_EQ(sprite.GetBounds(), (Rect{5, -3, 25, 7}));
    EXPECT_EQ(sprite.moveDelta, (Point{5, -3}));
}

// The hero's record the tests change, as the process's program had it, put
// back after each: the suites after them draw and play with it.
class HeroInfo : public testing::Test {
protected:
    void TearDown() override { heroFILE = kept; }

private:
    HeroFile kept = heroFILE;
};

TEST_F(HeroInfo, ResetKeepsTheStockAndRecalculatesTheScore) {
    ::HeroInfo& info = heroFILE.heroInfo;
    info.score = 50;
    info.lives = 3;
    info.rocks = 7;
    info.gas = 99;
    info.doorPiece = 12;
    info.prevLevel[0] = 4;
    info.Reset();
    EXPECT_EQ(info.score, 0);
    EXPECT_EQ(info.lives, 0);
    EXPECT_EQ(info.doorPiece, 0);
    EXPECT_EQ(info.prevLevel[0], 0);
    EXPECT_EQ(info.rocks, 7);
    EXPECT_EQ(info.gas, 99);
}

TEST_F(HeroInfo, ResetEndsTheGameInProgressOfTheGameBefore) {
    // A game that ended with the shovel in hand, a weapon being taken out,
    // a throw and a swing under way and an exit pending: the next game, and a
    // replay played after it, must not start holding any of that.
    HeroFile& f = heroFILE;
    f.weaponInHand = f.weaponSwap = f.takeOut = f.weaponInUse = f.throwing = f.aiming = f.aimBack = 1;
    f.shortJump = f.lockedDoor = f.shieldLoop = 1;
    f.aimSteps = 4;
    f.weaponStep = 3;
    f.exitStamp = -1;
    f.exitLevel[0] = 4;
    f.heroInfo.Reset();
    for (const uint8_t flag : {f.weaponInHand, f.weaponSwap, f.takeOut, f.weaponInUse, f.throwing, f.aiming,
                               f.aimBack, f.shortJump, f.lockedDoor, f.shieldLoop})
        EXPECT_EQ(flag, 0);
    EXPECT_EQ(f.aimSteps, 0);
    EXPECT_EQ(f.weaponStep, 0);
    EXPECT_EQ(f.exitStamp, 0);
    EXPECT_EQ(f.exitLevel[0], 0);
}

TEST_F(HeroInfo, ResetTakesTheFullLivesFromTheHerosProgressAsALoadedHeroFileDoes) {
    // A full count left over from another skill is not this game's: a
    // safe room would refill to it, and a replay of the game to another.
    const int8_t savedSkill = heroFILE.skill;
    struct Case {
        int8_t before, skill;
        uint8_t fullLives;
    };
    for (const Case& c : {Case{0, 1, 2}, Case{1, 0, 5}, Case{3, 3, 2}}) {
        heroFILE.skill = c.before;
        heroFILE.CalculateLives();
        heroFILE.skill = c.skill;
        heroFILE.heroInfo.Reset();
        EXPECT_EQ(heroFILE.FullLives(), c.fullLives) << "skill " << int(c.before) << " then " << int(c.skill);
    }
    heroFILE.skill = savedSkill;
    heroFILE.CalculateLives();
}

}  // namespace
