// The guards of "Guard Post" at work: the ledge guard turns at the wall at
// his head's height and at the ledge's drop; the floor guard raises his
// crossbow at the level hero and shoots him; the guard generator's door opens
// and lets a guard out. A recorded game in which the hero walks toward the
// guards plays back with the same hashes every step.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/math/geometry.h"
#include "game/core/action_numbers.h"
#include "game/core/globals.h"
#include "game/core/pools.h"
#include "game/enemies/guards.h"
#include "scenarios/scenario_test.h"
#include "support/playback_match.h"

namespace {

constexpr const char* kRoom = "Guard Post";
constexpr int16_t kLedgeBottom = 6 * 32, kFloorBottom = 13 * 32;

// What the room's guards, doors and arrows did over the steps watched.
struct GuardWatch {
    std::set<int> ledgeTurnsAt;  // the ledge guard's centre where he turned (again after a restart)
    bool aimed = false, shot = false, doorOpened = false, doorGuard = false;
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
        for (uint32_t i = 0; i < ARROW.Size(); i++) shot |= ARROW[i].base.on != 0;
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
    ASSERT_GE(watch.ledgeTurnsAt.size(), 2u) << "at the drop and at the wall";
    EXPECT_LT(*watch.ledgeTurnsAt.begin(), 10 * 32 + 16) << "the ledge's drop at its left end";
    EXPECT_GT(*watch.ledgeTurnsAt.rbegin(), 16 * 32 - 40) << "the wall at its right end";
    EXPECT_TRUE(watch.aimed) << "the floor guard raised his crossbow at the level hero";
    EXPECT_TRUE(watch.shot);
    EXPECT_TRUE(watch.doorOpened);
    EXPECT_TRUE(watch.doorGuard) << "a guard came out of the door";
}

TEST_F(GuardPost, ARecordedGameWithTheGuardsPlaysBackWithTheSameHashes) {
    const std::string file = std::string(DTV_SAMPLE_DATA_DIR) + "/scenario-guard-post.ru3replay";
    GameHarness::Settings settings;
    settings.lives = 9;
    const auto walk = [](int step) {
        return ScriptedStep{step < 40 ? uint32_t(kStepLeft) : 0u, 0};
    };
    const std::vector<StepHashes> recorded = game.Record(file, kRoom, 300, walk, settings);
    ASSERT_EQ(recorded.size(), 300u);
    EXPECT_TRUE(PlaysAsRecorded(recorded, game.Play(file, settings)));
}

}  // namespace
