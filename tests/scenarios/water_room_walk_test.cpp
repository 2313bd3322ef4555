// A person crosses "Water" from its start: he runs right and jumps each pool
// from its near edge, the plain one and the glinting one, lands on the
// ground beyond and leaves by the room's right side into "Barracks". The
// walk recorded so plays back step for step.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/globals.h"
#include "game/core/level_name.h"
#include "game/hero/hero_actions.h"
#include "scenarios/scenario_test.h"
#include "support/scratch_folder.h"
#include "support/playback_match.h"

namespace {

constexpr int kCell = 32;
constexpr int16_t kGround = 13 * kCell;
// The pools' near sides: each is two cells wide.
constexpr int kPools[] = {8 * kCell, 16 * kCell};
// How near the edge a runner takes off.
constexpr int kTakeOff = 10;

// Right, with a jump while he runs within reach of a pool's near side.
ScriptedStep RunAndJumpThePools() {
    const Rect& r = HERO.base.rect;
    bool atEdge = false;
    for (const int pool : kPools) atEdge |= r.right >= pool - kTakeOff && r.right < pool;
    return ScriptedStep{kStepRight | (atEdge && HERO.base.action == act::run ? uint32_t(kStepJump) : 0u), 0};
}

class WaterRoomWalk : public ScenarioTest {
protected:
    GameHarness game;
};

TEST_F(WaterRoomWalk, APersonJumpsBothPoolsAndLeavesByTheRightSideAndTheWalkPlaysBack) {
    GameHarness::Settings settings;
    settings.lives = 3;
    const std::string file(ScratchPath("scenario-water-walk.ru3replay"));
    bool wet = false, out = false;
    const std::vector<StepHashes> recorded = game.Record(
        file, "Water", 120,
        [&](int) {
            wet |= IsLevel("Water") && HERO.base.rect.bottom > kGround;
            out |= IsLevel("Barracks");
            return RunAndJumpThePools();
        },
        settings);
    ASSERT_EQ(recorded.size(), 120u);
    EXPECT_FALSE(wet) << "never in the water";
    EXPECT_TRUE(out) << "out into Barracks";
    EXPECT_TRUE(PlaysAsRecorded(recorded, game.Play(file, settings)));
}

}  // namespace
