// A replay named on the command line: the open-documents request hands it
// to the program's handler, the main screen plays it, and the game played
// is the recorded one, step for step, with the settings the program has
// rather than those a scenario pins; in the holidays it was recorded in,
// whatever the day it is played on, the program's own holidays back once it
// has played.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/screen.h"
#include "game/core/action_numbers.h"
#include "game/core/game_state.h"
#include "game/core/globals.h"
#include "game/core/kept_holidays.h"
#include "game/core/pools.h"
#include "game/hero/hero_roles.h"
#include "platform/app_events.h"
#include "scenarios/scenario_script.h"
#include "scenarios/scenario_test.h"
#include "support/scratch_folder.h"
#include "support/main_screen_run.h"
#include "support/pinned_date.h"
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
    const std::string file = ScratchPath("command-line-walk.ru3replay");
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

// A rock of the hero's that struck a wall and turned back, or splatted.
bool RockStruckAWall() {
    for (uint32_t i = 0; i < ROCK.Size(); i++) {
        const SpriteVT& rock = ROCK[i];
        if (rock.base.on &&
            (rock.base.action == action::splat || (rock.base.action == action::rock && hero::Spent(rock))))
            return true;
    }
    return false;
}

// Recorded in the Halloween week, the rocks splatting on the wall, and
// played on an ordinary day; recorded on an ordinary day, the rocks glancing
// off, and played on 28 October, when the main screen turns the Halloween
// flag on: either way the rocks do as they did, and once the game is over
// the flag is the main screen's again.
TEST_F(CommandLineReplay, AReplayPlaysInTheHolidaysItWasRecordedInWhateverTheDay) {
    struct Case {
        const char* what;
        uint8_t recordedInHalloween;
        int playedOnMonth, playedOnDay;
    };
    const Case cases[] = {
        {"recorded in the Halloween week, played on an ordinary day", 1, 6, 15},
        {"recorded on an ordinary day, played on 28 October", 0, 10, 28},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The main screen turns the flags on from the day and never off.
        const KeptHolidays keptFlags;
        const std::string file = ScratchPath("command-line-throws.ru3replay");
        std::vector<StepHashes> recorded;
        {
            const OrdinaryDay day;
            GameHarness::Settings settings;
            settings.time = Time{0, 0, 0};
            settings.lives = 2;
            settings.halloween = c.recordedInHalloween;
            GameHarness game;
            bool struck = false;
            // Thrown from where the hero comes into the room.
            recorded = game.Record(
                file, "Throwing Range", 60,
                [&](int step) {
                    struck = struck || RockStruckAWall();
                    return ThrowStep(step);
                },
                settings);
            ASSERT_TRUE(struck) << "a rock hit a wall in the recording";
        }
        ASSERT_EQ(recorded.size(), 60u);
        halloweenMODE = 0;  // the harness's flag goes: the main screen sets the program's from the day
        const PinnedDate playedOn(2026, c.playedOnMonth, c.playedOnDay);
        const std::vector<StepHashes> played = PlayFromCommandLine(file);
        EXPECT_TRUE(PlaysAsRecorded(recorded, played));
        EXPECT_EQ(halloweenMODE, c.playedOnMonth == 10) << "the main screen's flag is back";
    }
}

}  // namespace
