// What a played replay and a paused game answer: a played replay shows its
// hero's name and face at the top of the view while "Show Replay Info" is
// on (the game it plays is the same either way), and Down Arrow skips the
// room with a chime and "Skipping room..." over the last picture; a click on
// the status bar's clock while the game is paused shows or hides the clock,
// and the corner window button answers the mouse only then.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "engine/app/event_dispatch.h"
#include "engine/pixels/graphics_hooks.h"
#include "engine/text/string_classes.h"
#include "engine/text/strings.h"
#include "engine/math/geometry.h"
#include "game/core/globals.h"
#include "game/core/pause.h"
#include "game/core/replay_files.h"
#include "game/core/sound_channels.h"
#include "game/core/sound_objects.h"
#include "game/screens/status_bar.h"
#include "platform/events.h"
#include "platform/key_codes.h"
#include "game/screens/preferences.h"
#include "game/core/replay_skip.h"
#include "scenarios/frames_drawn.h"
#include "scenarios/scenario_test.h"
#include "support/kept_window.h"
#include "support/scratch_folder.h"
#include "support/screen_driver.h"

namespace {

class PlaybackAndPause : public ScenarioTest {
protected:
    // A dozen steps to the right in "Workshop", recorded into the file.
    static void RecordWalk(GameHarness& game, const std::string& file) {
        ASSERT_EQ(game.Record(file, "Workshop", kSteps, [](int) { return ScriptedStep{kStepRight, 0}; }).size(),
                  size_t(kSteps));
    }
    static constexpr int kSteps = 12;
};

TEST_F(PlaybackAndPause, APlayedReplayShowsItsHerosNameWhileShowReplayInfoIsOn) {
    const std::string file = ScratchPath("scenario-replay-caption.ru3replay");
    // The hero who records is Marta, named by her file.
    heroFILE.file.ref.path = ScratchPath("Marta.ru3hero");
    std::fclose(std::fopen(heroFILE.file.ref.path.c_str(), "wb"));
    GameHarness game;
    RecordWalk(game, file);

    // Played as the replay list plays the one chosen: by its name.
    CopyString(PStr("Marta's walk"), mainREPLAY.name);
    const std::vector<StepHashes> plain = game.Play(file);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(replaySTR + 1), replaySTR[0]), "Marta");
    GameHarness::Settings captioned;
    captioned.prepare = [] { PREFS.showReplayInfo = 1; };
    const std::vector<StepHashes> shown = game.Play(file, captioned);
    ASSERT_EQ(shown.size(), plain.size());
    ASSERT_GE(shown.size(), size_t(kSteps));
    for (size_t i = 0; i < shown.size(); i++) EXPECT_EQ(shown[i].state, plain[i].state) << "step " << i;
    // While the replay plays; its last frames, once it has ended, show none.
    for (size_t i = 0; i < size_t(kSteps); i++)
        EXPECT_NE(shown[i].pixels, plain[i].pixels) << "step " << i << ": the caption is drawn";
}

TEST_F(PlaybackAndPause, DownArrowSkipsTheRoomWithAChimeAndSaysSo) {
    const std::string file = ScratchPath("scenario-room-skip.ru3replay");
    GameHarness game;
    RecordWalk(game, file);
    const std::vector<StepHashes> plain = game.Play(file);
    GameHarness::Settings skipping;
    skipping.prepare = [] { PlatformInjectMacKey(kKeyDownArrow, true); };
    const std::vector<StepHashes> skipped = game.Play(file, skipping);
    PlatformInjectMacKey(kKeyDownArrow, false);
    ASSERT_FALSE(skipped.empty());
    // Nothing is drawn while the room is skipped: the picture left is the
    // last one drawn with the words over it, which no drawn step shows.
    for (const StepHashes& drawn : plain) EXPECT_NE(skipped.back().pixels, drawn.pixels);
    EXPECT_EQ(ChannelIsPlayingSound(heroCHAN, &orbSND[1]), 1) << "the chime on the hero's channel";
}

// Down Arrow held through a played walk from "Ante Room ll" through "Ante
// Room" and "Menagerie" into "Armoury": each room is skipped, undrawn, up to the next one
// entered, where the skip ends and, the key still down, starts again. With
// "Enhanced FPS" on and off the game played is the one recorded at every
// step, those around each room's entry too.
TEST_F(PlaybackAndPause, ThroughRoomSkipsTheGameIsTheRecordedOneAtBothFrameRates) {
    const std::string file = ScratchPath("scenario-room-skips.ru3replay");
    GameHarness game;
    constexpr int kSteps = 240;
    std::vector<std::string> rooms;
    const std::vector<StepHashes> recorded = game.Record(file, "Ante Room ll", kSteps, [&rooms](int) {
        const std::string room(reinterpret_cast<const char*>(levelNAME + 1), levelNAME[0]);
        if (rooms.empty() || rooms.back() != room) rooms.push_back(room);
        return ScriptedStep{kStepLeft, 0};
    });
    ASSERT_EQ(recorded.size(), size_t(kSteps));
    ASSERT_EQ(rooms, (std::vector<std::string>{"Ante Room ll", "Ante Room", "Menagerie", "Armoury"}));
    for (uint8_t enhanced : {0, 1}) {
        GameHarness::Settings skipping;
        skipping.enhancedFPS = enhanced;
        skipping.prepare = [] { PlatformInjectMacKey(kKeyDownArrow, true); };
        const std::vector<StepHashes> frames = game.Play(file, skipping, 2 * kSteps + 2);
        PlatformInjectMacKey(kKeyDownArrow, false);
        replaySKIP.Reset();
        EXPECT_TRUE(PlaysAsRecorded(recorded, StatesFrom(frames, recorded[0].state), Compare::stateOnly))
            << (enhanced ? "Enhanced FPS" : "one frame a step");
    }
}

TEST_F(PlaybackAndPause, AClickOnTheClockWhilePausedShowsOrHidesItAndTheHerosFileKeepsIt) {
    heroFILE.file.ref.path = ScratchPath("Clock.ru3hero");
    GameHarness game;
    game.OpenLevel("Workshop");
    game.Step(0);
    PauseGame();
    ScreenDriver driver(&gameSCREEN);
    const uint8_t shown = heroFILE.showClock;
    driver.Click(CentreOf(statusBAR.timeRect));
    EXPECT_NE(heroFILE.showClock, shown);
    HeroFile saved;
    saved.file.ref.path = heroFILE.file.ref.path;
    ASSERT_EQ(saved.LoadPrefs(&saved.file), 0);
    EXPECT_EQ(saved.showClock, heroFILE.showClock);
    driver.Click(CentreOf(statusBAR.timeRect));
    EXPECT_EQ(heroFILE.showClock, shown);
    PauseGame();
}

// A click on the corner window button while the game runs changes nothing;
// paused, the same click changes the window (from the large window to full
// screen). The large window is only recorded as its size: the tests' screen
// is 640 x 480, where a window really grown would put the button off it.
TEST_F(PlaybackAndPause, TheWindowButtonAnswersAClickOnlyWhileTheGameIsPaused) {
    const KeptWindow foundWindow;
    GameHarness game;
    game.OpenLevel("Workshop");
    game.Step(0);
    ScreenDriver driver(&gameSCREEN);
    for (const bool paused : {false, true}) {
        FullScreenMode(0);
        windowSIZE = Point{768, 1024};
        if (paused) PauseGame();
        driver.Click(CentreOf(windowBUTTON.rect));
        EXPECT_EQ(IsFullScreen(), paused ? 1 : 0) << (paused ? "paused" : "running");
        if (paused) PauseGame();
    }
}

}  // namespace
