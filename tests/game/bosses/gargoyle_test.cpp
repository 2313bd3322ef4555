// The gargoyle: four cries from ever closer, the swoop at the hero's height,
// the grab of a standing or shielding hero, the turn back over a pit and
// the drop, the burning fall and fade back to waiting, and the knight's
// calls that send it and hold it back.
#include <gtest/gtest.h>

#include <vector>

#include "bosses_in_play.h"
#include "game/bosses/gargoyle.h"
#include "game/enemies/hit_reactions.h"
#include "game/enemies/hit_rules.h"

namespace {

// Waiting and Arrived give the two starting points: a gargoyle with no action (-1) counting down
// to its cries, and one in flight at the view's edge. byteA is set from the grab to the drop.
// byteQ is set while it can still grab and, once it burns, until it lands.
class Gargoyle : public BossesInPlay {
protected:
    Boss& Waiting(int16_t wait) {
        Boss& g = PutBoss(2, -1);
        // The full wait is kept beside the running one because a burnt gargoyle starts over from
        // it; -1 in the running wait means it is not coming.
        g.shortH = g.shortD = wait;  // the full wait and the wait
        g.shortB = 4;                // cries to come
        return g;
    }
    // Steps the gargoyle until it grabs the hero or has flown `limit` steps.
    int FlyUntilGrab(Boss& g, int limit = 80) {
        int steps = 0;
        // Being switched off ends the flight too, and the limit stops one that never grabs from
        // looping forever.
        while (!g.byteA && g.base.on && steps++ < limit) {
            bossNum = 2;
            MoveGargoyle();
        }
        return steps;
    }
    Boss& Arrived(int8_t skill) {
        heroFILE.skill = skill;
        Boss& g = Waiting(0);
        // With one cry left and no wait, a single MoveGargoyle gives the last cry and brings it
        // in, sparing the tests the whole countdown.
        g.shortB = 1;
        bossNum = 2;
        MoveGargoyle();
        return g;
    }
};

TEST_F(Gargoyle, FourCriesTwentyOneStepsApartThenItComesFromTheFarSide) {
    Boss& g = Waiting(5);
    std::vector<int> cries;
    for (int step = 1; step <= 80 && g.base.action == -1; step++) {
        const int16_t before = g.shortB;
        bossNum = 2;
        MoveGargoyle();
        if (g.shortB != before) cries.push_back(step);
    }
    // The wait of 5 runs out over steps 1 to 5 and the first cry comes in step 6; with gaps of 21
    // the fourth falls in step 6 + 63 = 69, the step in which it also appears.
    EXPECT_EQ(cries, (std::vector<int>{6, 27, 48, 69}));
    // The hero's centre is (312 + 328) / 2 = 320, exactly the middle of the 640 wide view, and the
    // tie brings it in from the right.
    EXPECT_EQ(g.facing, -1) << "the hero is not right of the view's centre";
    EXPECT_EQ(g.base.action, action::gargflap);
    EXPECT_EQ(g.base.rect.left, 640) << "just beyond the view's right edge";
    EXPECT_EQ(g.base.rect.bottom, 320 - 56);
    EXPECT_EQ(g.speedH, -14);
    EXPECT_EQ(g.base.flipH, 1);
}

TEST_F(Gargoyle, ItSwoopsBySkillAndGrabsAStandingOrShieldingHeroButPassesADuckingOne) {
    struct Case {
        int8_t skill;
        int16_t heroAction;
        int8_t heroAlive;
        bool grabs;
    };
    const Case cases[] = {
        {0, action::stand, 1, true},
        {2, action::stand, 1, true},
        {0, action::shieldstand, 0, true},
        {0, action::duck, 0, false},
    };
    for (const Case& c : cases) {
        EmptyBosses();
        levelEXTRA.heroCarried = 0;
        StartAction(HERO, c.heroAction);
        HERO.base.rect = Rect{288, 312, 320, 328};
        HERO.byteP = c.heroAlive;
        Boss& g = Arrived(c.skill);
        const int16_t start = g.base.rect.left;
        bossNum = 2;
        MoveGargoyle();
        EXPECT_EQ(start - g.base.rect.left, c.skill == 0 ? 14 : 20) << int(c.skill);
        // At the slower 14 pixels a step, 60 steps cover 840, enough to pass the hero at 312 from
        // a start near 640.
        FlyUntilGrab(g, 60);
        EXPECT_EQ(g.byteA == 1, c.grabs) << c.heroAction;
        if (c.grabs) {
            EXPECT_EQ(HERO.base.action, action::herohang);
            EXPECT_EQ(HERO.byteP, 0);
            EXPECT_EQ(levelEXTRA.heroCarried, 1);
            EXPECT_EQ(g.attached, &HERO);
            EXPECT_EQ(HERO.base.rect.top + (HERO.base.rect.bottom - HERO.base.rect.top) / 2, g.base.rect.bottom + 24);
        } else {
            EXPECT_EQ(g.byteQ, 0) << "it never attacks again in this flight";
            // Standing again, the hero could be grabbed by his pose, so only the cleared byteQ
            // holds the gargoyle off.
            HERO.byteP = 1;
            StartAction(HERO, action::stand);
            FlyUntilGrab(g, 10);
            EXPECT_EQ(g.byteA, 0);
        }
    }
}

TEST_F(Gargoyle, HavingSeenThePitItTurnsBackAndDropsTheHeroIntoIt) {
    // Cells are 32 wide, so leaving out columns 4 to 7 makes the pit. The hero is picked up near
    // 320 and carried left across it once before the turn.
    for (int16_t c = 0; c < 32; c++)
        if (c < 4 || c > 7) Paint(c, 13, 3, 255);  // the floor at the view's bottom, open from 128 to 256
    Boss& g = Arrived(0);
    FlyUntilGrab(g);
    ASSERT_EQ(g.byteA, 1);
    int steps = 0;
    while (g.byteA && steps++ < 200) {
        bossNum = 2;
        MoveGargoyle();
    }
    EXPECT_EQ(g.overPit, 1);
    EXPECT_EQ(g.byte8, 1) << "it turned back at the view's edge";
    EXPECT_EQ(g.facing, 1);
    EXPECT_EQ(g.attached, nullptr);
    const int16_t dropped = CentreH(HERO.base.rect);
    EXPECT_GE(dropped, 128);
    EXPECT_LT(dropped, 256);
}

TEST_F(Gargoyle, AMissedGargoyleStopsAFullViewOutsideTheLevel) {
    Boss& g = Arrived(0);
    g.byteQ = 0;  // harmless
    // A full view is 640 wide: at -700 it is beyond the stop and stays put, while at -600 it still
    // flies its 14 pixels.
    g.base.rect = Rect{200, -700, 216, -684};
    bossNum = 2;
    MoveGargoyle();
    EXPECT_EQ(g.base.rect.left, -700);
    g.base.rect = Rect{200, -600, 216, -584};
    MoveGargoyle();
    EXPECT_EQ(g.base.rect.left, -614);
    EXPECT_TRUE(g.base.on) << "it is not switched off while nobody was carried";
}

TEST_F(Gargoyle, AFireballBurnsItDownToTheFloorAndItFadesBackToWaiting) {
    for (int16_t c = 0; c < 32; c++) Paint(c, 10, 3, 255);
    // Both waits go through the same fire and differ only at the end, where -1 must survive the
    // reset to the full wait.
    for (const int16_t wait : {int16_t(-1), int16_t(40)}) {
        EmptyBosses();
        Boss& g = Arrived(0);
        g.shortH = 40;
        g.shortD = wait;
        g.base.rect = Rect{184, 300, 200, 316};
        bossNum = 2;
        HitBoss(kFireballHit);
        ASSERT_EQ(g.base.action, action::gargflame);
        // Moving ends the fall and animating ends the fade, so the two run in separate loops, each
        // with its own cap.
        for (int step = 0; step < 40 && g.byteQ; step++) {
            bossNum = 2;
            MoveGargoyle();
        }
        EXPECT_EQ(g.byteQ, 0) << "landed";
        EXPECT_EQ(g.speedV, 0);
        EXPECT_EQ(g.base.rect.bottom, 321);
        std::vector<int> frames;
        int ticks = 0;
        while (g.base.action == action::gargflame && ticks++ < 200) {
            AnimateBosses();
            if (frames.size() < 9) frames.push_back(g.base.step);
        }
        // Frame 0 is seen for one tick after the landing, then each following frame for two.
        EXPECT_EQ(frames, (std::vector<int>{0, 1, 1, 2, 2, 3, 3, 4, 4}));
        EXPECT_EQ(g.base.action, -1);
        EXPECT_EQ(g.shortD, wait == -1 ? -1 : 40) << "a gargoyle sent away stays away";
        EXPECT_EQ(g.shortB, 4);
        EXPECT_EQ(g.lookup, nullptr);
        EXPECT_EQ(g.color.alpha, 32);
    }
}

TEST_F(Gargoyle, TheKnightSendsHoldsBackAndResetsIt) {
    Boss& g = Waiting(-1);
    SendGargoyle();
    EXPECT_EQ(g.shortD, 0);
    // Four cries were still to come, so arriving in this one step shows that sending it cuts them
    // to one as well as clearing the wait.
    bossNum = 2;
    MoveGargoyle();
    EXPECT_EQ(g.base.action, action::gargflap) << "one cry and it comes";
    // One gargoyle now waits in slot 1 while the other flies in slot 2; a single call must reach
    // both, the first through its wait and the second through byteQ.
    Boss& other = PutBoss(1, -1);
    DisableGargoyle();
    EXPECT_EQ(other.shortD, -1);
    EXPECT_EQ(g.byteQ, 0) << "no grab";
    other.shortH = 30;
    BKNIGHT.base.on = 1;
    // Slot 0 holds neither gargoyle, so the call has to find the waiting one itself and then put
    // the cursor back.
    bossNum = 0;
    EnableGargoyle();
    EXPECT_EQ(other.shortD, 30 + 150);
    EXPECT_EQ(bossNum, 0) << "the caller's cursor is kept";
    // BossesInPlay::TearDown does not touch the knight, so the test switches him off itself.
    BKNIGHT.base.on = 0;
}

}  // namespace
