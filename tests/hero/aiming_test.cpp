// Aiming and throwing: a held shoot readies a rock, a fireball or a stoneball
// in the standing hero's hand, the release throws it through the arm's
// throw frames, an empty hand still throws, a throw cut short ends, locked
// inputs and other actions ready nothing, the crossbow fires one bolt at a
// time and the morning star strikes right of the hero.
#include <gtest/gtest.h>

#include "game/core/game_state.h"
#include "game/core/level_extra.h"
#include "game/hero/aiming.h"
#include "game/hero/hero_parts.h"
#include "game/hero/hero_roles.h"
#include "game/hero/hero_standing.h"
#include "game/hero/hero_weapons.h"
#include "game/objects/weapon_drop.h"
#include "game/objects/weapon_roles.h"
#include "hero/hands_fixture.h"
#include "support/kept_value.h"

namespace {

class Aiming : public HandsFixture {
protected:
    void SetUp() override {
        HandsFixture::SetUp();
        for (uint32_t i = 0; i < ROCK.Size(); i++) ROCK[i].Reset(), ROCK[i].base.on = 0;
        levelEXTRA.airborne = 0;
        inputsLOCK = 0;
        HeroStand();
        HERO.aimV = 270;
        HERO.aimPrevV = 0;
        heroFILE.heroInfo.rocks = 5;
        heroFILE.throwing = 0;
        heroFILE.aimSteps = 0;
    }
    void TearDown() override {
        inputsLOCK = 0;
        HandsFixture::TearDown();
    }

    // Shoot held for `steps` aiming steps.
    static void HoldShoot(int steps) {
        heroINPUT.shoot = 1;
        for (int i = 0; i < steps; i++) HeroAimMouse();
    }
    static void Release() {
        heroINPUT.shoot = 0;
        HeroAimMouse();
    }

private:
    // An airborne level (rocks only) is not the next test's: it shows no
    // exit marker.
    Kept<uint8_t> foundAirborne{levelEXTRA.airborne};
};

TEST_F(Aiming, AHeldShootReadiesTheProjectileByThePowersAndTheReleaseThrowsIt) {
    struct Case {
        uint8_t fireball, stoneball, airborne;
        int steps;
        int16_t readied;
        uint16_t glow;
    };
    const Case cases[] = {
        {0, 0, 0, 3, action::rock, 0},
        {1, 0, 0, 1, action::fireball, 0x76A1},
        {1, 1, 0, 9, action::fireball, 0x76A1},
        {1, 1, 0, 10, action::stoneball, 0x5345},
        {1, 1, 1, 10, action::rock, 0},  // "Airborne": rocks only
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "powers " << int(c.fireball) << int(c.stoneball) << " airborne "
                                        << int(c.airborne) << " held " << c.steps);
        if (&c != &cases[0]) {
            TearDown();
            SetUp();
        }
        heroFILE.powers[1] = c.fireball;
        heroFILE.powers[2] = c.stoneball;
        levelEXTRA.airborne = c.airborne;
        HoldShoot(c.steps);
        ASSERT_NE(HERO.attached, nullptr);
        EXPECT_EQ(HERO.attached->base.action, c.readied);
        EXPECT_EQ(hero::Held(*HERO.attached), 1) << "in the hand";
        if (c.glow) {
            EXPECT_EQ(HERO.attached->color16, c.glow);
        }
        EXPECT_EQ(HERO.parts[0].action, act::armaim);
        EXPECT_EQ(HERO.parts[0].step, 270 / 30);
        Release();
        EXPECT_EQ(heroFILE.throwing, 1);
        EXPECT_EQ(HERO.parts[0].action, act::throwempty);
        SpriteVT* thrown = HERO.attached;
        for (int i = 0; i < 3; i++) AnimateHeroParts();
        EXPECT_EQ(hero::Held(*thrown), 0) << "it left the hand";
        EXPECT_EQ(hero::Speed(*thrown), 8) << "at the throw's speed";
        EXPECT_EQ(HERO.attached, nullptr);
        EXPECT_EQ(heroFILE.heroInfo.rocks, 4);
        EXPECT_EQ(heroFILE.throwing, 0);
        EXPECT_EQ(HERO.parts[0].action, act::armaim);
    }
}

