// The henchmen's deaths: how each falls, the body the hero can stand on,
// the load and weapon let go, the hero putting his weapon away and the
// training lesson the shovel henchman's death completes.
#include "game/enemies/henchmen/henchman_deaths.h"

#include <gtest/gtest.h>

#include "game/enemies/henchmen/henchman_roles.h"
#include "game/hero/hero_actions.h"
#include "game/herofile/hero_file.h"
#include "game/screens/help_system.h"
#include "henchman_room_fixture.h"

namespace {

using Deaths = HenchmanRoom;

// Kills a henchman put up by PutHench through KillWhipHench or KillShovelHench, which take just
// the kind of hit, and checks what the death leaves in the henchman, his weapon, the hero and the
// training state. The place of the fall is not where he was put: the whip henchman falls on the
// centre of his Other rect, the shovel henchman on posH. The hero's file, links and training stage
// are globals, so cases that depend on them set them before the kill.
TEST_F(Deaths, TheWhipHenchmanFallsWithHisWhipAndLeavesABodyStrip) {
    for (const int8_t hitKind : {int8_t(4), int8_t(7)}) {
        SCOPED_TRACE(int(hitKind));
        Henchman& hench = PutHench(1, kWhipHench, action::henchwhip, 300);
        henchman::Other(hench) = Rect{300, 400, 332, 432};  // centred on 416 when he falls
        hench.base.flipH = 1;
        Weapon& whip = PutWeapon(9, action::whip, 300, 370);
        hench.LinkWeapon(&whip);
        KillWhipHench(hitKind);
        EXPECT_EQ(hench.base.action, action::henchfall);
        // The count at the start of the fall depends on the hit: kind 4 starts at 4, kind 7 at 0.
        // FlagE keeps the kind for later.
        EXPECT_EQ(hench.base.actionCount, hitKind == 4 ? 4 : 0);
        EXPECT_EQ(henchman::Alive(hench), 0);
        EXPECT_EQ(henchman::FlagE(hench), hitKind);
        EXPECT_EQ(CentreH(hench.base.rect), 416);
        // The body is a strip 8 high on the floor and 16 wide around the fall's centre: 416 - 8 =
        // 408 to 416 + 8 = 424.
        EXPECT_TRUE(hench.bodyRect == (Rect{int16_t(kFloorTop - 8), 408, kFloorTop, 424}));
        EXPECT_EQ(whip.base.step, 8);
        EXPECT_EQ(whip.base.flipH, 1);
        EXPECT_EQ(whip.facing, -1);
    }
}

TEST_F(Deaths, TheHeroPutsHisWeaponAwayUnlessItIsTheCrossbowOneIsKeptOrHeTrains) {
    struct Case {
        const char* what;
        int16_t heroWeapon;  // 0: empty hands
        int16_t stored;
        uint8_t training;
        bool stows;
    };
    const Case cases[] = {
        {"sword", action::sword, 0, 0, true},       {"empty hands", 0, 0, 0, false},
        {"crossbow", action::crossbow, 0, 0, false}, {"a weapon kept", action::sword, action::mace, 0, false},
        {"training", action::sword, 0, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The request from one case would make the next look as if it stowed, and a weapon still
        // linked would fill the empty hands, so both are cleared each time.
        heroFILE.weaponSwap = 0;
        heroFILE.weapon = c.stored;
        helpSYST.active = c.training;
        HERO.UnlinkWeapon();
        if (c.heroWeapon) HERO.LinkWeapon(&PutWeapon(8, c.heroWeapon, 100, 370));
        // A rock henchman dies through KillWhipHench here, so the stowing is not tied to the whip.
        PutHench(1, kRockHench, action::henchstand, 300);
        KillWhipHench(6);
        EXPECT_EQ(heroFILE.weaponSwap, c.stows ? 1 : 0);
    }
    HERO.UnlinkWeapon();
    heroFILE.weaponSwap = 0;
    heroFILE.weapon = 0;
}

TEST_F(Deaths, AFighterDropsHisWeaponAndFallsOnHisColumn) {
    Henchman& hench = PutHench(1, kShovelHench, action::s_henchswing, 300);
    // posH is set 20 away from the column he was put on, so the check below can tell which of the
    // two places the fall.
    hench.posH = 320;
    Weapon& shovel = PutWeapon(9, action::shovel, 300, 370);
    hench.LinkWeapon(&shovel);
    KillShovelHench(7);
    EXPECT_EQ(hench.base.action, action::s_henchfall);
    EXPECT_EQ(CentreH(hench.base.rect), 320);
    EXPECT_EQ(henchman::Alive(hench), 0);
    EXPECT_EQ(hench.base.actionCount, 1);
    EXPECT_EQ(henchman::FlagE(hench), 7);
    // The link is cut at both ends. A master left on the shovel would tie it to a dead henchman.
    EXPECT_EQ(hench.weapon, nullptr);
    EXPECT_EQ(shovel.master, nullptr) << "it lies loose";
}

TEST_F(Deaths, TheShovelHenchmansDeathCompletesItsTrainingStageOnly) {
    // Stage 21 is the counter-check: the same kill with training on must leave the stage, the
    // marker, the hero's speed and his controls alone.
    for (const uint8_t stage : {uint8_t(22), uint8_t(21)}) {
        SCOPED_TRACE(int(stage));
        helpSYST.active = 1;
        helpSYST.stage = stage;
        // The controls all start enabled and the hero starts running at 5, so each 0 found
        // afterwards comes from the death.
        helpSYST.EnableAll();
        trainMARK.color.alpha = 32;
        StartAction(HERO, act::run);
        HERO.speedH = 5;
        PutHench(1, kShovelHench, action::s_henchswing, 300);
        KillShovelHench(5);
        const bool done = stage == 22;
        EXPECT_EQ(helpSYST.stage, done ? 23 : 21);
        if (done) {
            EXPECT_EQ(helpSYST.stageDelay, 15);
        }
        EXPECT_EQ(trainMARK.color.alpha, done ? 31 : 32);
        EXPECT_EQ(HERO.speedH, done ? 0 : 5);
        EXPECT_EQ(helpSYST.controls.canRun, done ? 0 : 1);
        EXPECT_EQ(helpSYST.controls.canAct, done ? 0 : 1);
        // Climbing stays enabled in both cases, so finishing the stage locks chosen controls and
        // not the whole set.
        EXPECT_EQ(helpSYST.controls.canClimb, 1);
    }
}

}  // namespace
