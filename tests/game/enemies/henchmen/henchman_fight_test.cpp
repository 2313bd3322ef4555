// The armed henchmen: the fighters' pauses by skill, the hero's block and
// getting up; the shovel henchman waking and arming himself; the cook's
// knife cycle.
#include <gtest/gtest.h>

#include <vector>

#include "game/enemies/henchmen/henchman_drivers.h"
#include "game/enemies/henchmen/henchman_fighting.h"
#include "game/enemies/henchmen/henchman_roles.h"
#include "game/enemies/henchmen/shovel_henchman.h"
#include "game/herofile/hero_file.h"
#include "game/objects/weapon_roles.h"
#include "game/screens/help_system.h"
#include "henchman_room_fixture.h"
#include "support/random_draw_log.h"

namespace {

using Fighters = HenchmanRoom;

// Steps the fighting, shovel and cook code tick by tick and reads the henchman's action, frame and
// counters after each call. A blow ends when the frame returns to 0 and animDir turns to 1, so
// tests put a fighter at frame 1 with animDir -1 to be one call away from that end. TimerG carries
// the history of blows from one call to the next and decides whether an end becomes a pause. The
// shovel henchman goes from rest to looking to armed, and the cook repeats making and throwing a
// knife.
TEST_F(Fighters, TheyPauseAfterBlowsBySkillForTheirSkillsTime) {
    struct Case {
        int8_t skill;
        std::vector<int> pauses;  // at the end of each blow: 1 paused
        int16_t least, most;
    };
    // The first blow after taking the weapon is free of a pause at all four skills. After it,
    // skills 0 and 1 pause at each end, skill 2 at every second and skill 3 at every third. The
    // shortest pause drops by 3 a skill, from 15 to 6, and the longest is 5 more.
    const Case cases[] = {
        {0, {0, 1, 1, 1, 1, 1, 1}, 15, 20},
        {1, {0, 1, 1, 1, 1, 1, 1}, 12, 17},
        {2, {0, 0, 1, 0, 1, 0, 1}, 9, 14},
        {3, {0, 0, 0, 1, 0, 0, 1}, 6, 11},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.skill));
        heroFILE.skill = c.skill;
        Henchman& hench = PutHench(1, kBreweryHench, action::b_henchswing, 300);
        hench.base.step = 1;
        hench.animDir = -1;
        henchman::TimerG(hench) = -1;  // the weapon just taken
        std::vector<int> pauses;
        RandomDrawLog log;
        for (int tick = 0; tick < 200 && pauses.size() < c.pauses.size(); tick++) {
            AnimateHenchmen_Fighting();
            // Ticks in the middle of a blow are passed over. A count above 1 at the end of a blow
            // means that he holds there.
            if (hench.base.step != 0 || hench.animDir != 1) continue;
            const bool paused = hench.base.actionCount > 1;
            pauses.push_back(paused);
            if (paused) {
                EXPECT_GE(hench.base.actionCount, c.least);
                EXPECT_LE(hench.base.actionCount, c.most);
            }
            // Cutting the pause short lets the next blow start at once. Otherwise he would stand
            // at frame 0 with animDir 1 for many ticks, and the same end would be recorded again
            // and again.
            hench.base.actionCount = 0;
        }
        EXPECT_EQ(pauses, c.pauses);
        for (const RecordedDraw& draw : log.draws()) {
            EXPECT_EQ(draw.function, "AnimateHenchmen_Fighting");
            EXPECT_EQ(draw.text, "RandomOf( 35 )");
        }
    }
}

