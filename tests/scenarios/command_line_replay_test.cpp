// A replay named on the command line: the open-documents request hands it
// to the program's handler, the main screen plays it, and the game played
// is the recorded one, step for step, with the settings the program has
// rather than those a scenario pins.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/screen.h"
#include "platform/app_events.h"
#include "scenarios/scenario_script.h"
#include "scenarios/scenario_test.h"
#include "support/build_folder.h"
#include "support/main_screen_run.h"
#include "support/playback_match.h"

namespace {

using CommandLineReplay = ScenarioTest;

// Opens the main screen as the program does after start-up, with the file
// posted as the command line posts it; the hashes after each step of the
// game it plays. The main screen closes once the game has handed it back.
std::vector<StepHashes> PlayFromCommandLine(const std::string& file) {
    PlatformPostOpenDocuments({file});
    std::vector<StepHashes> hashes;
    bool gameRan = false;
    RunMainScreen([&](int) { return !gameRan; },
                  [&](int frame) {
                      gameRan = true;
                      if (frame > 0)
                          hashes.push_back(
                              {GameHarness::StateHash(), GameHarness::PixelHash(GameHarness::kRecordingCaption)});
                      return hashes.size() < size_t(GameHarness::kPlayLimit);
                  });
    return hashes;
}

TEST_F(CommandLineReplay, AReplayNamedOnTheCommandLinePlaysTheRecordedGame) {
    const std::string file = BuildFolder() + "/command-line-walk.ru3replay";
    std::vector<StepHashes> recorded;
    {
        // A replay plays at the program's time of day, and the main screen
        // starts the clock at midnight: the recording is made at midnight.
        // Its game opens with the hero's full count of lives, as the played
        // one does: a fresh Beginner's two.
        GameHarness::Settings settings;
        settings.time = Time{0, 0, 0};
        settings.lives = 2;
        GameHarness game;
        recorded = game.Record(file, "Ante Room ll", 300, WalkStep, settings);
    }
    ASSERT_EQ(recorded.size(), 300u);
    const std::vector<StepHashes> played = PlayFromCommandLine(file);
    ASSERT_LT(played.size(), size_t(GameHarness::kPlayLimit)) << "playback ends when the recording runs out";
    ASSERT_TRUE(PlaysAsRecorded(recorded, played));
    EXPECT_EQ(mainREPLAY.file, nullptr) << "the replay's file is closed when the game ends";
}

}  // namespace
