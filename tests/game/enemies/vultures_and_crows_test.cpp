// Vultures: the glide in halved toward zero, the dive at once on a first
// arrival, the perched draws on Novice and above, what holds a dive back,
// the fall and the return delay by skill. Crows: the order of a perched
// crow's draws, and the take-off to the left that turns right.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/application.h"
#include "engine/levels/level.h"
#include "game/core/game_time.h"
#include "game/core/globals.h"
#include "game/enemies/crows.h"
#include "game/enemies/pests/vultures.h"
#include "game/herofile/hero_file.h"
#include "game/screens/help_system.h"
#include "engine/sprites/level_view.h"
#include "pest_room_fixture.h"
#include "support/random_draw_log.h"

namespace {

// Steps vultures with MoveVultures and AnimateVultures and crows with MoveCrows, then checks their
// speeds, timers and actions. Chance is pinned by SeedFor, which searches for a seed whose first
// draws come out as wanted, and RandomDrawLog shows which draws were really made. The tests
// therefore depend on the order of the draws as much as on their results. SetUp lends the
// application the game's frame list and TearDown gives the old one back.
class VulturesAndCrows : public PestRoom {
protected:
    void SetUp() override {
        PestRoom::SetUp();
        // The hero's centre is at 568, to the right of the vultures' perch at 400.
        HERO.base.rect = HERO.realRect = Rect{352, 560, 384, 576};
        HERO.takingItem = 0;
        vultMaxLeft = 0;
        vultMaxRight = 960;
        vultMaxBottom = 640;
        // Crows change action through the frame registry.
        keptFrameList = APPL.frameList;
        keptFrameCount = APPL.curFrameCount;
        APPL.frameList = frameLIST;
        APPL.curFrameCount = &arrays;
    }
    void TearDown() override {
        HERO.base.rect = HERO.realRect = Rect{};
        HERO.takingItem = 0;
        // APPL is shared with other tests, so both kept pointers go back before the base fixture
        // is taken down.
        APPL.frameList = keptFrameList;
        APPL.curFrameCount = keptFrameCount;
        PestRoom::TearDown();
    }
    // A vulture gliding in with its perch at (400, 200), its centre 30
    // pixels before it along its flight.
    static SpriteVT& Gliding(int32_t speedH, int32_t speedV) {
        // The start lies against the direction of flight: a speed of 40 starts the centre at 370
        // and a speed of -40 at 430, so both fly toward 400.
        const int16_t dh = speedH > 0 ? -30 : 30, dv = speedV > 0 ? -30 : 30;
        // PutPest takes the bottom edge, so 208 stands for a centre of 200 in a 16-pixel box.
        SpriteVT& v = PutPest(35, pest::kVulture, action::vultdive, int16_t(400 + dh), int16_t(208 + dv), 1);
        v.posH = 400;
        v.posV = 200;
        v.speedH = speedH;
        v.speedV = speedV;
        return v;
    }
    static SpriteVT& Perched() {
        SpriteVT& v = PutPest(35, pest::kVulture, action::vultflap, 400, 208, 1);
        v.posH = 400;
        v.posV = 200;
        return v;
    }
    static std::vector<std::string> Texts(const RandomDrawLog& log) {
        std::vector<std::string> texts;
        // The caller's name is joined to the text, so a draw made by another function would fail
        // the comparison even with the same modulus.
        for (const RecordedDraw& d : log.draws()) texts.push_back(d.text + " " + d.function);
        return texts;
    }
    // The application holds a pointer to the count, so the number needs storage that outlasts a
    // single test.
    static inline int16_t arrays = kFrameArrayCount;
    Frame** keptFrameList = nullptr;
    int16_t* keptFrameCount = nullptr;
    // A seed from which the draws of the moduli give nonzero results, except
    // those marked zero.
    static uint32_t SeedFor(const std::vector<std::pair<uint32_t, bool>>& draws) {
        // The search has no upper limit: a list of draws that no seed can satisfy would never
        // return.
        for (uint32_t seed = 1;; seed++) {
            // Each try starts from its own seed, so the draws used up by a failed try do not
            // matter. The search leaves randomSEED advanced, which is why callers assign the
            // returned seed again.
            randomSEED = seed;
            bool fits = true;
            // After the first draw that does not fit, the && skips the remaining ones.
            for (const auto& [n, zero] : draws) fits = fits && ((RandomOf(n) == 0) == zero);
            if (fits) return seed;
        }
    }
};

TEST_F(VulturesAndCrows, AGlideInIsHalvedTowardZeroNearThePerchAndOnArrival) {
    struct Case {
        // 40 is halved three times on the way, to 20, 10 and 5. The small speeds are halved once
        // and lose the fraction toward zero: -5 gives -2 and -7 gives -3, where rounding down
        // would give -3 and -4.
        int32_t speedH, speedV;
        int32_t landingH, landingV;
    } cases[] = {{40, 40, 5, 5}, {-40, 40, -5, 5}, {-5, 5, -2, 2}, {7, -7, 3, -3}};
    for (const Case& c : cases) {
        SpriteVT& v = Gliding(c.speedH, c.speedV);
        // Step 0 is the glide. The loop ends as soon as the vulture leaves it, and 12 keeps a
        // vulture that misses its perch from looping on.
        for (int i = 0; i < 12 && v.base.step == 0; i++) MoveVultures();
        EXPECT_EQ(v.base.step, 1) << c.speedH;
        EXPECT_EQ(pest::StateT(v), 1) << c.speedH;
        EXPECT_EQ(v.speedH, c.landingH) << c.speedH;
        EXPECT_EQ(v.speedV, c.landingV) << c.speedH;
        EXPECT_EQ(pest::Alive(v), 1);
        EXPECT_TRUE(v.realRect == v.base.rect);
    }
}

TEST_F(VulturesAndCrows, AVultureMarkedToDiveSnapsOntoItsPerchAndDivesOnceThenLands) {
    SpriteVT& v = Gliding(40, 40);
    pest::DiveReady(v) = 1;
    MoveVultures();
    EXPECT_EQ(v.base.step, 2) << "a straight leg down";
    EXPECT_EQ(v.base.turns, 0);
    EXPECT_EQ(v.speedV, 12);
    EXPECT_EQ(pest::DiveReady(v), 0);
    EXPECT_GE(pest::DiveTarget(v), CentreV(v.base.rect) + 40) << "the dive target";

    // This is slot 35 again. The first dive has used up the mark, so the same glide now ends in a
    // landing.
    SpriteVT& again = Gliding(40, 40);
    MoveVultures();
    EXPECT_EQ(again.base.step, 1) << "lands normally";
}

TEST_F(VulturesAndCrows, APerchedVultureDrawsTwiceOnNoviceAndOnceAboveAndDivesOnlyWhenFree) {
    struct Case {
        const char* what;
        int8_t skill;
        // Each pair is a modulus and whether its draw must be 0. A 0 out of 200 is the chance to
        // dive, and on Novice the draw out of 100 must also not be low.
        std::vector<std::pair<uint32_t, bool>> draws;
        uint8_t training;
        int8_t holding;
        bool dives;
    } cases[] = {
        {"novice, no chance", 0, {{200, false}, {100, false}}, 0, 0, false},
        {"novice, chance but the second draw is low", 0, {{200, true}, {100, true}}, 0, 0, false},
        {"intermediate, chance", 1, {{200, true}}, 0, 0, true},
        {"intermediate, no chance", 1, {{200, false}}, 0, 0, false},
        {"intermediate, chance in training", 1, {{200, true}}, 1, 0, false},
        {"intermediate, chance while he holds an item", 1, {{200, true}}, 0, 1, false},
    };
    for (const Case& c : cases) {
        heroFILE.skill = c.skill;
        helpSYST.active = c.training;
        HERO.takingItem = c.holding;
        SpriteVT& v = Perched();
        randomSEED = SeedFor(c.draws);
        RandomDrawLog log;
        AnimateVultures();
        // On Novice the second draw is made even when the first has already ruled the dive out, as
        // the first case shows.
        EXPECT_EQ(log.size(), c.skill == 0 ? 2u : 1u) << c.what;
        for (const RecordedDraw& d : log.draws()) EXPECT_EQ(d.function, "AnimateVultures") << c.what;
        EXPECT_EQ(v.base.action == action::vultdive, c.dives) << c.what;
        if (!c.dives) {
            EXPECT_EQ(v.base.step, 1) << c.what << ": it flaps";
        }
    }
}

TEST_F(VulturesAndCrows, AFallingVultureSpeedsUpByFourToTwenty) {
    SpriteVT& v = PutPest(35, pest::kVulture, action::vultfall, 400, 100, 1);
    pest::Alive(v) = 0;
    // The repeated 20 checks that the speed stays at its limit.
    for (int32_t speed : {4, 8, 12, 16, 20, 20}) {
        MoveVultures();
        EXPECT_EQ(v.speedV, speed);
    }
}

TEST_F(VulturesAndCrows, AVultureWaitsBySkillToComeBackAndTheWaitStandsStillInTraining) {
    const int16_t waits[] = {GameSecs(30), GameSecs(20), GameSecs(9), GameSecs(8)};
    SpriteVT& v = PutPest(35, pest::kVulture, action::vultfall, 400, 100, 1);
    for (int8_t skill = 0; skill < 4; skill++) {
        heroFILE.skill = skill;
        SetVultureDelay(v);
        EXPECT_EQ(pest::TimerD(v), waits[skill]) << int(skill);
    }
    heroFILE.skill = 7;
    // A value that differs from all the waits shows that the timer was left alone.
    pest::TimerD(v) = 3;
    SetVultureDelay(v);
    EXPECT_EQ(pest::TimerD(v), 3) << "an unknown skill leaves it";

    v.base.action = -1;
    v.posH = 400;
    v.posV = 200;
    pest::SetH(v) = int8_t(-1);
    // One step remains. In training the call leaves it at 1, the next call outside training takes
    // it to 0, and the one after that brings the vulture back.
    pest::TimerD(v) = 1;
    helpSYST.active = 1;
    MoveVultures();
    EXPECT_EQ(pest::TimerD(v), 1);
    helpSYST.active = 0;
    MoveVultures();
    EXPECT_EQ(pest::TimerD(v), 0);
    MoveVultures();
    EXPECT_EQ(v.base.action, action::vultdive);
    EXPECT_EQ(v.speedH, -40);
    EXPECT_FALSE(RectsOverlap(v.base.rect, mainLEVEL.viewRect)) << "it starts outside the view";
}

TEST_F(VulturesAndCrows, APerchedCrowDrawsLookTakeOffTurnAndHopInThatOrder) {
    ASSERT_TRUE(NewCrow(300, 360, 0, 1));
    SpriteVT& crow = CROW[uint32_t(crowNum)];
    // With this timer at 0 the crow may look about, which is the draw out of 10. The next test
    // sets it to 5 to leave that draw out.
    pest::TimerB(crow) = 0;
    crow.base.step = 0;
    // No draw may be 0: a choice that came up could change the crow's action and with it the draws
    // that follow.
    const uint32_t seed = SeedFor({{10, false}, {100, false}, {50, false}, {50, false}});
    randomSEED = seed;
    RandomDrawLog log;
    MoveCrows();
    const std::vector<std::string> expected = {"RandomOf( 10 ) MoveCrows", "RandomOf( 100 ) MoveCrows",
                                               "RandomOf( 50 ) MoveCrows", "RandomOf( 50 ) MoveCrows"};
    EXPECT_EQ(Texts(log), expected);
    EXPECT_EQ(crow.base.action, action::crowsit);
    EXPECT_EQ(crow.base.rect.bottom, kFloorTop);
}

TEST_F(VulturesAndCrows, ACrowTakingOffLeftwardTurnsRightSinceItsTargetSpeedIsPositive) {
    ASSERT_TRUE(NewCrow(300, 360, 0, 1));
    SpriteVT& crow = CROW[uint32_t(crowNum)];
    crow.facing = -1;
    pest::TimerB(crow) = 5;  // no looking about
    // Just the take-off draw is pinned. The speeds drawn after it are free, so they are checked as
    // ranges.
    randomSEED = SeedFor({{100, true}});
    MoveCrows();
    ASSERT_EQ(crow.base.action, action::crowfly);
    // It leaves at -1, the way it faces, while its target in SetH is between 5 and 8. Two more
    // moves are enough to bring the speed above zero.
    EXPECT_EQ(crow.speedH, -1);
    EXPECT_GE(pest::SetH(crow), 5);
    EXPECT_LE(pest::SetH(crow), 8);
    EXPECT_LE(pest::StateF(crow), -1);
    EXPECT_GE(pest::StateF(crow), -4);
    MoveCrows();
    MoveCrows();
    EXPECT_GT(crow.speedH, 0);
}

}  // namespace
