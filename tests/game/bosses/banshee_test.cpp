// The banshee: its wails by day only, the side chosen once, its arrival
// just outside the view at the hero's head height, the sweep by skill that
// grabs a standing or shielding hero and misses one who cannot be hit, the
// carried hero hanging from its arm, and the missed banshee stopping a
// view's width outside the level.
#include <gtest/gtest.h>

#include <vector>

#include "bosses_in_play.h"
#include "game/bosses/boss_kinds.h"
#include "game/core/game_state.h"

namespace {

class Banshee : public BossesInPlay {
protected:
    void SetUp() override {
        BossesInPlay::SetUp();
        for (int8_t s = 0; s < 4; s++) frameLIST[action::banshee][s].setFrame(0, 0, 64, 48);
        savedTime = gameTIME;
        SetTime(12, 0);
    }
    void TearDown() override {
        gameTIME = savedTime;
        BossesInPlay::TearDown();
    }
    static void SetTime(int8_t hour, int8_t minute) {
        gameTIME.hour = hour;
        gameTIME.minute = minute;
    }
    // Placed and waiting, as the stamp leaves it.
    static Boss& Waiting() {
        Boss& b = PutBoss(2, -1);
        b.base.action = action::banshee;
        b.shortA = -1;  // timerA: waiting
        b.shortD = -1;  // timerD
        b.shortB = 4;   // wails to come
        return b;
    }
    static void Step() {
        bossNum = 2;
        MoveBanshee();
    }
    // Waits out the wails until it arrives.
    static Boss& Arrived(int8_t skill) {
        heroFILE.skill = skill;
        Boss& b = Waiting();
        for (int i = 0; i < 100 && b.shortA != 0; i++) Step();
        return b;
    }
    Time savedTime{};
};

TEST_F(Banshee, ItWailsOnlyByDayFromFiveThirtyAndFreezesAtSixInTheEvening) {
    Boss& b = Waiting();
    SetTime(5, 29);
    for (int i = 0; i < 30; i++) Step();
    EXPECT_EQ(b.shortB, 4) << "night: nothing counts";
    EXPECT_EQ(b.shortD, -1);
    SetTime(5, 30);
    Step();
    EXPECT_EQ(b.shortB, 3) << "the first wail on the first step of day";
    EXPECT_EQ(b.shortD, 20);
    for (int i = 0; i < 5; i++) Step();
    SetTime(18, 0);
    for (int i = 0; i < 40; i++) Step();
    EXPECT_EQ(b.shortB, 3);
    EXPECT_EQ(b.shortD, -1) << "frozen until morning";
}

TEST_F(Banshee, TheSideIsChosenOnceAndItArrivesJustOutsideTheViewAtTheHerosHead) {
    HERO.base.rect = Rect{288, 500, 320, 516};  // right of the view's centre: it comes from the left
    Boss& b = Waiting();
    std::vector<int> wails;
    for (int step = 1; step <= 100 && b.shortA != 0; step++) {
        const int16_t before = b.shortB;
        Step();
        if (b.shortB != before) wails.push_back(step);
        if (wails.size() == 1) HERO.base.rect = Rect{288, 100, 320, 116};  // he crosses over: no matter
    }
    EXPECT_EQ(wails, (std::vector<int>{1, 21, 41, 61}));
    EXPECT_EQ(b.facing, 1);
    EXPECT_EQ(b.base.rect.right, mainLEVEL.viewRect.left);
    EXPECT_EQ(b.base.rect.bottom, 320 - 56);
    EXPECT_GE(b.base.step, 0);
    EXPECT_LE(b.base.step, 3);
    EXPECT_EQ(b.speedH, 14);
    EXPECT_EQ(b.byteQ, 1);
    EXPECT_EQ(b.parts[0].action, action::bansharm);
    EXPECT_EQ(b.parts[0].step, 0);
}

TEST_F(Banshee, ItGrabsAStandingOrShieldingHeroAndMissesOneWhoCannotBeHit) {
    struct Case {
        int8_t skill;
        int16_t heroAction;
        int8_t alive;
        bool grabbed;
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
        HERO.byteP = c.alive;
        Boss& b = Arrived(c.skill);
        const int16_t start = b.base.rect.left;
        Step();
        EXPECT_EQ((b.base.rect.left - start) * b.facing, c.skill == 0 ? 14 : 20);
        const int16_t heightBefore = b.base.rect.top;
        for (int i = 0; i < 60 && !b.byteA && b.byteQ; i++) Step();
        EXPECT_EQ(b.byteA == 1, c.grabbed) << c.heroAction;
        if (c.grabbed) {
            EXPECT_EQ(HERO.base.action, action::herohang);
            EXPECT_EQ(HERO.byteP, 0);
            EXPECT_EQ(levelEXTRA.heroCarried, 1);
            EXPECT_EQ(b.attached, &HERO);
            EXPECT_EQ(b.parts[0].step, 1) << "the hand closed on him";
        } else {
            EXPECT_EQ(b.byteQ, 0) << "missed: no grab on this pass";
            EXPECT_EQ(b.base.rect.top, heightBefore) << "nor is he tracked in height";
            HERO.byteP = 1;
            StartAction(HERO, action::stand);
            for (int i = 0; i < 20; i++) Step();
            EXPECT_EQ(b.byteA, 0);
            EXPECT_TRUE(b.base.on) << "nobody is carried: it stays on out of view";
        }
    }
}

TEST_F(Banshee, AMissedBansheeStopsAFullViewOutsideTheLevel) {
    Boss& b = Arrived(0);
    b.byteQ = 0;
    b.base.rect = Rect{200, 1800, 248, 1864};
    Step();
    EXPECT_EQ(b.base.rect.left, 1800);
}

}  // namespace
