// "Chapel" in the running game: over the trapdoor on its floor, down ducks
// a standing hero and takes a ducking one down through it, the secret
// sound playing, his controls locked; a ducking hero is taken from further
// off than a standing one is ducked. Locked, the player's keys no longer
// reach him; he goes on down into "Upper Gallery", where the lock ends, and
// a game recorded down through it plays back the same. The trapdoor on the
// ledge leads down out of the room the same way.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/math/geometry.h"
#include "game/core/globals.h"
#include "game/core/level_name.h"
#include "game/core/sound_objects.h"
#include "game/hero/hero_actions.h"
#include "game/hero/hero_roles.h"
#include "scenarios/hero_placement.h"
#include "scenarios/scenario_test.h"
#include "scenarios/sounds_given.h"
#include "support/scratch_folder.h"
#include "support/game_harness.h"
#include "support/playback_match.h"

namespace {

constexpr const char* kRoom = "Chapel";
// The trapdoor's cell stands on the floor, the top of the room's bottom row;
// the hero is over it with his centre 8 pixels right of its cell's centre.
constexpr int kTrapdoorColumn = 12, kFloorRow = 13;
constexpr int16_t kOverTheTrapdoor = kTrapdoorColumn * 32 + 16 + 8;

class Chapel : public SteppedScenario {
protected:
    // Standing on the floor with his centre `off` pixels right of where he
    // is over the trapdoor.
    void StandOverTheTrapdoor(int16_t off) {
        game.OpenLevel(kRoom);
        PlaceHeroStanding(kTrapdoorColumn, kFloorRow);
        Rect& r = HERO.base.rect;
        const int16_t shift = int16_t(kOverTheTrapdoor + off - CentreH(r));
        r.left = int16_t(r.left + shift);
        r.right = int16_t(r.right + shift);
        HERO.oldRect = r;
    }

    static void ExpectDownThroughTheTrapdoor() {
        EXPECT_EQ(HERO.base.action, act::downclimb);
        EXPECT_EQ(hero::ActionMode(HERO), 230);
        EXPECT_EQ(HERO.facing, -1);
        EXPECT_EQ(HERO.drawnBehind, 1);
        EXPECT_EQ(inputsLOCK, 1);
        EXPECT_EQ(heroINPUT.left | heroINPUT.right, 0);
    }
};

TEST_F(Chapel, StandingOverTheTrapdoorDownDucksHimAndTakesHimDownThroughIt) {
    struct Case {
        int16_t off;
        bool over;
    };
    // Within 24 pixels of the trapdoor's middle on both sides of him; the
    // hero is 24 pixels wide.
    for (const Case c : {Case{0, true}, Case{-11, true}, Case{11, true}, Case{-12, false}, Case{12, false}}) {
        SCOPED_TRACE(c.off);
        StandOverTheTrapdoor(c.off);
        SoundsGiven sounds;
        game.Step(kStepDown);
        if (c.over) {
            ExpectDownThroughTheTrapdoor();
            EXPECT_EQ(HERO.base.prevAction, act::duck) << "ducked first, in the same step";
            EXPECT_TRUE(sounds.Given(secretSND));
        } else {
            EXPECT_EQ(HERO.base.action, act::stand);
            EXPECT_EQ(inputsLOCK, 0);
        }
    }
}

TEST_F(Chapel, ADuckingHeroIsTakenDownFromFurtherOffThanAStandingOneIsDucked) {
    StandOverTheTrapdoor(-16);
    ASSERT_TRUE(StepUntil(kStepDuck, [] { return HERO.base.action == act::duck; }, 5));
    game.Step(kStepDuck | kStepDown);
    ExpectDownThroughTheTrapdoor();
}

// Down through the trapdoor the player's keys no longer reach him; he goes
// on down out of the room into "Upper Gallery", where the lock is released.
TEST_F(Chapel, DownThroughTheTrapdoorHeIsLockedUntilHeArrivesInTheRoomBelow) {
    StandOverTheTrapdoor(0);
    game.Step(kStepDown);
    ASSERT_EQ(inputsLOCK, 1);
    for (const uint32_t keys : {kStepLeft, kStepRight, kStepJump}) {
        if (!IsLevel(kRoom)) break;
        game.Step(keys);
        EXPECT_EQ(heroINPUT.left | heroINPUT.right | heroINPUT.jump, 0) << keys;
    }
    ASSERT_TRUE(StepUntil(0, [] { return IsLevel("Upper Gallery"); }, 30)) << "he never left the chapel";
    EXPECT_EQ(inputsLOCK, 0) << "reset in the room the passage leads to";
}

// The trapdoor on the ledge lies far above the room's bottom: down through
// it he leaves by the room's exit below all the same.
TEST_F(Chapel, DownThroughTheTrapdoorOnTheLedgeHeLeavesByTheExitBelow) {
    constexpr int kLedgeTrapdoorColumn = 7, kLedgeRow = 8;
    game.OpenLevel(kRoom);
    PlaceHeroStanding(kLedgeTrapdoorColumn, kLedgeRow);
    game.Step(kStepDown);
    ExpectDownThroughTheTrapdoor();
    ASSERT_TRUE(StepUntil(0, [] { return IsLevel("Upper Gallery"); }, 30)) << "he never left the chapel";
    EXPECT_EQ(inputsLOCK, 0);
}

TEST_F(Chapel, AGameRecordedDownThroughTheTrapdoorPlaysBackTheSame) {
    const std::string file(ScratchPath("scenario-chapel.ru3replay"));
    // Right from the start until over the trapdoor, down, then keys the lock
    // keeps from him.
    bool wentDown = false;
    const auto walk = [&wentDown](int) {
        wentDown = wentDown || HERO.base.action == act::downclimb;
        if (!inputsLOCK) return ScriptedStep{CentreH(HERO.base.rect) < kOverTheTrapdoor - 6 ? kStepRight : kStepDown, 0};
        return ScriptedStep{kStepLeft | kStepJump, 0};
    };
    constexpr int kSteps = 60;
    const std::vector<StepHashes> recorded = game.Record(file, kRoom, kSteps, walk);
    ASSERT_EQ(recorded.size(), size_t(kSteps));
    EXPECT_TRUE(wentDown);
    const std::vector<StepHashes> played = game.Play(file, GameHarness::Settings(), kSteps + 5);
    EXPECT_TRUE(PlaysAsRecorded(recorded, played));
}

}  // namespace
