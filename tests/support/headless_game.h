// The program brought up with no one at the keyboard, for the tests and the
// benchmarks that run the game itself: the sample data in a given folder,
// the game window under Xvfb, the virtual clock, dialogs headless with their
// text on standard error, the window system's focus changes and pointer
// events ignored (other processes' windows on a shared display cannot
// suspend the game, nor their warps of the display's one pointer move its
// cursor between a test's press and release), and a home folder of its own
// in the process's scratch folder, gone when it ends.
#pragma once

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <string>

#include "engine/app/main_prefs.h"
#include "engine/app/screen.h"
#include "engine/dialogs/alert_dialogs.h"
#include "engine/pixels/graphics_hooks.h"
#include "engine/text/strings.h"
#include "game/core/game_images.h"
#include "game/core/globals.h"
#include "game/core/work_pixmaps.h"
#include "game/core/program.h"
#include "game/screens/main_screen.h"
#include "platform/clock.h"
#include "platform/events.h"
#include "platform/gl_context.h"
#include "platform/toolkit/window_screen.h"
#include "platform/user_folders.h"
#include "support/alert_seams.h"
#include "support/scratch_folder.h"

// The sheets the main screen loads for every game opened from it: the hero's,
// which the game draws him and his face from, and the torches its scenery
// and the rooms' torches burn with. A screen that draws over them (the
// title's pictures go into the hero's sheet) is followed by the main screen,
// which loads them again.
inline void LoadMainScreenSheets() {
    LoadImageRU3("Hero/Hero Animations", heroPMAP, 0, 0, nullptr);
    LoadImageRU3("Objects/Torches", torchPMAP, 0, 0, nullptr);
    LoadImageRU3("Objects/Torches (alpha)", GetPixMapAlpha(torchPMAP), 0, 0, nullptr);
}

// Turns the virtual clock, alerts in headless dialogs and the ignored focus and pointer on, then, once per process,
// runs the program's start-up on the sample data in `dataFolder` and
// prepares the main level and the main screen, as the program does before
// it opens its main screen, with the hero's sheet the main screen loads. False when no home folder could be made,
// or when the screen cannot show the game's window (a failure of the test, naming the screen it needs).
inline bool StartUpHeadless(const char* dataFolder) {
    PlatformUseVirtualClock(true);
    ShowAlertsHeadless();
    PlatformIgnoreSystemFocus(true);
    PlatformIgnoreSystemPointer(true);
    static bool started = false;
    if (started) return true;
    // The start-up opens the game's window and cannot go on without it: a
    // screen that offers the window no OpenGL visual is named first, with
    // the screen the tests are run on.
    if (std::getenv("DISPLAY")) {
        const std::string shortfall = PlatformScreenShortfall(1);
        if (!shortfall.empty()) {
            ADD_FAILURE() << "the tests bring the game up in its OpenGL window, on a screen of 640 x 480 with 24-bit "
                             "colour (run them under xvfb-run -s \"-screen 0 640x480x24\"); "
                          << shortfall;
            return false;
        }
    }
    if (ProcessScratchFolder().empty()) return false;
    const std::string home = ScratchPath("home");
    if (mkdir(home.c_str(), 0700) != 0) return false;
    started = true;
    PlatformUserFolders folders;
    folders.executableFolder = dataFolder;
    folders.home = home;
    folders.temporary = home;
    PlatformSetUserFolders(folders);
    StartUp();
    // The fresh home holds no preferences file, which the program takes for
    // its first start and answers with the handbook on the first main
    // screen; the tests run as a later start does.
    prefsNEW = 0;
    PrepareMainLevel();
    mainSCREEN.Initialize();
    // Every game is opened from the main screen.
    LoadMainScreenSheets();
    return true;
}

// The real clock, alerts, focus and pointer back, for the suites that follow.
inline void LeaveProgramSeams() {
    PlatformUseVirtualClock(false);
    LeaveAlertsUnshown();
    PlatformIgnoreSystemFocus(false);
    PlatformIgnoreSystemPointer(false);
}

// The game screen opened on the named level and running, outside the screen
// stack.
inline void OpenGameScreen(const char* level) {
    CToPStr(level, gotoLevelNAME);
    gameSCREEN.Open();
    SetScreenState(kScreenRunning);
}
