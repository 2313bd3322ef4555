// The program brought up once per process on the sample data in the build
// folder, through its real start-up: the game window under Xvfb, OpenAL's
// null driver (set by the test runner), the virtual clock, dialogs headless
// with their text on standard error, and a temporary home folder.
#pragma once

#include <cstdlib>

#include "engine/dialogs/alert_dialogs.h"
#include "game/core/program.h"
#include "game/screens/main_screen.h"
#include "platform/clock.h"
#include "platform/events.h"
#include "platform/toolkit/window_screen.h"
#include "platform/user_folders.h"

// False when there is no display to start on (or no temporary folder);
// true once the program is up, on the first call and every later one.
inline bool StartProgramOnSampleData() {
    PlatformUseVirtualClock(true);
    PlatformSetDialogsHeadless(true);
    // Other windows on the same display must not suspend the game.
    PlatformIgnoreSystemFocus(true);
    static bool started = false;
    if (started) return true;
    if (!std::getenv("DISPLAY")) return false;
    char pattern[] = "/tmp/dtv-game-XXXXXX";
    if (!mkdtemp(pattern)) return false;
    PlatformUserFolders folders;
    folders.executableFolder = DTV_SAMPLE_DATA_DIR;
    folders.home = pattern;
    folders.temporary = pattern;
    PlatformSetUserFolders(folders);
    InstallAlertPresenter();
    StartUp();
    PrepareMainLevel();
    mainSCREEN.Initialize();
    started = true;
    return true;
}

// The real clock and dialogs back, for the suites that follow.
inline void LeaveProgramSeams() {
    PlatformUseVirtualClock(false);
    PlatformSetDialogsHeadless(false);
}