TEST_F(Fighters, TheHerosBlockCostsHimTwoAndTheHenchmanRecoilsThenPauses) {
    Henchman& hench = PutHench(1, kBreweryHench, action::b_henchswing, 300);
    Weapon& mace = PutWeapon(9, action::mace, 300, 370);
    hench.LinkWeapon(&mace);
    hench.base.step = 1;
    Weapon& sword = PutWeapon(8, action::sword, 280, 370);
    // The sword covers the room, so the meeting of the weapons does not depend on the mace's exact
    // place in this frame.
    sword.base.rect = Rect{0, 0, 600, 960};  // wherever his blow lands
    HERO.LinkWeapon(&sword);
    StartAction(HERO, action::weapblock);
    HERO.health = 100;
    AnimateHenchmen_Fighting();
    EXPECT_EQ(HERO.health, 98);
    // One call does the whole block: the hero pays 2, the henchman recoils, and his mace goes to
    // frame 7 and becomes topWEAP.
    EXPECT_EQ(hench.base.action, action::b_henchblock);
    EXPECT_EQ(hench.base.actionCount, 5);
    EXPECT_EQ(henchman::TimerG(hench), 3);
    EXPECT_EQ(topWEAP, &mace);
    EXPECT_EQ(mace.base.step, 7);
    AnimateHenchmen_Fighting();
    // He comes out of the recoil near the end of a blow, so the next call finishes it. TimerG was
    // set to 3 by the block, whereas the free first blow of the test above starts from -1.
    EXPECT_EQ(hench.base.action, action::b_henchswing);
    EXPECT_EQ(hench.base.step, 1);
    EXPECT_EQ(hench.animDir, -1);
    AnimateHenchmen_Fighting();
    EXPECT_GT(hench.base.actionCount, 1) << "he pauses after a blocked blow";
    // topWEAP still points at this test's mace and the hero still holds the sword, so both are let
    // go for the next test.
    topWEAP = nullptr;
    HERO.UnlinkWeapon();
}

TEST_F(Fighters, AKnockedDownFighterGetsUpSwingingWithAtLeastTheDamageOfHisSkill) {
    heroFILE.skill = 1;
    Henchman& hench = PutHench(1, kBreweryHench, action::b_henchfall, 300);
    hench.health = 10;
    henchman::FlagB(hench) = 2;  // recovering
    // FlagB at 2 covers two moves, and the third gets him up. His health stays at 10 until then.
    for (int step = 0; step < 2; step++) Henchmen_FightMove();
    EXPECT_EQ(hench.base.action, action::b_henchfall) << "still recovering";
    EXPECT_EQ(hench.health, 10);
    Henchmen_FightMove();
    EXPECT_EQ(hench.base.action, action::b_henchswing);
    EXPECT_EQ(hench.base.step, 1);
    // At skill 1 the least is 25, so 10 is lifted to it. The move after this one leaves it at 25,
    // so the lift happens once, on getting up.
    EXPECT_EQ(hench.health, 25);
    EXPECT_EQ(henchman::StateT(hench), 1) << "presses on without healing";
    Henchmen_FightMove();
    EXPECT_EQ(hench.health, 25);
}

using Shovel = HenchmanRoom;

