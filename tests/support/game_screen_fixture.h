// A fixture that brings the program up headless once per test process on
// the sample data in the build folder (support/headless_game.h; OpenAL's
// null driver) and runs the game screen frame by frame without the screen
// stack: Open, then Main once per frame, then Close and Dispose. Keys are
// injected through the platform's event seam. Each test puts back the game
// in play it found (support/kept_play_state.h): the hero a main screen chose
// for one test, with his colours, is not the next test's.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/app/event_pump.h"
#include "engine/core/call_trace.h"
#include "game/core/game_state.h"
#include "game/core/globals.h"
#include "game/screens/preferences.h"
#include "platform/events.h"
#include "platform/toolkit/dialog_script.h"
#include "support/build_folder.h"
#include "support/headless_game.h"
#include "support/kept_play_state.h"

class GameScreenTest : public testing::Test {
public:
    static void SetUpTestSuite() { ASSERT_TRUE(StartUpHeadless(BuildFolder().c_str())); }

    static void TearDownTestSuite() { LeaveProgramSeams(); }

    void SetUp() override {
        if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display: run under xvfb-run";
        PREFS.Defaults();
        PREFS.showFPS = 0;
    }
    void TearDown() override {
        SetCallTraceOn(false);
        PlatformClearDialogScript();
    }

    // The game screen opened on the level, running.
    void OpenGame(const char* level) { OpenGameScreen(level); }
    void CloseGame() {
        gameSCREEN.Close();
        gameSCREEN.Dispose();
    }
    // Frames as the screen stack runs them: the next event taken, then Main.
    static void Frames(int count) {
        for (int i = 0; i < count; i++) {
            GetEvent(kEveryEventMask, &theEVENT);
            gameSCREEN.Main();
        }
    }
    static void Key(uint8_t key, bool down) { PlatformInjectMacKey(key, down); }

private:
    KeptPlayState keptPlay;
};
