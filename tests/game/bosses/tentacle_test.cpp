// The tentacle: it bursts up with a splash, rises to the top of its stretch,
// sinks drifting toward the hero, and comes up again at a drawn spot; its
// hit flash, and the slowing dive of a dead one.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "bosses_in_play.h"
#include "game/bosses/boss_kinds.h"

namespace {

// Steps one tentacle in slot 2 through its states and checks its place, speed and colours. The
// move tests follow byteB (0 under water, 1 rising, 2 sinking), while byteP tells a living
// tentacle from a dead one. Submerged lays out the water and the stretch, a test may then force a
// later state, and MoveTentacle or AnimateTentacle is called step by step.
class Tentacle : public BossesInPlay {
protected:
    // Under water at x 400 with the water line at 200 and the top of its
    // rise at 100; the hero stands left of it at x 320.
    Boss& Submerged(int16_t stretchLeft = 300, int16_t stretchRight = 500) {
        Boss& t = PutBoss(2, action::tentacle, 400, 208);
        // Top 100 is where a rise ends and bottom 200 the water line; left and right bound the
        // stretch, so equal sides leave no choice of spot.
        t.rect2 = Rect{100, stretchLeft, 200, stretchRight};  // other
        t.byteP = 1;                                          // alive
        t.level = 32;
        t.health = 100;
        return t;
    }
    std::vector<std::string> DrawsOfOneStep() {
        std::vector<std::string> draws;
        // The observer holds a pointer to the local vector, so it must be taken off before the
        // function returns.
        SetRandomDrawObserver(
            [](uint32_t, const RandomCallSite& site, void* data) {
                static_cast<std::vector<std::string>*>(data)->push_back(site.function);
            },
            &draws);
        bossNum = 2;
        MoveTentacle();
        SetRandomDrawObserver(nullptr, nullptr);
        return draws;
    }
    static int Splashes() {
        int n = 0;
        for (uint32_t i = 0; i < EXTRA.Size(); i++) n += EXTRA[i].base.on && EXTRA[i].base.action == action::splash;
        return n;
    }
};

TEST_F(Tentacle, ItSurfacesRisesAndSinksDriftingTowardTheHeroBySkill) {
    for (const int8_t skill : {0, 3}) {
        heroFILE.skill = skill;
        EmptyBosses();
        Boss& t = Submerged();
        bossNum = 2;
        MoveTentacle();
        EXPECT_EQ(t.base.rect.top, 200 - 32) << "bursts up 32 pixels";
        EXPECT_EQ(t.byteB, 1);
        EXPECT_GE(Splashes(), 1);
        // The cap of 100 ends the loop for a tentacle that never reaches the top, and the checks
        // below then fail instead of the test hanging.
        int steps = 0;
        while (t.byteB == 1 && steps++ < 100) MoveTentacle();
        EXPECT_EQ(t.base.rect.top, 100) << "a rise landing exactly on the top sinks at once";
        EXPECT_EQ(t.speedH, -(skill + 1)) << "toward the hero, on his left";
        const int16_t left = t.base.rect.left;
        MoveTentacle();
        EXPECT_EQ(t.base.rect.left, left - (skill + 1));
        steps = 0;
        while (t.byteB == 2 && steps++ < 100) MoveTentacle();
        EXPECT_EQ(t.byteB, 0) << "under again";
        EXPECT_EQ(t.base.rect.top, 200);
        EXPECT_GT(t.shortB, 0) << "waits before it surfaces again";
        EXPECT_TRUE(t.base.on);
    }
}

TEST_F(Tentacle, ItComesUpAtADrawnSpotUnlessItsStretchHasNoWidth) {
    for (const int16_t right : {int16_t(500), int16_t(300)}) {
        EmptyBosses();
        Boss& t = Submerged(300, right);
        // From top 196 a speed of 7 passes the water line at 200 (196 + 7 = 203), so the choice of
        // the next spot falls within the one recorded step.
        t.byteB = 2;  // sinking fast, a step from the water line
        t.speedV = 7;
        t.base.rect = Rect{196, 392, 212, 408};
        const std::vector<std::string> draws = DrawsOfOneStep();
        const auto spotDraws = std::count(draws.begin(), draws.end(), "Sink");
        EXPECT_EQ(spotDraws, right > 300 ? 1 : 0) << right;
        if (right == 300) {
            EXPECT_EQ(CentreH(t.base.rect), 300);
        }
    }
}

TEST_F(Tentacle, ADeadTentacleFinishesItsDiveAndIsGoneAtTheWaterLine) {
    Boss& t = Submerged();
    t.byteB = 1;  // rising when it dies
    t.base.rect = Rect{150, 392, 166, 408};
    t.byteP = 0;
    // The count runs on into the second loop, so its limit of 200 covers rise and dive together.
    int steps = 0;
    while (t.byteB == 1 && steps++ < 100) MoveTentacle();
    EXPECT_EQ(t.base.rect.top, 100) << "it keeps rising to the top";
    while (t.base.on && steps++ < 200) MoveTentacle();
    EXPECT_FALSE(t.base.on);
    EXPECT_EQ(t.base.rect.top, 200);
}

TEST_F(Tentacle, ItsFramesPingPongAndAHitFlashesGreenAliveAndPulsesRedDead) {
    Boss& t = Submerged();
    t.level = 40;
    std::vector<int> frames, greens;
    for (int tick = 0; tick < 7; tick++) {
        AnimateTentacle();
        frames.push_back(t.base.step);
        greens.push_back(t.color.green);
    }
    EXPECT_EQ(frames, (std::vector<int>{1, 2, 3, 2, 1, 0, 1}));
    // The level of 40 loses 2 a tick and rests at 32.
    EXPECT_EQ(greens, (std::vector<int>{38, 36, 34, 32, 32, 32, 32}));

    t.byteP = 0;
    t.level = 40;
    std::vector<int> reds, holds;
    for (int tick = 0; tick < 5; tick++) {
        AnimateTentacle();
        reds.push_back(t.color.red);
        holds.push_back(t.base.actionCount);
    }
    // Dead, it never rests: where 32 would come next the level jumps back to 40, a cycle of four
    // ticks.
    EXPECT_EQ(reds, (std::vector<int>{38, 36, 34, 40, 38}));
    EXPECT_EQ(holds, (std::vector<int>{1, 2, 3, 4, 5})) << "each frame lasts a step longer";
}

}  // namespace
