// Alt (Option) held as the program starts opens the engine preferences in
// the game's window, where the player sees them, and what is chosen there
// holds for the game that follows. Alt goes down in an X server of the
// test's own before the program starts, as a player's key would, so the
// program hears of it only by asking the window system. The real start-up
// runs in a child process; the child reads each dialog off the frames its
// window shows and tells its title, clicks "Full Screen" and answers with
// Return, and on the main screen tells whether the game covers the screen
// before it quits.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "engine/app/main_prefs.h"
#include "engine/app/screen.h"
#include "engine/dialogs/alert_dialogs.h"
#include "engine/dialogs/dialog_controls.h"
#include "engine/pixels/graphics_hooks.h"
#include "game/core/globals.h"
#include "game/core/program.h"
#include "game/screens/main_screen.h"
#include "platform/events.h"
#include "platform/gl_context.h"
#include "platform/key_codes.h"
#include "platform/toolkit/window_screen.h"
#include "platform/toolkit/windows.h"
#include "support/dialog_on_screen.h"
#include "support/program_child.h"
#include "alt_held_on_own_display.h"

namespace {

// A press and release of the mouse in the middle of the control, where the
// window draws it.
void ClickControl(WindowRef dialog, uint32_t command) {
    const Rect r = GetControlByCommand(dialog, command)->rect;
    const Point origin = PlatformWindowSurfaceOrigin(dialog);
    PlatformInjectMousePosition(
        Point{int16_t(origin.v + (r.top + r.bottom) / 2), int16_t(origin.h + (r.left + r.right) / 2)});
    PlatformInjectMouseButton(true);
    PlatformInjectMouseButton(false);
}

[[noreturn]] void StartWithOptionHeld(const std::string& home, int toParent) {
    PrepareProgramChild(home, false);
    mainPREFS.fullScreen = 0;
    SavePreferences();
    PlatformKeepShownFrames(true);
    PlatformSetPresentedFrameHook([toParent](uint32_t) {
        static WindowRef answered = nullptr;
        WindowRef dialog = PlatformFrontDialog();
        if (!dialog || dialog == answered) return;
        answered = dialog;
        const std::string title(reinterpret_cast<const char*>(dialog->title + 1), dialog->title[0]);
        TellParent(toParent,
                   (ReadFrontDialogOffTheScreen().shown ? "[dialog shown] " : "[dialog not shown] ") + title +
                       (mainPREFS.fullScreen ? " (full screen)\n" : " (in a window)\n") + "[" +
                       std::to_string(PixelsShownAroundFrontDialog()) + " pixels shown around it]\n");
        ClickControl(dialog, FourCC("full"));
        PlatformInjectMacKey(kKeyReturn, true);
        PlatformInjectMacKey(kKeyReturn, false);
    });
    SetScreenFrameHook([toParent] {
        static int mainFrames = 0;
        if (GetCurrentScreen() != &mainSCREEN || ++mainFrames != 5) return;
        TellParent(toParent, IsFullScreen() ? "[main screen] full screen\n" : "[main screen] in a window\n");
        QuitApplication();
    });
    InstallAlertPresenter();
    std::_Exit(RunProgram() == 0 ? 100 : 101);
}

TEST(OptionAtStartUp, OpensTheEnginePreferencesInTheGamesWindowAndTheirChoiceHolds) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "needs a display (Xvfb)";
    ASSERT_FALSE(ProcessScratchFolder().empty());
    const std::string home = MakeProgramHome("option-at-start-up");
    AltHeldOnOwnDisplay alt;
    ASSERT_TRUE(alt.Held()) << "no X server of the test's own (Xvfb) to hold Alt in";
    const ProgramChildEnd end =
        RunProgramChildToItsEnd([&](int toParent) { StartWithOptionHeld(home, toParent); });
    const std::string& told = end.said;
    EXPECT_TRUE(WIFEXITED(end.status) && WEXITSTATUS(end.status) == 100) << told;
    EXPECT_NE(told.find("[dialog shown] Duravu to Vantrel Preferences (in a window)\n"), std::string::npos)
        << "the preferences read off the game's window: " << told;
    // Before the main screen has laid out its controls, none is drawn
    // unplaced behind the window.
    EXPECT_NE(told.find("(in a window)\n[0 pixels shown around it]\n"), std::string::npos) << told;
    EXPECT_EQ(Occurrences(told, "[dialog"), 1u) << told;
    EXPECT_NE(told.find("[main screen] full screen\n"), std::string::npos)
        << "the choice made there: " << told;
}

}  // namespace
