#include "watched_play.h"

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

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
// Tells the test each step of play once reached, in their order.
class PlayWatch {
public:
    explicit PlayWatch(int toParent) : toParent(toParent) {}

    void Look() {
        const bool playingFullScreen = GetCurrentScreen() == &gameSCREEN && fullScreenMode && isFrontProcess;
        framesInPlay = playingFullScreen ? framesInPlay + 1 : 0;
        char told = 0;
        if (step == 0 && framesInPlay > 10)
            told = kPlayingFullScreen;
        else if (step == 1 && !isFrontProcess)
            told = kSentToTheBack;
        else if (step == 2 && playingFullScreen)
            told = kBackFullScreen;
        if (!told) return;
        (void)!write(toParent, &told, 1);
        step++;
    }

private:
    int toParent;
    int step = 0;
    int framesInPlay = 0;
};

[[noreturn]] void RunProgramWatched(const std::string& home, int toParent) {
    PrepareProgramChild(home, false);
    mainPREFS.SetFullScreenMode(1);  // "Use Full Screen", as a first start has it
    SavePreferences();
    PlatformIgnoreSystemFocus(false);
    PlatformIgnoreSystemPointer(false);
    StartProgramInLevel("Throwing Range");
    static PlayWatch watch(toParent);
    SetScreenFrameHook([] { watch.Look(); });
    PlatformSetPresentedFrameHook([](uint32_t) { watch.Look(); });
    InstallAlertPresenter();
    std::_Exit(RunProgram() == 0 ? 100 : 101);
}
}  // namespace

WatchedPlay::WatchedPlay(const std::string& name) {
    const std::string home = MakeProgramHome(name);
    child = ForkProgramChild([&](int toParent) { RunProgramWatched(home, toParent); }, &fromChild);
}

WatchedPlay::~WatchedPlay() {
    if (child < 0) return;
    close(fromChild);
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
}

bool WatchedPlay::Await(char step) {
    pollfd waiting{fromChild, POLLIN, 0};
    char told = 0;
    return child >= 0 && poll(&waiting, 1, 60000) > 0 && read(fromChild, &told, 1) == 1 && told == step;
}
