// The Computer Room: its right edge leads into "Arsenal", whose belts play
// the engine loop, and Arsenal's left edge leads back; a terminal chain
// pulled while a replay records only shows the note that the switches are
// not used then, and the played game shows nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/gui/overlay_screens.h"
#include "game/core/globals.h"
#include "game/core/level_name.h"
#include "game/core/sound_channels.h"
#include "game/core/sound_objects.h"
#include "game/hero/action_entry.h"
#include "game/hero/hero_actions.h"
#include "game/screens/alert_screen.h"
#include "scenarios/scenario_test.h"
#include "support/scratch_folder.h"

namespace {

// The rooms' floor tops: the Computer Room's row 14, Arsenal's row 13.
constexpr int16_t kComputerFloor = 14 * 32, kArsenalFloor = 13 * 32;

class ComputerRoom : public SteppedScenario {
protected:
    void TearDown() override {
        game.Close();
        SteppedScenario::TearDown();
    }
};

TEST_F(ComputerRoom, ItsRightEdgeLeadsIntoTheArsenalWithItsEngineLoopAndTheArsenalsLeftEdgeBack) {
    GameHarness::Settings settings;
    settings.lives = 3;
    game.OpenLevel("Computer Room", settings);
    game.Step(0);
    EXPECT_EQ(loopSND[0], nullptr) << "no belts, no loop";

    ASSERT_TRUE(StepUntil(kStepRight, [] { return IsLevel("Arsenal"); }, 200)) << "out by the right edge";
    EXPECT_LE(HERO.base.rect.left, 32) << "at the Arsenal's left exit";
    EXPECT_EQ(HERO.base.rect.bottom, kArsenalFloor);
    game.Step(0);
    EXPECT_EQ(loopSND[0], &engineSND) << "the belts' engine loop";
    EXPECT_EQ(ChannelIsPlayingSound(loopCHAN[0], &engineSND), 1);

    ASSERT_TRUE(StepUntil(kStepLeft, [] { return IsLevel("Computer Room"); }, 60)) << "back by the left edge";
    EXPECT_GE(HERO.base.rect.right, 19 * 32) << "at the Computer Room's right exit";
    EXPECT_EQ(HERO.base.rect.bottom, kComputerFloor);
}

// Walks right, pressing the action key every other step, until he has pulled
// the first terminal chain; then stands.
ScriptedStep ToTheFirstChain(int step, bool* pulled) {
    *pulled |= HERO.base.action == act::pullchain;
    if (*pulled) return ScriptedStep{0, 0};
    const bool free = IsAction(HERO.base.action, {act::stand, act::run});
    return ScriptedStep{(free ? uint32_t(kStepRight) : 0u) | (step % 2 ? uint32_t(kStepAction) : 0u), 0};
}

const std::string kReplayFile = ScratchPath("scenario-computer-room.ru3replay");

// A note is an alert of its own (not the program's one alert screen),
// found among the open screens by its ID.
TEST_F(ComputerRoom, ATerminalChainPulledWhileRecordingShowsTheNoteAndThePlayedGameNothing) {
    const std::string& file = kReplayFile;
    bool pulled = false;
    std::string note;
    const std::vector<StepHashes> recorded = game.Record(file, "Computer Room", 120, [&](int step) {
        // The note waits for its "Continue" while the game stands still.
        if (CountScreensWithIDString("Note") == 1 && note.empty()) {
            auto* shown = static_cast<AlertScreen*>(frontScreen);
            note = shown->message;
            shown->buttons[AlertScreen::kDefaultButton].Press(1);
        }
        return ToTheFirstChain(step, &pulled);
    });
    ASSERT_FALSE(recorded.empty());
    EXPECT_TRUE(pulled) << "he pulled the first terminal chain";
    EXPECT_EQ(note, "These switches are not used during replay recording.");
    EXPECT_EQ(AnyScreenOpen(), 0) << "the note closed by its button";

    // A note opened in the played game would stay open: nobody presses it.
    const std::vector<StepHashes> played = game.Play(file);
    EXPECT_GE(played.size(), recorded.size() - 2) << "the played game ran to its end";
    EXPECT_EQ(CountScreensWithIDString("Note"), 0) << "nothing opens while the replay plays";
}

// A recording that ends on the step that opened the note (the same input
// reaches the chain on the same step each time): the note goes with its
// game, and the next game starts under none and plays to its end.
TEST_F(ComputerRoom, ARecordingEndedUnderTheNoteLeavesNoNoteOverTheNextGame) {
    bool pulled = false;
    int noteStep = -1;
    game.Record(kReplayFile, "Computer Room", 120, [&](int step) {
        if (CountScreensWithIDString("Note") == 1 && noteStep < 0) {
            noteStep = step;
            static_cast<AlertScreen*>(frontScreen)->buttons[AlertScreen::kDefaultButton].Press(1);
        }
        return ToTheFirstChain(step, &pulled);
    });
    ASSERT_GT(noteStep, 0) << "the chain's note opened";

    pulled = false;
    const std::vector<StepHashes> recorded =
        game.Record(kReplayFile, "Computer Room", noteStep, [&](int step) { return ToTheFirstChain(step, &pulled); });
    EXPECT_EQ(CountScreensWithIDString("Note"), 0) << "the note closed with its game";
    EXPECT_EQ(AnyScreenOpen(), 0);

    const std::vector<StepHashes> played = game.Play(kReplayFile, GameHarness::Settings(), 2 * noteStep);
    EXPECT_GE(played.size(), recorded.size()) << "the played game stepped from its start";
}

}  // namespace
