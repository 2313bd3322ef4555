// The main screen opened as the program opens it after start-up and run
// frame by frame on the screen stack, with a script for its frames and one
// for the frames of the game opened from it.
#pragma once

#include <gtest/gtest.h>

#include <functional>

#include "engine/app/screen.h"
#include "engine/text/strings.h"
#include "game/core/globals.h"
#include "game/herofile/hero_file.h"
#include "game/herofile/heroes_folder.h"
#include "game/screens/hero_list.h"
#include "game/screens/preferences.h"
#include "platform/events.h"
#include "support/kept_cursor.h"
#include "support/screen_driver.h"
#include "support/window_picture.h"

// A scene that runs frames of its own, off the screen stack (the game over
// scene waiting for a press, a modal dialog), and shows this many frames
// with no screen frame between them is waiting for input the script does
// not give: the run fails and is asked to quit rather than wait for ever.
// The scenes that end by themselves show far fewer (the game over scene's
// fades 66, a joystick's calibration 150).
constexpr int kFramesShownOffTheScreenStack = 600;

// Before each frame of the main screen `mainFrame` is given the number of
// that frame (0 the first, counting on after a game has come back), and
// before each frame of a game opened from it `gameFrame` is given the
// game's frame number; either closes its screen by answering false. Any
// other screen the stack runs (the end screen after a won game) is given to
// `otherFrame` with the number of such frames so far. A main screen still
// open after `frameLimit` of its frames closes, so that a script that never
// ends fails instead of hanging; so does a run caught in a scene that waits
// for input the script does not give. The cursor the main screen showed is
// put back as the run found it.
inline void RunMainScreen(const std::function<bool(int)>& mainFrame, const std::function<bool(int)>& gameFrame = {},
                          int frameLimit = 5000, const std::function<bool(Screen*, int)>& otherFrame = {}) {
    KeptCursor keptCursor;
    int mainFrames = 0, gameFrames = 0, otherFrames = 0;
    int shownOffTheStack = 0;
    WatchShownFrames([&](uint32_t) {
        if (++shownOffTheStack < kFramesShownOffTheScreenStack) return;
        ADD_FAILURE()
            << "the run is held in a scene off the screen stack (" << shownOffTheStack
            << " frames shown with no screen frame, after " << mainFrames << " main screen and " << gameFrames
            << " game frames): it waits for input the script does not give; the run is asked to quit";
        shownOffTheStack = 0;
        PlatformInjectQuit();
    });
    Screen* closing = nullptr;
    SetScreenFrameHook([&] {
        shownOffTheStack = 0;
        Screen* current = GetCurrentScreen();
        if (current == closing) return;
        closing = nullptr;
        bool goOn = true;
        if (current == &mainSCREEN)
            goOn = mainFrames < frameLimit && mainFrame(mainFrames++);
        else if (current == &gameSCREEN)
            goOn = !gameFrame || gameFrame(gameFrames++);
        else
            goOn = !otherFrame || otherFrame(current, otherFrames++);
        if (goOn) return;
        closing = current;
        CloseScreen();
    });
    OpenScreen(&mainSCREEN);
    SetScreenFrameHook(nullptr);
    WatchShownFrames(nullptr);
}

// The script worked through a screen driver on the main screen's second
// frame, once the screen is up and its hero chosen; the screen then closes.
inline void RunOnMainScreen(const std::function<void(ScreenDriver&)>& script) {
    RunMainScreen([&](int frame) {
        if (frame == 1) {
            ScreenDriver driver;
            script(driver);
        }
        return frame < 1;
    });
}

// The roster's first hero (a fresh "Tester" made when the roster is empty)
// remembered as the previous hero, whom the main screen chooses as it opens.
inline bool RememberAHero() {
    BuildHeroList(0);
    if (heroLIST.NumEntries() == 0) {
        HeroFile fresh;
        fresh.New(1, 1);
        if (NewHeroFile(&fresh, "Tester", nullptr) != 0) return false;
        BuildHeroList(0);
    }
    CToPStr(heroLIST.GetEntryText(heroLIST.SortedEntry(0)).c_str(), prevHERO);
    return true;
}