TEST_F(Aiming, AnEmptyHandStillThrowsAndALowAimSkipsTheArmsThirdFrame) {
    heroFILE.heroInfo.rocks = 0;
    HERO.aimV = 30;  // aim frame 1
    HoldShoot(2);
    EXPECT_EQ(HERO.attached, nullptr) << "nothing to ready";
    Release();
    EXPECT_EQ(HERO.parts[0].action, act::throwempty);
    AnimateHeroParts();
    EXPECT_EQ(HERO.parts[0].step, 1);
    AnimateHeroParts();
    EXPECT_EQ(HERO.parts[0].step, 3) << "below aim frame 9 the arm skips frame 2";
    AnimateHeroParts();
    EXPECT_EQ(HERO.parts[0].action, act::armaim);
    EXPECT_EQ(heroFILE.throwing, 0);
    for (uint32_t i = 0; i < ROCK.Size(); i++) EXPECT_FALSE(ROCK[i].base.on);
}

// A throw cut short before the arm lets go (a stun takes the arm off its
// throw) is over: the hero's inputs are read again.
TEST_F(Aiming, AThrowCutShortNoLongerHoldsTheInputs) {
    HoldShoot(2);
    Release();
    ASSERT_EQ(heroFILE.throwing, 1);
    HeroStand();  // as a blow leaves him: the arm still, off its throw
    AnimateHeroParts();
    EXPECT_EQ(heroFILE.throwing, 0);
}

TEST_F(Aiming, LockedInputsAndOtherActionsReadyNothing) {
    inputsLOCK = 1;
    heroFILE.aimSteps = 4;
    HoldShoot(3);
    EXPECT_EQ(heroFILE.aimSteps, 4) << "nothing is read";
    EXPECT_EQ(HERO.attached, nullptr);
    inputsLOCK = 0;
    Start(act::run, 0, 1);
    HoldShoot(3);
    EXPECT_EQ(heroFILE.aimSteps, 0);
    EXPECT_EQ(HERO.attached, nullptr);
}

TEST_F(Aiming, TheCrossbowFiresOneBoltAtATime) {
    Hold(act::crossbow);
    HeroStand();
    heroINPUT.shoot = 1;
    HeroAimMouse();
    int bolts = 0;
    for (uint32_t i = 0; i < ROCK.Size(); i++) bolts += ROCK[i].base.on && ROCK[i].base.action == action::arrow;
    ASSERT_EQ(bolts, 1);
    const SpriteVT& bolt = ROCK[ROCK.Size() - 1];
    EXPECT_EQ(bolt.speedH, 20);
    EXPECT_EQ(hero::ActionTimer(bolt), 10);
    Release();
    heroINPUT.shoot = 1;
    HeroAimMouse();
    bolts = 0;
    for (uint32_t i = 0; i < ROCK.Size(); i++) bolts += ROCK[i].base.on;
    EXPECT_EQ(bolts, 1) << "no second bolt while one flies";
}

// A swing cut short before its end (a blow knocks the weapon out of his
// hand) leaves no swing under way once he takes a weapon again: the next
// press swings; a press while standing with the swing still under way does
// not.
TEST_F(Aiming, AfterASwingCutShortTheNextWeaponTakenSwingsAgain) {
    Hold(act::sword);
    HeroStand();
    heroINPUT.shoot = 1;
    HeroAimMouse();
    ASSERT_EQ(HERO.base.action, act::weapswing);
    Release();
    HeroStand();
    heroINPUT.shoot = 1;
    HeroAimMouse();
    EXPECT_NE(HERO.base.action, act::weapswing) << "the swing is still under way";
    Release();
    DropWeapon(&HERO, 0, 0, 0);
    HeroHoldWeapon(act::sword);
    HeroStand();
    heroINPUT.shoot = 1;
    HeroAimMouse();
    EXPECT_EQ(HERO.base.action, act::weapswing);
}

TEST_F(Aiming, TheMorningStarStrikesRightOfTheHerosCentreWhicheverWayHeFaces) {
    for (const int8_t facing : {int8_t(1), int8_t(-1)}) {
        if (facing == -1) {
            TearDown();
            SetUp();
        }
        Face(facing);
        Weapon& star = Hold(act::mstar);
        HeroStand();
        ASSERT_EQ(HERO.base.action, act::mstarStance);
        heroINPUT.shoot = 1;
        HeroAimMouse();
        EXPECT_EQ(HERO.base.action, act::swingmstar) << int(facing);
        const int16_t centre = int16_t(HERO.base.rect.left + (HERO.base.rect.right - HERO.base.rect.left) / 2);
        EXPECT_EQ(star.realRect.left, centre + 8) << int(facing);
        EXPECT_EQ(star.realRect.right - star.realRect.left, 48);
        EXPECT_EQ(star.realRect.bottom - star.realRect.top, 32);
        EXPECT_EQ(weapon::StateT(star), 1) << "striking";
        EXPECT_EQ(heroFILE.aimBack, 1);
    }
}

}  // namespace
