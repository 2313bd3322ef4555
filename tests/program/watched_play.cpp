/*
 * Runs the real program in a forked child and reports, a byte a step, when it reaches the states
 * the test listed. Two frame hooks feed one static watch, which checks the next step due against
 * the current screen, focus and window. Steps are told strictly in the order given, so a state
 * reached early counts only if it still holds when its turn comes.
 */
#include "watched_play.h"

#include <signal.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <utility>

#include "engine/app/event_dispatch.h"
#include "engine/app/screen.h"
#include "engine/dialogs/alert_dialogs.h"
#include "engine/display/game_window.h"
#include "game/core/globals.h"
#include "game/core/program.h"
#include "platform/events.h"
#include "platform/gl_context.h"
#include "support/program_child.h"

namespace {
// Tells the test each of its steps once reached, in their order.
class PlayWatch {
public:
    PlayWatch(int toParent, std::string steps) : toParent(toParent), steps(std::move(steps)) {}

    void Look() {
        const bool inPlay = GetCurrentScreen() == &gameSCREEN;
        // Either hook's call counts, and one look outside the state resets to 0: `> 10` first
        // holds at the eleventh look in a row.
        framesInPlay = inPlay ? framesInPlay + 1 : 0;
        framesPlayingFullScreen = PlayingFullScreen() ? framesPlayingFullScreen + 1 : 0;
        if (next == steps.size() || !Reached(steps[next])) return;
        (void)!write(toParent, &steps[next], 1);
        // The byte is written and `next` advanced before the stop, so the test can read the step
        // while the child is stopped, and SIGCONT resumes at the following one.
        if (steps[next++] == kStartCoversTheScreen) raise(SIGSTOP);
    }

private:
    static bool PlayingFullScreen() {
        return GetCurrentScreen() == &gameSCREEN && fullScreenMode && isFrontProcess;
    }

    bool Reached(char step) const {
        switch (step) {
            case kPlayingFullScreen:
                return framesPlayingFullScreen > 10;
            case kSentToTheBack:
                return !isFrontProcess;
            case kBackFullScreen:
                return PlayingFullScreen();
            case kInPlay:
                return framesInPlay > 10;
            case kInFront:
                return framesInPlay > 0 && isFrontProcess;
            case kStartCoversTheScreen:
                return !GetCurrentScreen() && PlatformSystemWindowCoversScreen();
            case kIntroFullScreen:
                return !GetCurrentScreen() && PlatformSystemWindowCoversScreen() && isFrontProcess;
            default:
                return false;
        }
    }

    int toParent;
    std::string steps;
    size_t next = 0;
    int framesInPlay = 0;
    int framesPlayingFullScreen = 0;
};

[[noreturn]] void RunProgramWatched(const std::string& home, const std::string& steps, WatchedPlay::Start start,
                                    WatchedPlay::Opening opening, int toParent) {
    const bool films = opening == WatchedPlay::Opening::WithTheFilms;
    PrepareProgramChild(home, films);
    // "Use Full Screen" as a first start has it, or turned off
    mainPREFS.SetFullScreenMode(start == WatchedPlay::Start::FullScreen ? 1 : 0);
    SavePreferences();
    PlatformIgnoreSystemFocus(false);
    PlatformIgnoreSystemPointer(false);
    if (!films) StartProgramInLevel("Throwing Range");
    // Static, so that the hooks reach it without a capture.
    static PlayWatch watch(toParent, steps);
    SetScreenFrameHook([] { watch.Look(); });
    PlatformSetPresentedFrameHook([](uint32_t) { watch.Look(); });
    InstallAlertPresenter();
    std::_Exit(RunProgram() == 0 ? 100 : 101);
}
}  // namespace

WatchedPlay::WatchedPlay(const std::string& name, const std::string& steps, Start start, Opening opening)
    : child([home = MakeProgramHome(name), &steps, start, opening](int toParent) {
          RunProgramWatched(home, steps, start, opening, toParent);
      }) {}
