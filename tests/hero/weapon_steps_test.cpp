// Weapons in the hero's hand: the morning star off its wall mount, its
// stance, laid down ducking and hung on a rack; the held weapon's poses and
// the block that lasts while the action key is held.
#include <gtest/gtest.h>

#include "engine/math/geometry.h"
#include "game/hero/hero_roles.h"
#include "game/hero/hero_weapons.h"
#include "game/objects/weapon_roles.h"
#include "hands_fixture.h"

namespace {

constexpr int16_t kMace = 322;

class WeaponSteps : public HandsFixture {
protected:
    // Every weapon sprite in play but `free` of them.
    static void FillWeapons(int free) {
        for (uint32_t i = 0; i < WEAP.Size(); i++) WEAP[i].base.on = i < uint32_t(free) ? 0 : 1;
    }
    static void ExpectOnPoint(const Weapon& w, int16_t heroPoint) {
        EXPECT_EQ(GetAlignPoint(&w.base, 0), GetAlignPoint(&HERO.base, heroPoint));
    }
};

TEST_F(WeaponSteps, TheMorningStarComesOffItsMountOnlyIntoAFreeWeaponSprite) {
    const int32_t mount = Cell(6, 8);
    for (int free : {0, 1}) {
        SCOPED_TRACE(testing::Message() << free << " free weapon sprites");
        FillWeapons(free);
        Put(mount, 5832);
        Put(mount - kColumns, 77);
        hero::Target(HERO) = mount;
        Start(act::reach, 0, 1);
        Until({act::reach, act::turnback});
        if (free == 0) {
            EXPECT_EQ(Piece(mount), 5832) << "the mount keeps its morning star";
            EXPECT_EQ(HERO.HasWeapon(0), nullptr);
            EXPECT_EQ(HERO.base.action, act::stand);
            continue;
        }
        EXPECT_EQ(Piece(mount), 6088);
        EXPECT_EQ(Piece(mount - kColumns), 0);
        const Weapon* star = HERO.HasWeapon(act::mstar);
        ASSERT_NE(star, nullptr);
        EXPECT_EQ(star, &WEAP[0]);
        EXPECT_EQ(weapon::Front(*star), 1) << "drawn in front of the hero";
        EXPECT_EQ(heroFILE.weaponInHand, 1);
        EXPECT_EQ(HERO.base.action, act::mstarStance);
        HeroAlignWeapon();
        EXPECT_EQ(star->base.step, 1) << "the stance's pose";
        ExpectOnPoint(*star, 4);
    }
}

TEST_F(WeaponSteps, ADuckingHeroLaysTheWeaponDownAndHangsItOnARack) {
    Weapon& star = Hold(act::mstar);
    Start(act::weapduck, 1, 1);
    HeroDuckDropWeapon();
    EXPECT_EQ(HERO.HasWeapon(0), nullptr);
    EXPECT_EQ(heroFILE.weaponInHand, 0);
    EXPECT_EQ(star.base.on, 1) << "it lies loose";
    EXPECT_EQ(HERO.base.action, act::duck);
    EXPECT_EQ(HERO.base.step, 1);
    EXPECT_EQ(star.base.rect.bottom, HERO.base.rect.bottom - 16);

    // Back in his hand, the star goes onto rack piece 1306, 8 pixels right of
    // the cell's centre and 8 above it.
    Hold(act::mstar);
    const int32_t rack = Cell(6, 8);
    Put(rack, 1306);
    hero::Target(HERO) = rack;
    Start(act::getweap, 2, -1);
    Until({act::getweap});
    EXPECT_EQ(HERO.base.action, act::turnback);
    EXPECT_EQ(HERO.HasWeapon(0), nullptr);
    EXPECT_EQ(heroFILE.weaponInHand, 0);
    const Rect cell = mainLEVEL.GetPieceRect(rack);
    EXPECT_EQ(CentreH(star.base.rect), CentreH(cell) + 8);
    EXPECT_EQ(CentreV(star.base.rect), CentreV(cell) - 8);
    EXPECT_EQ(weapon::TimerF(star), 0) << "targetPiece: only 1564 is remembered";
}

// A weapon reached for on its rack, or lying in its rack frame as the
// throne room's sword does, comes into the hand at the end of the turn: held
// as a fresh weapon of its kind, so that it is posed and strikes.
TEST_F(WeaponSteps, AWeaponTakenAfterTheTurnComesIntoTheHandAndIsPosed) {
    FillWeapons(int(WEAP.Size()));
    weapNum = 3;
    Weapon& sword = WEAP[3];
    sword.Reset();
    StartAction(sword, act::sword, 16);
    sword.Activate();
    sword.onFloor = 1;
    HERO.LinkWeapon(&sword);  // as the action key leaves it
    heroFILE.weaponInHand = 0;
    Start(act::turnback, 0, 1);
    HERO.base.nextAction = act::getweap;
    Until({act::turnback});
    EXPECT_EQ(HERO.base.action, act::getweap);
    EXPECT_EQ(HERO.HasWeapon(act::sword), &sword);
    EXPECT_EQ(heroFILE.weaponInHand, 1);
    EXPECT_EQ(sword.onFloor, 0);
    EXPECT_EQ(HERO.base.actionCount, 1) << "stepDelay";
    Until({act::getweap});
    EXPECT_EQ(HERO.base.action, act::stand);
    HeroAlignWeapon();
    EXPECT_EQ(sword.base.step, 2) << "the standing pose";
    ExpectOnPoint(sword, 4);
}

TEST_F(WeaponSteps, AHeldWeaponFollowsThePoseTables) {
    struct Case {
        const char* what;
        int16_t kind, action;
        int8_t step, facing, animDir;
        int8_t weaponStep, turns, front;
        int16_t point;  // the hero's align point the handle is on (-1: a turned weapon, not compared)
    } cases[] = {
        {"running right", kMace, act::run, 0, 1, 1, 11, 1, 1, -1},
        {"running left", kMace, act::run, 0, -1, 1, 10, 0, 0, 5},
        {"running left, step 3", kMace, act::run, 3, -1, 1, 2, 0, 0, 4},
        {"jumping left, step 2", kMace, act::jump, 2, -1, 1, 11, 0, 0, 5},
        {"down the stairs right", act::sword, act::downstair, 0, 1, 1, 7, 1, 1, -1},
        {"weapon run", kMace, act::weaprun, 3, 1, 1, 12, 0, 1, 4},
        {"standing", kMace, act::stand, 0, 1, 1, 2, 0, 1, 4},
        {"the blow", kMace, act::weapswing, 2, 1, 1, 9, 0, 0, 4},
        {"the blow turned back", kMace, act::weapswing, 2, 1, -1, 9, 0, 1, 4},
        {"crossbow running", act::crossbow, act::weaprun, 4, 1, 1, 3, 0, 1, 4},
        {"morning star stance", act::mstar, act::mstarStance, 0, 1, 1, 1, 0, 1, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Weapon& w = Hold(c.kind);
        weapon::Front(w) = 1;
        Face(c.facing);
        Start(c.action, c.step, c.animDir);
        HeroAlignWeapon();
        EXPECT_EQ(w.base.step, c.weaponStep);
        EXPECT_EQ(w.base.turns, c.turns);
        EXPECT_EQ(weapon::Front(w), c.front);
        if (c.point >= 0) ExpectOnPoint(w, c.point);
    }
    // Without the hero file's weapon-in-hand flag the weapon stays as it is.
    Weapon& w = Hold(kMace);
    heroFILE.weaponInHand = 0;
    Start(act::run, 0, 1);
    HeroAlignWeapon();
    EXPECT_EQ(w.base.step, 0);
}

TEST_F(WeaponSteps, TheBlockHoldsWhileTheActionKeyIsHeld) {
    Hold(kMace);
    Start(act::weapblock, 0, 1);
    heroINPUT.action = 1;
    for (int i = 0; i < 20; i++) AnimateHero();
    EXPECT_EQ(HERO.base.action, act::weapblock);
    EXPECT_EQ(HERO.base.step, 1);
    EXPECT_EQ(HERO.animDir, 1);
    heroINPUT.action = 0;
    EXPECT_EQ(Until({act::weapblock}, 10), 3) << "released: down and back to the weapon stance";
    EXPECT_EQ(HERO.base.action, act::weapstand);
}

TEST_F(WeaponSteps, AStoredWeaponComesOutOnlyIntoAFreeWeaponSpriteAndIsNotLostWithoutOne) {
    for (int free : {0, 1}) {
        SCOPED_TRACE(testing::Message() << free << " free weapon sprites");
        FillWeapons(free);
        heroFILE.weapon = kMace;
        heroFILE.takeOut = 1;
        Start(act::storeweap, 2, -1);
        AnimateHero();
        AnimateHero();
        EXPECT_EQ(HERO.base.step, 0);
        if (free == 0) {
            EXPECT_EQ(HERO.HasWeapon(0), nullptr);
            EXPECT_EQ(heroFILE.weapon, kMace) << "still stored";
            EXPECT_EQ(heroFILE.takeOut, 1);
            continue;
        }
        EXPECT_EQ(HERO.HasWeapon(kMace), &WEAP[0]);
        EXPECT_EQ(heroFILE.weapon, 0);
        EXPECT_EQ(heroFILE.takeOut, 0);
        EXPECT_EQ(heroFILE.weaponInHand, 1);
    }
}

}  // namespace
