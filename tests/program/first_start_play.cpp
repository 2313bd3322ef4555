#include "first_start_play.h"

#include <signal.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/app/event_dispatch.h"
#include "engine/app/main_prefs.h"
#include "engine/app/mouse_input.h"
#include "engine/app/screen.h"
#include "engine/dialogs/alert_dialogs.h"
#include "engine/display/game_window.h"
#include "engine/gui/overlay_screens.h"
#include "engine/math/geometry.h"
#include "game/core/globals.h"
#include "game/core/program.h"
#include "game/screens/handbook.h"
#include "platform/events.h"
#include "platform/gl_context.h"
#include "platform/key_codes.h"
#include "support/program_child.h"

namespace {
// Frames a state is held before it is told: the start has settled into it.
constexpr int kSettled = 10;

class FirstStartWatch {
public:
    FirstStartWatch(int toParent, bool level) : toParent(toParent), level(level) {}

    // Each frame shown: the films and the title of a first start skipped
    // by presses, until the main screen opens.
    void Shown() {
        const int phase = ++shown % 20;
        if (GetCurrentScreen() == &mainSCREEN || GetCurrentScreen() == &gameSCREEN) return;
        if (phase == 10 || phase == 11) PlatformInjectMacKey(kKeySpace, phase == 10);
    }

    // Each frame of a screen: the handbook told once it lies open, then
    // closed with its Exit button (the pointer moved onto it in one frame,
    // pressed in the next, let go in the one after); then what follows it
    // told.
    void Look() {
        if (step == 0) {
            bookOpenFrames = handBOOK.IsOpen() && handBOOK.state == Handbook::kOpen ? bookOpenFrames + 1 : 0;
            if (bookOpenFrames < kSettled) return;
            Tell(kHandbookOpen);
            raise(SIGSTOP);
            // The player's pointer onto Exit, as a tablet's reports its place.
            PlatformInjectMousePosition(GameToGlobal(CentreOf(handBOOK.buttons[Handbook::kExit].rect)));
            step = 1;
        } else if (step == 1) {
            PlatformInjectMouseButton(true);
            step = 2;
        } else if (step == 2) {
            PlatformInjectMouseButton(false);
            step = 3;
        } else if (step == 3) {
            afterFrames = After() ? afterFrames + 1 : 0;
            if (afterFrames < kSettled) return;
            Tell(kAfterTheHandbook);
            step = 4;
        }
    }

private:
    bool After() const {
        if (AnyScreenOpen()) return false;
        return level ? GetCurrentScreen() == &gameSCREEN && fullScreenMode && isFrontProcess
                     : GetCurrentScreen() == &mainSCREEN;
    }
    void Tell(char told) const { (void)!write(toParent, &told, 1); }

    int toParent;
    bool level;
    int step = 0;
    int shown = 0;
    int bookOpenFrames = 0;
    int afterFrames = 0;
};

[[noreturn]] void RunFirstStart(const std::string& home, const char* level, int toParent) {
    PrepareProgramChild(home, false);
    std::remove(mainPREFS.FilePath().c_str());  // a first start
    PlatformIgnoreSystemFocus(false);
    PlatformIgnoreSystemPointer(false);
    if (level) StartProgramInLevel(level);
    static FirstStartWatch watch(toParent, level != nullptr);
    SetScreenFrameHook([] { watch.Look(); });
    PlatformSetPresentedFrameHook([](uint32_t) { watch.Shown(); });
    InstallAlertPresenter();
    std::_Exit(RunProgram() == 0 ? 100 : 101);
}
}  // namespace

FirstStartPlay::FirstStartPlay(const std::string& name, const char* level)
    : child([home = MakeProgramHome(name), level](int toParent) { RunFirstStart(home, level, toParent); }) {}
