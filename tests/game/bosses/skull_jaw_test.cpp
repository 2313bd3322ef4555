// The skull's jaw: still until the trigger, ten steps later 33 shaking
// steps with dust, the lowering that stops past 72 pixels with the dust
// gone from 64, the opening pieces at its cell, the hero sent to stand;
// the dust's draws for an empty and a negative span; the hero drawn
// behind on the jaw or in a door.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bosses_in_play.h"
#include "game/bosses/boss_kinds.h"

namespace {

constexpr int16_t kHomeTop = 232;

class SkullJaw : public BossesInPlay {
protected:
    void SetUp() override {
        BossesInPlay::SetUp();
        frameLIST[action::skulljaw][0].setFrame(0, 0, 96, 64);
        SetRandomDrawObserver(
            [](uint32_t, const RandomCallSite& site, void* data) {
                if (std::string(site.function) == "MoveSkullJaw") ++*static_cast<int*>(data);
            },
            &jawDraws);
    }
    void TearDown() override {
        SetRandomDrawObserver(nullptr, nullptr);
        BossesInPlay::TearDown();
    }
    Boss& Placed() {
        Boss& jaw = PutBoss(2, action::skulljaw, 320, 264);
        jaw.rect1 = jaw.base.rect;  // extra: home
        jaw.dirV = 1;               // stateA: in play
        return jaw;
    }
    static void Step() {
        bossNum = 2;
        MoveSkullJaw();
    }
    int jawDraws = 0;
};

TEST_F(SkullJaw, TenStepsAfterTheTriggerItShakesThenLowersPastSeventyTwoAndOpensTheWay) {
    Boss& jaw = Placed();
    for (int i = 0; i < 20; i++) Step();
    EXPECT_EQ(jaw.base.rect.top, kHomeTop) << "nothing moves it before the trigger";
    EXPECT_EQ(jawDraws, 0);

    jaw.shortB = 10;  // the last orb is placed
    std::vector<int> below;
    std::vector<int> draws;
    for (int step = 1; step <= 200 && (step <= 10 || jaw.speedV != 0); step++) {
        jawDraws = 0;
        Step();
        below.push_back(jaw.base.rect.top - kHomeTop);
        draws.push_back(jawDraws);
    }
    for (int i = 0; i < 9; i++) EXPECT_EQ(below[size_t(i)], 0) << "still counting, step " << i + 1;
    EXPECT_EQ(jaw.shortD, 0);
    for (int i = 9; i < 9 + 33; i++) {
        EXPECT_EQ(below[size_t(i)], (i - 9) % 2 == 0 ? 1 : 0) << "shaking by one pixel, step " << i + 1;
        EXPECT_EQ(draws[size_t(i)], 2) << "dust from both sides while shaking";
    }
    EXPECT_EQ(below[9 + 33], 0) << "the shake nets zero";
    for (size_t i = 1; i < below.size(); i++) {
        const bool dusty = below[i - 1] < 64;  // the dust test comes before the step's move
        EXPECT_EQ(draws[i], dusty && i >= 9 ? 2 : 0) << "step " << i + 1 << " at " << below[i - 1];
    }
    EXPECT_GT(below.back(), 72);
    EXPECT_LT(below.back(), 80);
    EXPECT_EQ(jaw.speedV, 0);
    EXPECT_EQ(jaw.byteD, 0);

    const int32_t cell = mainLEVEL.GetPieceNumber(int16_t(jaw.base.rect.left + 16), int16_t(jaw.base.rect.top + 16));
    EXPECT_EQ(mainLEVEL.GetPiece(3, cell), 17893);
    EXPECT_EQ(mainLEVEL.GetPiece(3, cell + 1), 17894);
    EXPECT_EQ(HERO.base.nextAction, action::stand);
    EXPECT_EQ(HERO.base.actionCount, 20);
    EXPECT_EQ(HERO.animDir, -1);

    const Rect open = jaw.base.rect;
    for (int i = 0; i < 10; i++) Step();
    EXPECT_EQ(jaw.base.rect.top, open.top) << "it stays open";
}

TEST_F(SkullJaw, DustOverAnEmptySpanDrawsNothingAndANegativeSpanIsTakenUnsigned) {
    struct Case {
        int16_t extraBottomFromTop;  // extra.bottom - main.top
        int draws;
    };
    for (const Case& c : {Case{32, 0}, Case{20, 2}, Case{64, 2}}) {
        EmptyBosses();
        Boss& jaw = Placed();
        jaw.rect1.bottom = int16_t(jaw.base.rect.top + c.extraBottomFromTop);
        jaw.speedV = 1;
        jaw.shortD = 5;
        jawDraws = 0;
        Step();
        EXPECT_EQ(jawDraws, c.draws) << c.extraBottomFromTop;
    }
}

TEST_F(SkullJaw, TheHeroIsDrawnBehindOnTheJawOrInAnyDoorWhileItIsInPlay) {
    struct Case {
        Rect hero;
        int16_t action;
        int8_t inPlay;
        int8_t behind;
    };
    const Case cases[] = {
        {Rect{220, 300, 251, 316}, action::stand, 1, 1},   // feet above the jaw's top + 20
        {Rect{221, 300, 252, 316}, action::stand, 1, 0},   // feet at the jaw's top + 20
        {Rect{20, 20, 52, 36}, action::enterdoor, 1, 1},  // a door anywhere
        {Rect{20, 20, 52, 36}, action::stand, 1, 0},
        {Rect{220, 300, 251, 316}, action::stand, 0, 7},  // not in play: left as it was
    };
    for (const Case& c : cases) {
        EmptyBosses();
        Boss& jaw = Placed();
        jaw.dirV = c.inPlay;
        HERO.drawnBehind = 7;
        HERO.base.rect = c.hero;
        HERO.base.action = c.action;
        Step();
        EXPECT_EQ(HERO.drawnBehind, c.behind) << c.hero.bottom << " " << c.action;
    }
}

}  // namespace