TEST_F(Shovel, HeWakesWithinReachAndArmsHimselfCloserWithAWeaponAtHisFeet) {
    struct Case {
        int16_t dx, dy;
        bool woken;
    };
    // The limits are below 350 across and below 116 up or down, on both sides. The first two rows
    // are just inside both, the others reach one limit with the other distance at 0.
    const Case wakes[] = {{349, 115, true}, {-349, -115, true}, {350, 0, false}, {0, 116, false}};
    for (const Case& c : wakes) {
        SCOPED_TRACE(testing::Message() << c.dx << ", " << c.dy);
        Henchman& hench = PutHench(1, kShovelHench, action::s_henchrest, 500);
        henchman::Alive(hench) = 0;
        // The distance across comes from realRect and the height from posV. The rect stays at 0 to
        // 16 from the top, yet the first row wakes him, so its height plays no part.
        HERO.realRect = Rect{0, int16_t(500 + c.dx - 8), 16, int16_t(500 + c.dx + 8)};
        HERO.posV = 376 + c.dy;
        MoveShovelHenchmen();
        EXPECT_EQ(hench.base.nextAction == action::s_henchlook, c.woken);
        if (c.woken) {
            EXPECT_EQ(hench.facing, c.dx < 0 ? -1 : 1);
        }
    }

    struct Arm {
        int16_t dx;
        uint8_t training, stage;
        bool heroHolds;
        bool armed;
    };
    // He arms himself below 250, nearer than he wakes. In training, stage 21 stops him even at 100
    // and stage 22 lets him, the stage that his death completes. A shovel in the hero's hands is
    // not taken.
    const Arm arms[] = {
        {249, 0, 0, false, true}, {250, 0, 0, false, false}, {100, 1, 21, false, false},
        {100, 1, 22, false, true}, {100, 0, 0, true, false},
    };
    for (const Arm& a : arms) {
        SCOPED_TRACE(testing::Message() << a.dx << " stage " << int(a.stage));
        helpSYST.active = a.training;
        helpSYST.stage = a.stage;
        Henchman& hench = PutHench(1, kShovelHench, action::s_henchlook, 500);
        henchman::Alive(hench) = 0;
        // He is put at frame 2 of the look, so a single call reaches the decision to arm.
        hench.base.step = 2;
        PutHero(int16_t(500 + a.dx));
        Weapon& shovel = PutWeapon(9, action::shovel, 500 + 16, 380);
        if (a.heroHolds) HERO.LinkWeapon(&shovel);
        AnimateShovelHenchmen();
        EXPECT_EQ(hench.base.action == action::s_henchstand, a.armed);
        // He lies in wait with Alive at 0, and taking the shovel is what brings it to 1.
        EXPECT_EQ(henchman::Alive(hench), a.armed ? 1 : 0);
        EXPECT_EQ(hench.weapon == &shovel, a.armed);
        HERO.UnlinkWeapon();
    }
}

using Cook = HenchmanRoom;

TEST_F(Cook, HeThrowsAKnifeEvery51TicksTwelveTicksAfterMakingIt) {
    mainLEVEL.viewRect = Rect{0, 0, 480, 640};
    Henchman& cook = PutHench(1, kCookHench, action::henchstand, 200);
    henchman::StateT(cook) = 1;
    std::vector<int> made, thrown;
    const Weapon* held = nullptr;
    for (int tick = 0; tick < 110; tick++) {
        AnimateHenchmen();
        // held is the weapon of the tick before. A new weapon means a knife was made, and an empty
        // hand after a full one means it was thrown; held still points at that knife, so its speed
        // can be read.
        if (cook.weapon && cook.weapon != held) made.push_back(tick);
        if (held && !cook.weapon) {
            thrown.push_back(tick);
            EXPECT_EQ(weapon::StateT(*held), 1) << "flying: the loose weapons' mover flies it";
            EXPECT_EQ(held->speedH, 16);
            EXPECT_EQ(held->speedV, 0);
        }
        held = cook.weapon;
    }
    EXPECT_EQ(made, (std::vector<int>{0, 51, 102}));
    // Each throw comes 12 ticks after its making: 0 and 12, 51 and 63. The knife of tick 102 would
    // leave at 114, after the loop's 110 ticks.
    EXPECT_EQ(thrown, (std::vector<int>{12, 63}));
    EXPECT_EQ(cook.facing, 1);
}

TEST_F(Cook, HeTurnsToTheViewsCentreAndLeftOnATie) {
    // The view is 640 wide, so its centre is 320. At 319 he turns right toward it, and at exactly
    // 320 he turns left.
    for (const int16_t h : {int16_t(320), int16_t(319)}) {
        SCOPED_TRACE(h);
        mainLEVEL.viewRect = Rect{0, 0, 480, 640};
        Henchman& cook = PutHench(1, kCookHench, action::henchstand, h);
        AnimateHenchmen();
        EXPECT_EQ(cook.facing, h == 320 ? -1 : 1);
        // The knife is switched off before the link is cut, since the cook's pointer is the way to
        // reach it.
        if (cook.weapon) cook.weapon->base.on = 0, cook.UnlinkWeapon();
    }
}

}  // namespace
