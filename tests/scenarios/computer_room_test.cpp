// The Computer Room's terminal chains while a replay records and while it
// plays: pulling one during recording only shows the note that the
// switches are not used then, and the played game shows nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/levels/level.h"
#include "game/core/globals.h"
#include "game/hero/action_entry.h"
#include "game/hero/hero_actions.h"
#include "game/screens/alert_screen.h"
#include "scenarios/scenario_test.h"
#include "support/playback_match.h"
#include "support/screen_driver.h"

namespace {

// The notes open over the game, by their text.
std::vector<std::string> OpenNotes() {
    std::vector<std::string> notes;
    for (ScreenGL* screen : ScreenDriver::OpenOverlays())
        if (screen == &alertSCREEN) notes.push_back(alertSCREEN.message);
    return notes;
}

using ComputerRoom = SteppedScenario;

TEST_F(ComputerRoom, ATerminalChainPulledWhileRecordingShowsTheNoteAndThePlayedGameNothing) {
    const std::string file = DTV_SAMPLE_DATA_DIR "/scenario-computer-room.ru3replay";
    bool pulled = false;
    std::vector<std::string> recordedNotes;
    const std::vector<StepHashes> recorded = game.Record(file, "Computer Room", 120, [&](int step) {
        pulled |= HERO.base.action == act::pullchain;
        for (const std::string& note : OpenNotes())
            if (recordedNotes.empty()) recordedNotes.push_back(note);
        if (pulled) return ScriptedStep{0, 0};
        const bool free = IsAction(HERO.base.action, {act::stand, act::run});
        return ScriptedStep{(free ? uint32_t(kStepRight) : 0u) | (step % 2 ? uint32_t(kStepAction) : 0u), 0};
    });
    ASSERT_FALSE(recorded.empty());
    EXPECT_TRUE(pulled) << "he pulled the first terminal chain";
    EXPECT_EQ(recordedNotes, std::vector<std::string>{"These switches are not used during replay recording."});

    // Every alert that opens lays out its message: one opened in the played
    // game would leave its text here.
    alertSCREEN.message.clear();
    const std::vector<StepHashes> played = game.Play(file);
    EXPECT_TRUE(PlaysAsRecorded(recorded, played, Compare::stateOnly)) << "the note changes nothing in the game";
    EXPECT_EQ(alertSCREEN.message, "") << "nothing opens while the replay plays";
}

}  // namespace
