// A person crosses the Crypt from its start over the stone block: he throws
// rocks at the mutants that come at him on the floor, jumps onto the stone
// step and, once no mutant on the block is near or coming, from the step
// onto the block; he walks off the block's far side into the strip before
// the pool and takes a running jump over the pool. The walk recorded so
// plays back step for step.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/math/geometry.h"
#include "game/core/globals.h"
#include "game/core/pools.h"
#include "game/enemies/enemy_roles.h"
#include "game/hero/hero_actions.h"
#include "game/hero/hero_roles.h"
#include "game/herofile/hero_file.h"
#include "scenarios/person_crossing_a_room.h"
#include "scenarios/scenario_test.h"
#include "support/scratch_folder.h"
#include "support/playback_match.h"

namespace {

constexpr int kCell = 32;
// The floor, the step's top (columns 11 and 12) and the block's (13 to 15).
constexpr int16_t kFloorTop = 13 * kCell, kStepTop = 12 * kCell, kBlockTop = 11 * kCell;
// The step's left face, the block's right face and the pool's two sides.
constexpr int kStepLeft = 11 * kCell, kBlockRight = 16 * kCell, kPoolLeft = 18 * kCell, kPoolRight = 20 * kCell;

// A person walking right through the Crypt, deciding each step from where he
// stands and what he sees.
class PersonCrossingTheCrypt {
public:
    ScriptedStep Input() {
        const Rect& r = HERO.base.rect;
        if (r.bottom == kStepTop) return BlockClear() ? StandingJump() : ScriptedStep{0, 0};
        const ScriptedStep walk = floorWalk.Input();
        if (walk.bits != kStepRight) return walk;
        // A standing jump takes him 73 pixels on: from here he lands on the
        // step clear of the block's face, with room for the next jump.
        if (r.bottom == kFloorTop && r.right > kStepLeft - 44 && r.right < kStepLeft) return StandingJump();
        if (r.bottom == kFloorTop && CentreH(r) > kBlockRight && r.right < kPoolLeft)
            return ScriptedStep{r.right >= kPoolLeft - 8 ? kStepRight | kStepJump : uint32_t(kStepRight), 0};
        return walk;
    }

private:
    // No live mutant on the block left of its last column, nor one facing
    // the step.
    static bool BlockClear() {
        for (uint32_t i = 0; i < MUTANT.Size(); i++) {
            const SpriteVT& m = MUTANT[i];
            if (!m.base.on || !enemy::Alive(m) || m.base.rect.bottom != kBlockTop) continue;
            if (m.base.rect.left < 15 * kCell || m.facing < 0) return false;
        }
        return true;
    }
    // He stops, then jumps from where he stands.
    static ScriptedStep StandingJump() {
        return ScriptedStep{HERO.base.action == act::stand ? uint32_t(kStepJump) : 0u, 0};
    }

    // On the floor he deals with the mutants as any room's crosser does; the
    // point he makes for is past the room's right side.
    PersonCrossingARoom floorWalk{30 * kCell};
};

class CryptWalk : public ScenarioTest {
protected:
    GameHarness game;
};

TEST_F(CryptWalk, APersonClimbsOverTheStoneBlockAndJumpsThePoolAndTheWalkPlaysBack) {
    GameHarness::Settings settings;
    settings.lives = 3;
    settings.prepare = [] { heroFILE.heroInfo.rocks = 30; };
    const std::string file(ScratchPath("scenario-crypt-walk.ru3replay"));
    PersonCrossingTheCrypt person;
    bool onStep = false, onBlock = false, inStrip = false, overPool = false, died = false;
    const std::vector<StepHashes> recorded = game.Record(
        file, "Crypt", 240,
        [&](int) {
            const Rect& r = HERO.base.rect;
            const bool standing = HERO.base.action == act::stand || HERO.base.action == act::run;
            died |= hero::Alive(HERO) == 0 && !overPool;
            onStep |= standing && r.bottom == kStepTop;
            onBlock |= onStep && standing && r.bottom == kBlockTop;
            inStrip |= onBlock && r.bottom == kFloorTop && CentreH(r) > kBlockRight && CentreH(r) < kPoolLeft;
            overPool |= inStrip && standing && r.bottom == kFloorTop && r.left >= kPoolRight;
            return person.Input();
        },
        settings);
    ASSERT_EQ(recorded.size(), 240u);
    EXPECT_TRUE(onStep) << "up onto the step";
    EXPECT_TRUE(onBlock) << "up onto the block";
    EXPECT_TRUE(inStrip) << "down its far side";
    EXPECT_TRUE(overPool) << "over the pool";
    EXPECT_FALSE(died) << "alive until he stood beyond the pool";
    EXPECT_TRUE(PlaysAsRecorded(recorded, game.Play(file, settings)));
}

}  // namespace
