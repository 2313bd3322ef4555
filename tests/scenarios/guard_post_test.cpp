// The guards of "Guard Post" at work: the ledge guard turns at the wall at
// his head's height and at the ledge's drop; the floor guard turns at the
// pounder, raises his crossbow at the level hero and shoots him; the guard
// generator's door opens and lets a guard out, whose arrows bounce off the
// barrier or stick quivering in the wall; a rock knocks a guard down for his
// skill time. A recorded game plays back with the same hashes every step.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/math/geometry.h"
#include "game/core/action_numbers.h"
#include "game/core/globals.h"
#include "game/core/pools.h"
#include "game/enemies/guards.h"
#include "game/herofile/hero_file.h"
#include "scenarios/scenario_test.h"
#include "support/playback_match.h"

namespace {

constexpr const char* kRoom = "Guard Post";
constexpr int16_t kLedgeBottom = 6 * 32, kFloorBottom = 13 * 32;

// What the room's guards, doors and arrows did over the steps watched.
struct GuardWatch {
    std::set<int> ledgeTurnsAt;  // the ledge guard's centre where he turned
    bool floorGuardTurned = false, aimed = false, shot = false, doorOpened = false, doorGuard = false;
    bool bounced = false, stuck = false, quivered = false, heroKilledByArrow = false;
    int8_t lastLedgeFacing = 0;

    void Watch() {
        for (uint32_t i = 0; i < GUARD.Size(); i++) {
            SpriteVT& guard = GUARD[i];
            if (!guard.base.on || guard.base.action != action::guardwalk) continue;
            if (guard.base.rect.bottom == kLedgeBottom) {
                if (lastLedgeFacing && guard.facing != lastLedgeFacing)
                    ledgeTurnsAt.insert(CentreH(guard.base.rect));
                lastLedgeFacing = guard.facing;
            }
            if (guard.base.rect.bottom == kFloorBottom && GuardArm(guard) == 4) aimed = true;
            if (guard.byteO) doorGuard = true;  // came out of a door
        }
        for (uint32_t i = 0; i < GDOOR.Size(); i++) doorOpened |= GDOOR[i].base.on && GDOOR[i].base.step == 7;
        for (uint32_t i = 0; i < ARROW.Size(); i++) {
            const SpriteVT& arrow = ARROW[i];
            if (!arrow.base.on) continue;
            shot = true;
            bounced |= arrow.byteB != 0;
            stuck |= arrow.base.action == action::arrowstick;
            quivered |= arrow.base.action == action::arrowstick && arrow.base.step == 2;
        }
    }
};

class GuardPost : public SteppedScenario {};

TEST_F(GuardPost, GuardsPatrolTurnShootAndComeOutOfTheirDoor) {
    GameHarness::Settings settings;  // skill 1
    settings.lives = 9;              // the arrows kill him: he comes back in
    game.OpenLevel(kRoom, settings);
    GuardWatch watch;
    for (int step = 0; step < 400; step++) {
        game.Step(0);
        watch.Watch();
    }
    ASSERT_EQ(watch.ledgeTurnsAt.size(), 2u) << "at the drop and at the wall";
    EXPECT_LT(*watch.ledgeTurnsAt.begin(), 10 * 32 + 16) << "the ledge's drop at its left end";
    EXPECT_GT(*watch.ledgeTurnsAt.rbegin(), 16 * 32 - 40) << "the wall at its right end";
    EXPECT_TRUE(watch.aimed) << "the floor guard raised his crossbow at the level hero";
    EXPECT_TRUE(watch.shot);
    EXPECT_TRUE(watch.doorOpened);
    EXPECT_TRUE(watch.doorGuard) << "a guard came out of the door";
    EXPECT_TRUE(watch.bounced) << "an arrow struck the barrier";
    EXPECT_TRUE(watch.stuck);
    EXPECT_TRUE(watch.quivered);
}

TEST_F(GuardPost, ARockKnocksTheFloorGuardDownForHisSkillTime) {
    GameHarness::Settings settings;
    settings.lives = 9;
    settings.prepare = [] { heroFILE.heroInfo.rocks = 20; };
    game.OpenLevel(kRoom, settings);
    SpriteVT* felled = nullptr;
    int downAt = -1, upAt = -1;
    for (int step = 0; step < 400 && upAt < 0; step++) {
        // Turn left toward him, then throw every other step until one falls.
        const uint32_t bits = step < 2 ? kStepLeft : (!felled && step % 2 ? kStepShoot : 0u);
        game.Step(bits);
        for (uint32_t i = 0; i < GUARD.Size() && !felled; i++)
            if (GUARD[i].base.on && GUARD[i].base.action == action::guardfall) felled = &GUARD[i], downAt = step;
        if (felled && felled->base.action == action::guardwalk) upAt = step;
    }
    ASSERT_NE(felled, nullptr);
    ASSERT_GE(upAt, 0);
    EXPECT_NEAR(upAt - downAt, 120 + 6, 6) << "8 seconds at skill 1, and the fall and the getting up";
}

TEST_F(GuardPost, ARecordedGameWithTheGuardsPlaysBackWithTheSameHashes) {
    const std::string file = std::string(DTV_SAMPLE_DATA_DIR) + "/scenario-guard-post.ru3replay";
    GameHarness::Settings settings;
    settings.lives = 9;
    settings.prepare = [] { heroFILE.heroInfo.rocks = 20; };
    const auto walk = [](int step) {
        return ScriptedStep{step < 40 ? uint32_t(kStepLeft) : step % 20 == 0 ? uint32_t(kStepShoot) : 0u, 0};
    };
    const std::vector<StepHashes> recorded = game.Record(file, kRoom, 300, walk, settings);
    ASSERT_EQ(recorded.size(), 300u);
    EXPECT_TRUE(PlaysAsRecorded(recorded, game.Play(file, settings)));
}

}  // namespace
