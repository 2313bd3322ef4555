// The "Game Prefs" sheet on a real display (Xvfb), opened from the engine
// preferences window's Game button and driven by injected clicks and keys:
// a check box toggled and OK keeps the change, toggled and Cancel puts it
// back. It leaves a screenshot of itself beside the tests
// ("game_prefs_window.png").
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/app/audio_prefs.h"
#include "engine/app/main_prefs.h"
#include "engine/core/application.h"
#include "engine/pixels/png_images.h"
#include "engine/sound/al_sources.h"
#include "game/core/menus.h"
#include "game/screens/game_prefs_dialog.h"
#include "game/screens/preferences.h"
#include "game_window_fixture.h"
#include "platform/key_codes.h"
#include "platform/timers.h"
#include "platform/toolkit/controls.h"
#include "platform/toolkit/window_screen.h"
#include "window_user.h"

namespace {

// The array reference takes only literals of four characters plus the terminator, so short codes
// need their padding, as in "ok  ".
ControlRef Find(WindowRef window, const char (&command)[5]) {
    return PlatformFindControlByCommand(PlatformRootControl(window), FourCC(command));
}

void Click(WindowRef window, const char (&command)[5]) { ClickAt(window, Find(window, command), 6); }

// First argument of Do, naming the window a step is meant for: the sheet or the preferences window
// beneath it.
constexpr bool kSheet = true, kPreferences = false;

class GamePrefsWindowTest : public GameWindowTest {
protected:
    void SetUp() override {
        GameWindowTest::SetUp();
        // A skip in the base SetUp returns from that function only, so it has to be tested again
        // before anything touches a window.
        if (IsSkipped()) return;
        InitAudio();
        OpenMainNib();
        APPL.gamePrefs = 1;
        APPL.hooks.PrefsDialog = PrefsDialog;
        OpenWindow(640, 480);
        EnableFlushing();
        FlushToScreen(nullptr);
        // Both records are copied before the test changes them.
        savedMain = mainPREFS;
        mainPREFS.fullScreen = 0;
        savedPrefs = PREFS;
        // The test counts on the defaults having sprite shadows and intros switched on.
        PREFS.Defaults();
    }
    void TearDown() override {
        // After a skip the saved copies were never filled, and restoring them would overwrite the
        // live preferences with empty ones.
        if (!IsSkipped()) {
            PREFS = savedPrefs;
            mainPREFS = savedMain;
            APPL.hooks.PrefsDialog = nullptr;
            APPL.gamePrefs = 0;
            CloseAudio();
        }
        GameWindowTest::TearDown();
    }

    MainPrefs savedMain{};
    Preferences savedPrefs{};
};

TEST_F(GamePrefsWindowTest, AToggledBoxIsKeptByOkAndPutBackByCancel) {
    // All start at -1, so a value whose step never ran fails its check.
    int shownShadows = -1, afterOk = -1, toggledThenCancelled = -1, afterCancel = -1, introsAfterCancel = -1;
    std::vector<WindowPixel> screenshot;
    WindowUser user;
    user.steps = {
        Do(kPreferences, [](WindowRef w) { Click(w, "game"); }),
        Do(kSheet,
         [&](WindowRef w) {
             shownShadows = Find(w, "shad")->value;
             Click(w, "shad");
         }),
        Do(kSheet,
         [&](WindowRef w) {
             // Read one step after the click, so the picture shows the sheet with the box already
             // toggled.
             screenshot = ReadWindow();
             Click(w, "ok  ");
         }),
        Do(kPreferences,
         [&](WindowRef w) {
             afterOk = PREFS.spriteShadows;
             Click(w, "game");
         }),
        Do(kSheet, [](WindowRef w) { Click(w, "shad"); }),
        Do(kSheet,
         [&](WindowRef w) {
             // OK left the flag at 0, so this second toggle shows 1, and Cancel has to bring back
             // 0.
             toggledThenCancelled = Find(w, "shad")->value;
             // A second box is changed before Cancel, to show that more than the shadows flag is
             // restored.
             Click(w, "intr");
         }),
        Do(kSheet, [](WindowRef w) { Click(w, "not!"); }),
        Do(kPreferences,
         [&](WindowRef) {
             afterCancel = PREFS.spriteShadows;
             introsAfterCancel = PREFS.showIntros;
             PressKey(kKeyReturn);
         }),
    };
    // Installed first because MainPrefsDialog returns only once the window is closed; the timer
    // carries out the steps meanwhile. It holds a pointer to user, so it is removed while user
    // still exists.
    const PlatformTimerId timer = PlatformInstallTimer(ActInFrontWindow, &user, 50);
    EXPECT_EQ(MainPrefsDialog(0), FourCC("ok  "));
    PlatformRemoveTimer(timer);
    EXPECT_EQ(user.next, user.steps.size()) << "every step was taken";

    EXPECT_EQ(shownShadows, 1) << "the box shows the flag";
    EXPECT_EQ(afterOk, 0) << "OK keeps the box cleared";
    EXPECT_EQ(toggledThenCancelled, 1);
    EXPECT_EQ(afterCancel, 0) << "Cancel puts the flag back";
    EXPECT_EQ(introsAfterCancel, 1);
    ASSERT_EQ(screenshot.size(), size_t(640) * 480);
    std::vector<uint8_t> rgba;
    // Widens each pixel to four bytes with an opaque alpha, the layout handed to SavePNG.
    for (const WindowPixel& p : screenshot) rgba.insert(rgba.end(), {p.r, p.g, p.b, 255});
    EXPECT_EQ(SavePNG("game_prefs_window.png", rgba.data(), 640, 480, 0, nullptr, 0), 1);
}

}  // namespace
