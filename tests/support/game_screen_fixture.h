// A fixture that brings the program up once per test process on the sample
// data in the build folder (the game window under Xvfb, OpenAL's null
// driver, the virtual clock, dialogs headless with their text on standard
// error, the home folder a temporary one) and runs the game screen frame by
// frame without the screen stack: Open, then Main once per frame, then Close
// and Dispose. Keys are injected through the platform's event seam.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/app/event_pump.h"
#include "engine/app/screen.h"
#include "engine/core/call_trace.h"
#include "engine/dialogs/alert_dialogs.h"
#include "engine/text/strings.h"
#include "game/core/game_screen.h"
#include "game/core/game_state.h"
#include "game/core/globals.h"
#include "game/core/program.h"
#include "game/screens/main_screen.h"
#include "game/screens/preferences.h"
#include "platform/clock.h"
#include "platform/events.h"
#include "platform/toolkit/dialog_script.h"
#include "platform/toolkit/window_screen.h"
#include "platform/user_folders.h"

class GameScreenTest : public testing::Test {
public:
    static void SetUpTestSuite() {
        PlatformUseVirtualClock(true);
        PlatformSetDialogsHeadless(true);
        PlatformIgnoreSystemFocus(true);
        static bool started = false;
        if (started) return;
        started = true;
        char pattern[] = "/tmp/dtv-game-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        PlatformUserFolders folders;
        folders.executableFolder = DTV_SAMPLE_DATA_DIR;
        folders.home = pattern;
        folders.temporary = pattern;
        PlatformSetUserFolders(folders);
        InstallAlertPresenter();
        StartUp();
        PrepareMainLevel();
        mainSCREEN.Initialize();
    }

    static void TearDownTestSuite() {
        PlatformUseVirtualClock(false);
        PlatformSetDialogsHeadless(false);
    }

    void SetUp() override {
        if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display: run under xvfb-run";
        PREFS = Preferences();
        PREFS.showFPS = 0;
    }
    void TearDown() override {
        SetCallTraceOn(false);
        PlatformClearDialogScript();
    }

    // The game screen opened on the level, running.
    void OpenGame(const char* level) {
        CToPStr(level, gotoLevelNAME);
        gameSCREEN.Open();
        SetScreenState(kScreenRunning);
    }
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
};
