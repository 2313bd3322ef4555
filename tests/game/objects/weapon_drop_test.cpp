// Letting go of a weapon, laying one down and letting the stored weapon out:
// the frames each kind drops in, the push out of a wall, the flags the hero
// keeps, and what a full pool or a nil holder does.
#include <gtest/gtest.h>

#include <string>

#include "game/core/globals.h"
#include "game/herofile/hero_file.h"
#include "game/objects/weapon_drop.h"
#include "game/objects/weapon_roles.h"
#include "game/objects/weapons_in_play.h"
#include "support/fatal_error.h"

namespace {

class WeaponDrops : public WeaponsInPlay {
protected:
    // The stored weapon and the two hand flags live in the global heroFILE, which the base
    // teardown shown for the weapon fixture does not clear, so they are cleared here.
    void TearDown() override {
        heroFILE.weapon = 0;
        heroFILE.weaponInHand = heroFILE.weaponInUse = 0;
        WeaponsInPlay::TearDown();
    }
    // The hero facing that way holds a weapon of the kind at the step.
    static Weapon& HeroHolds(int16_t kind, int8_t step, int8_t facing = 1) {
        HERO.base.on = 1;
        HERO.facing = facing;
        // Put always resets and reuses slot 9, so a later call in the same test gives back the
        // same weapon, started afresh.
        Weapon& w = Put(kind, step, 180, 272);
        HERO.LinkWeapon(&w);
        // Raised by hand so that a drop has something to clear.
        heroFILE.weaponInHand = heroFILE.weaponInUse = 1;
        return w;
    }
};

TEST_F(WeaponDrops, EachKindFallsFromItsOwnFrame) {
    struct Case {
        int16_t kind;
        int8_t step, turns;
        int8_t expectStep, expectFalling;
    };
    // The crossbow goes to frame 0 and does not fall; the sword and mace go to frame 5 and fall;
    // the mstar falls in the frame it already had.
    const Case cases[] = {{action::crossbow, 3, 1, 0, 0},
                          {action::sword, 3, 2, 5, 1},
                          {action::mace, 9, 3, 5, 1},
                          {action::mstar, 4, 0, 4, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        Weapon& w = HeroHolds(c.kind, c.step);
        w.base.turns = c.turns;
        weapon::Front(w) = 1;
        DropWeapon(&HERO, 0, -3, -1);
        EXPECT_EQ(w.base.step, c.expectStep);
        EXPECT_EQ(w.base.turns, c.kind == action::mstar ? c.turns : 0);
        EXPECT_EQ(w.falling, c.expectFalling);
        EXPECT_EQ(w.speedH, -3);
        EXPECT_EQ(w.speedV, -1);
        // The hero faces 1 but the weapon leaves at speed -3, so its facing follows the throw and
        // not the holder.
        EXPECT_EQ(w.facing, -1);
        EXPECT_EQ(w.dirV, -1);
        EXPECT_EQ(w.weapByte3, 0);
        EXPECT_EQ(w.master, nullptr);
        EXPECT_EQ(HERO.weapon, nullptr);
        EXPECT_EQ(heroFILE.weaponInHand, 0);
        EXPECT_EQ(heroFILE.weaponInUse, 0);
        // The mace starts in its lying frame, 32 x 8, and ends in one of 16 x 24. Keeping the
        // centre (180, 272) gives left 180 - 8 = 172 and top 272 - 12 = 260.
        EXPECT_EQ(w.base.rect, (Rect{260, 172, 284, 188})) << "centred on both axes";
    }
}

TEST_F(WeaponDrops, OnlyTheHeroKeepsAWeaponHeLostWithoutMeaningTo) {
    Weapon& w = HeroHolds(action::mace, 0);
    weapon::LostInvoluntarily(w) = 1;
    DropWeapon(&HERO, 0, 0, 0);
    EXPECT_EQ(w.weapByte2, 0) << "a drop he meant";
    // The first drop cleared the hero's link, so the weapon must be linked again before it can be
    // lost.
    HERO.LinkWeapon(&w);
    DropWeapon(&HERO, 1, 0, 0);
    EXPECT_EQ(w.weapByte2, 1);

    Henchman& hench = HENCH[0];
    hench.base.on = 1;
    hench.LinkWeapon(&w);
    // The same second argument that set weapByte2 for the hero must leave it 0 here, although the
    // weapon arrives with it at 1.
    DropWeapon(&hench, 1, 0, -6);
    EXPECT_EQ(w.weapByte2, 0);
    EXPECT_EQ(w.speedV, -6);
    EXPECT_EQ(hench.weapon, nullptr);
    DropWeapon(&hench, 1, 0, 0);  // nothing held: nothing happens
    EXPECT_EQ(w.speedV, -6);
}

TEST_F(WeaponDrops, AWeaponLetGoInAWallIsPushedOutAgainstTheHoldersFacing) {
    // A wall across cell (5, 8): x 160 to 191, y 256 to 287; the weapon
    // spans x 172 to 187.
    Paint(5, 8, 3, 255);
    struct Case {
        int8_t facing;
        int16_t expectLeft;
    };
    // Facing -1 pushes right until the left edge is 192, just past the wall. Facing 1 pushes left
    // to 143, where the right edge is 159, one short of the wall's 160. Facing 0 gives no
    // direction, so the weapon stays at 172.
    for (const Case& c : {Case{-1, 192}, Case{1, 143}, Case{0, 172}}) {
        SCOPED_TRACE(int(c.facing));
        Weapon& w = HeroHolds(action::mace, 0, c.facing);
        DropWeapon(&HERO, 1, int8_t(4 * c.facing), 0);
        EXPECT_EQ(w.base.rect.left, c.expectLeft);
        EXPECT_EQ(w.base.rect.right - w.base.rect.left, 16);
    }
}

TEST_F(WeaponDrops, ANilHolderIsAFatalError) {
    std::string said;
    // Only a nil holder is fatal; a holder with no weapon is passed over quietly, as the
    // henchman's second drop shows.
    EXPECT_TRUE(EndsInFatalError([] { DropWeapon(nullptr, 1, 0, 0); }, &said));
    EXPECT_NE(said.find("The sprite is nil!"), std::string::npos) << said;
}

TEST_F(WeaponDrops, ALaidWeaponLiesOnTheFloorTurnedOverFromAHalfTurnOrMore) {
    for (int16_t kind : {action::mace, action::sword}) {
        for (int16_t turns = 0; turns < 4; turns++) {
            SCOPED_TRACE(testing::Message() << kind << " at turns " << turns);
            Weapon& w = Put(kind, 5, 100, 280);
            w.base.turns = turns;
            w.speedH = 3;
            w.speedV = 4;
            w.count0 = 7;
            WeaponOnFloor(&w);
            EXPECT_EQ(w.base.step, kind == action::sword ? 1 : 9);
            EXPECT_EQ(w.base.turns, 0);
            EXPECT_EQ(w.base.flipH, turns > 1 ? 1 : 0);
            // The lying frame is 32 x 8, so around h = 100 it runs from 84 to 116, and its top is
            // 320 - 8 = 312.
            EXPECT_EQ(w.base.rect, (Rect{312, 84, kFloorTop, 116})) << "lying on the floor, centred";
            EXPECT_EQ(w.onFloor, 1);
            EXPECT_EQ(w.speedV, 0);
            EXPECT_EQ(w.speedH, 3) << "friction stops it later";
            EXPECT_EQ(w.count0, 0);
        }
    }
}

TEST_F(WeaponDrops, ResetWeaponClearsTheTurnAndTheLooseStateOfTheWeaponUnderTheCursor) {
    Weapon& w = Put(action::sword, 3, 100, 100);
    w.base.flipH = w.base.flipV = 1;
    w.base.turns = 2;
    w.falling = w.onFloor = 1;
    w.count0 = 5;
    weapon::TimerF(w) = 1564;  // hung on a rack
    w.speedH = 2;
    // ResetWeapon takes no argument and works on the slot weapNum names, so the cursor must point
    // at the slot Put filled.
    weapNum = 9;
    ResetWeapon();
    EXPECT_EQ(w.base.flipH + w.base.flipV + w.base.turns, 0);
    EXPECT_EQ(w.falling + w.onFloor + w.count0 + w.shortF, 0);
    EXPECT_EQ(w.speedH, 2);
    EXPECT_EQ(w.base.step, 3);
}

TEST_F(WeaponDrops, TheStoredWeaponComesOutAtTheHerosCentre) {
    HERO.base.on = 1;
    HERO.realRect = Rect{200, 300, 244, 324};
    struct Case {
        int16_t kind;
        int8_t expectStep, expectFalling;
        int16_t expectTop;
    };
    // The centre of realRect is (312, 222), so a 16 x 24 frame has left 304 and top 222 - 12 =
    // 210. The mstar comes out 4 pixels higher, at 206.
    const Case cases[] = {{action::mstar, 1, 1, 206}, {action::sword, 5, 1, 210}, {action::crossbow, 0, 0, 210}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        WEAP[9].base.on = WEAP[8].base.on = 1;
        heroFILE.weapon = c.kind;
        statPOW.base.on = 1;
        DropStoredWeapon();
        EXPECT_EQ(weapNum, 7) << "the free slot with the highest index";
        const Weapon& w = WEAP[7];
        EXPECT_EQ(w.base.on, 1);
        EXPECT_EQ(w.base.action, c.kind);
        EXPECT_EQ(w.base.step, c.expectStep);
        EXPECT_EQ(w.falling, c.expectFalling);
        EXPECT_EQ(w.base.rect, (Rect{c.expectTop, 304, int16_t(c.expectTop + 24), 320}));
        EXPECT_EQ(w.speedH + w.speedV, 0);
        EXPECT_EQ(heroFILE.weapon, 0);
        EXPECT_EQ(statPOW.base.on, 0);
        // Frees the slot again, so the next kind also finds 7 as its highest free one.
        WEAP[7].Reset();
    }
}

TEST_F(WeaponDrops, WithEveryWeaponSlotTakenTheStoredWeaponIsGone) {
    for (uint32_t i = 0; i < WEAP.Size(); i++) WEAP[i].base.on = 1, WEAP[i].base.action = action::whip;
    heroFILE.weapon = action::mace;
    DropStoredWeapon();
    // The stored kind is cleared even though no slot could take it, so the weapon is lost and does
    // not wait for a free slot.
    EXPECT_EQ(heroFILE.weapon, 0);
    for (uint32_t i = 0; i < WEAP.Size(); i++) EXPECT_EQ(WEAP[i].base.action, action::whip) << i;

    heroFILE.weapon = 0;  // nothing stored: nothing comes out
    // Opens a slot, so that it staying off can only come from nothing being stored.
    WEAP[3].Reset();
    DropStoredWeapon();
    EXPECT_EQ(WEAP[3].base.on, 0);
}

}  // namespace
