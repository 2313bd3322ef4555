// The puzzle room's combination: three levers whose channels nothing else
// is tied to. Pulled in the order the level drew, they open the barrier
// under the any-switch stamp once; in another order the fail sound plays
// and the barrier only jolts, silently, and stays closed.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/call_trace.h"
#include "engine/sound/al_sources.h"
#include "game/core/globals.h"
#include "game/core/sprite_moves.h"
#include "game/core/sound_channels.h"
#include "game/core/sound_objects.h"
#include "game/hero/action_entry.h"
#include "game/hero/hero_actions.h"
#include "scenarios/hero_placement.h"
#include "scenarios/puzzle_room_watch.h"
#include "scenarios/scenario_test.h"
#include "scenarios/working_walk.h"
#include "support/scratch_folder.h"
#include "support/playback_match.h"

namespace {

using namespace puzzle_room;

int Playing(ALSound* sound) {
    int playing = 0;
    for (const uint32_t channel : mainALSOURCE) playing += ChannelIsPlayingSound(channel, sound);
    return playing;
}

class PuzzleRoom : public SteppedScenario {
protected:
    void SetUp() override {
        SteppedScenario::SetUp();
        settings.lives = 3;
    }
    void TearDown() override {
        SetCallTraceOn(false);
        game.Close();
        SteppedScenario::TearDown();
    }

    // The hero stands just right of the lever's middle, where his reach
    // finds it.
    static void StandAtLever(int8_t channel) {
        PlaceHeroStanding(kLeverColumns[channel], kFloorRow);
        OffsetSprite(HERO, kReachRight, 0);
        HERO.oldRect = HERO.base.rect;
    }
    // The hero pulls the lever of the channel and lets it go back.
    bool Pull(int8_t channel) {
        StandAtLever(channel);
        if (!StepUntil(kStepAction, [] { return SWITCH.base.on != 0; }, 20)) return false;
        return StepUntil(0, [] { return !SWITCH.base.on && HERO.base.action == act::stand; }, 120);
    }

    GameHarness::Settings settings;
};

TEST_F(PuzzleRoom, TheLeversInTheDrawnOrderOpenTheBarrierOnce) {
    game.OpenLevel("Puzzle Room", settings);
    game.Step(0);
    const LevelExtra& extra = levelEXTRA;
    const std::vector<int8_t> order = {extra.comboMatch[0], extra.comboMatch[1], extra.comboMatch[2]};
    ASSERT_TRUE(std::is_permutation(order.begin(), order.end(), std::vector<int8_t>{0, 1, 2}.begin()));
    SetCallTraceOn(true);
    for (size_t i = 0; i < order.size(); i++) {
        ASSERT_TRUE(Pull(order[i])) << "pull " << i << " of channel " << int(order[i]);
        if (i < 2) {
            EXPECT_EQ(extra.comboCount, i + 1) << "the pull acted on nothing and was counted";
            EXPECT_EQ(mainLEVEL.GetPiece(4, BarrierCell()), kBarrierTop) << "still closed";
        }
    }
    const std::vector<std::string>& log = CallTraceLog();
    EXPECT_EQ(std::count(log.begin(), log.end(), "DoSwitchAction 8"), 1) << "the any-switch, once";
    SetCallTraceOn(false);
    EXPECT_EQ(extra.comboSolved, 1);
    EXPECT_EQ(extra.comboCount, 0);
    ASSERT_TRUE(StepUntil(0, [] { return !BARRIER.base.on; }, 20)) << "the barrier's opening ends";
    EXPECT_EQ(mainLEVEL.GetPiece(4, BarrierCell()), kBarrierOpen);
    EXPECT_EQ(mainLEVEL.GetPiece(4, BarrierCell(1)), 0);
    EXPECT_EQ(mainLEVEL.GetPiece(4, BarrierCell(2)), 0);
}

TEST_F(PuzzleRoom, AnotherOrderPlaysTheFailSoundAndJoltsTheBarrierShut) {
    game.OpenLevel("Puzzle Room", settings);
    game.Step(0);
    const LevelExtra& extra = levelEXTRA;
    const std::vector<int8_t> wrong = {extra.comboMatch[1], extra.comboMatch[2], extra.comboMatch[0]};
    ASSERT_TRUE(Pull(wrong[0]) && Pull(wrong[1]));
    ASSERT_EQ(Playing(&barrierSND[0]), 0);
    StandAtLever(wrong[2]);
    bool jolted = false;
    ASSERT_TRUE(StepUntil(kStepAction, [] { return levelEXTRA.comboCount == 0; }, 60,
                          [&] { jolted |= BARRIER.base.on && BARRIER.base.action == 0; }));
    EXPECT_EQ(Playing(&barrierSND[0]), 1) << "the fail sound, once: the jolt itself is silent";
    EXPECT_EQ(Playing(&barrierSND[1]), 0);
    EXPECT_TRUE(jolted || (BARRIER.base.on && BARRIER.base.action == 0));
    EXPECT_EQ(extra.comboSolved, 0);
    ASSERT_TRUE(StepUntil(0, [] { return !BARRIER.base.on; }, 20));
    EXPECT_EQ(mainLEVEL.GetPiece(4, BarrierCell()), kBarrierTop) << "closed again";
    EXPECT_EQ(mainLEVEL.GetPiece(4, BarrierCell(1)), 541);
}

// Walking right and pulling each lever on the way, in the order the
// levers stand: the combination drawn to match it, the barrier opens and
// he walks on through it; the game plays back step for step.
TEST_F(PuzzleRoom, ARecordedWalkPullingEveryLeverPlaysBackTheSame) {
    settings.prepare = [] {
        for (int8_t i = 0; i < 3; i++) levelEXTRA.comboMatch[uint32_t(i)] = i;
    };
    const std::string file = ScratchPath("scenario-puzzle-room.ru3replay");
    WorkingWalk walk;
    Watch seen;
    const std::vector<StepHashes> recorded = game.Record(
        file, kRoom, 300,
        [&](int step) {
            // Out in the Computer Room he stands: its terminal chains are
            // not for recordings.
            if (mainLEVEL.sizeX != kColumns) return ScriptedStep{0, 0};
            seen.Look();
            return walk.Next(step);
        },
        settings);
    ASSERT_EQ(recorded.size(), 300u);
    seen.ExpectSolvedAndPassed();
    const std::vector<StepHashes> played = game.Play(file, settings);
    EXPECT_TRUE(PlaysAsRecorded(recorded, played));
}

}  // namespace
