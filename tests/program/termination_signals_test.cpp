// A termination signal (TERM, INT, HUP) ends the program in every state it
// can wait in: the process ends with 0 and the preferences and the hero file
// are saved. The time the end took is told, not judged: on a loaded machine
// it varies by far, and only a program that hangs takes a minute. The
// program ends without waiting for a library's exit handler. Each case runs the real start-up
// and the real loops in a child process under Xvfb; the child's script
// brings it into the state and tells the test, which then sends the signal.
// Each state is a suite of its own: ctest runs a suite per process, so the
// states' starts of the program (each of them seconds long: the fades, the
// software GL's start, the sounds' decoding, the films) run side by side,
// and no suite holds them all.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <thread>
#include <tuple>

#include "engine/app/event_dispatch.h"
#include "engine/app/main_prefs.h"
#include "engine/app/screen.h"
#include "engine/text/strings.h"
#include "game/core/game_screen.h"
#include "game/core/game_state.h"
#include "game/core/globals.h"
#include "game/core/program.h"
#include "game/screens/alert_screen.h"
#include "game/screens/main_screen.h"
#include "game/screens/preferences.h"
#include "game/screens/title_screen.h"
#include "engine/dialogs/alert_dialogs.h"
#include "platform/events.h"
#include "platform/gl_context.h"
#include "platform/key_codes.h"
#include "platform/toolkit/dialog_script.h"
#include "support/hang_bound.h"
#include "support/program_child.h"
#include "support/scratch_folder.h"

namespace {
enum class State { Films, Title, StartUpAlert, MainScreen, Dialog, SafeRoom, UnsafeRoom, QuitGameOpen, Unfocused };

const int kSignals[] = {SIGTERM, SIGINT, SIGHUP};

bool Exists(const std::string& path) {
    struct stat item {};
    return stat(path.c_str(), &item) == 0;
}

int64_t ModifiedNanoseconds(const std::string& path) {
    struct stat item {};
    if (stat(path.c_str(), &item) != 0) return -1;
    return int64_t(item.st_mtim.tv_sec) * 1000000000 + item.st_mtim.tv_nsec;
}

void PressKey(uint8_t key) {
    PlatformInjectMacKey(key, true);
    PlatformInjectMacKey(key, false);
}

// The child's script: it drives the program into `state` through the
// program's own input and tells the test once there (one byte on `ready`).
class Script {
public:
    Script(State state, int ready) : state(state), ready(ready) {}

    void Install() {
        // A dialog tells as soon as its modal loop runs (the start-up
        // alert's, or the one the main screen is asked for).
        if (state == State::StartUpAlert || state == State::Dialog)
            PlatformScriptDialogInspect([this](WindowRef) { Tell(); });
        PlatformSetPresentedFrameHook([this](uint32_t) { OnFramePresented(); });
        SetScreenFrameHook([this] { OnScreenFrame(); });
    }

private:
    State state;
    int ready;
    bool told = false;
    int presented = 0;             // frames shown so far
    int screenFrames = 0;          // frames of the current screen
    Screen* screen = nullptr;

    // Tells the preferences file's path and the heroes folder's, a line each.
    void Tell() {
        if (told) return;
        told = true;
        const std::string paths = mainPREFS.FilePath() + "\n" + heroFOLD.ref.path + "\n";
        (void)!write(ready, paths.data(), paths.size());
    }

    void OnFramePresented() {
        presented++;
        switch (state) {
            case State::Films:
                if (presented > 10) Tell();
                break;
            case State::Title:
                // Each film ends on a key; the title then runs its loop.
                if (titleSEQUENCE.loop > 5)
                    Tell();
                else if (titleSEQUENCE.loop == 0 && presented % 20 == 0)
                    PressKey(kKeyA);
                break;
            case State::Unfocused:
                if (!isFrontProcess) Tell();
                break;
            default:
                break;
        }
    }

    void OnScreenFrame() {
        Screen* current = GetCurrentScreen();
        screenFrames = current == screen ? screenFrames + 1 : 0;
        screen = current;
        switch (state) {
            case State::MainScreen:
                if (current == &mainSCREEN && screenFrames > 5) Tell();
                break;
            case State::Dialog:
                if (current == &mainSCREEN && screenFrames == 5) prefsEVENT = 1;  // as the menu's item asks
                break;
            case State::Unfocused:
                if (current == &mainSCREEN && screenFrames == 5) PlatformInjectFocus(false);
                if (!isFrontProcess) Tell();
                break;
            case State::SafeRoom:
                if (current == &gameSCREEN && screenFrames == 10) {
                    gameSAVE = 1;  // progress waits to be saved, as after a room of the castle
                    Tell();
                }
                break;
            case State::UnsafeRoom:
                if (current == &gameSCREEN && screenFrames == 10) Tell();
                break;
            case State::QuitGameOpen:
                if (current == &gameSCREEN && screenFrames == 10) PressKey(kKeyEscape);
                if (alertSCREEN.IsOpen() && alertSCREEN.GetIDString() == "Quit Game") Tell();
                break;
            default:
                break;
        }
    }
};

// A library's exit handler that does not end soon: the software GL joins its
// shader-cache thread in one, and that thread runs at the lowest priority,
// which on a busy core may be minutes away.
void WaitLikeAStarvedHelperThread() {
    for (;;) sleep(60);
}

// The child: a home of its own, the preferences a later start finds, the
// state's own set-up, then the program as main runs it, with a library's
// slow exit handler when asked.
[[noreturn]] void RunProgramInto(State state, const std::string& home, int ready, bool slowExitHandler) {
    PrepareProgramChild(home, state == State::Films || state == State::Title);
    if (slowExitHandler) std::atexit(WaitLikeAStarvedHelperThread);
    if (state == State::StartUpAlert) {
        // A hero file the start-up cannot read is reported in an alert.
        const std::string heroes = ProgramDataFolder(home) + "/RU3 Heroes";
        mkdir(heroes.c_str(), 0700);
        (void)!symlink("Lost Hero", (heroes + "/Lost Hero").c_str());
    }
    if (state == State::SafeRoom) StartProgramInLevel("Ante Room ll");
    if (state == State::UnsafeRoom || state == State::QuitGameOpen) StartProgramInLevel("Throwing Range");
    static Script script(state, ready);
    script.Install();
    InstallAlertPresenter();
    std::_Exit(RunProgram() == 0 ? 100 : 101);  // a signal must end it before
}

// Reads what the child tells once in its state: the preferences file's path
// and the heroes folder's. False when it ended before.
bool ReadPaths(int from, std::string* prefs, std::string* heroes) {
    std::string text;
    char buffer[512];
    ssize_t got;
    while (std::count(text.begin(), text.end(), '\n') < 2 && (got = read(from, buffer, sizeof buffer)) > 0)
        text.append(buffer, size_t(got));
    const size_t first = text.find('\n');
    if (first == std::string::npos || std::count(text.begin(), text.end(), '\n') < 2) return false;
    *prefs = text.substr(0, first);
    *heroes = text.substr(first + 1, text.size() - first - 2);
    return true;
}

// How the child ended: its wait status, or nothing when it still ran
// kHangBound after the signal (it is then killed); and the seconds it took.
struct ChildEnd {
    std::optional<int> status;
    double seconds = 0;
};

ChildEnd WaitForTheEnd(pid_t child) {
    const auto start = std::chrono::steady_clock::now();
    const auto taken = [&] { return std::chrono::steady_clock::now() - start; };
    const auto seconds = [&] { return std::chrono::duration<double>(taken()).count(); };
    int status = 0;
    while (taken() < kHangBound) {
        if (waitpid(child, &status, WNOHANG) == child) return {status, seconds()};
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    kill(child, SIGKILL);
    waitpid(child, &status, 0);
    return {std::nullopt, seconds()};
}

// The state's name, the first part of its suite's.
std::string StateName() {
    const std::string suite = testing::UnitTest::GetInstance()->current_test_info()->test_suite_name();
    return suite.substr(0, suite.find('/'));
}

// Brings the program into `state` in a child, sends it `signal` and checks
// that it ends in order: status 0, the preferences saved, the progress due
// saved, the hero file kept. Tells the seconds the end took.
void SignalInState(State state, int signal, const std::string& home, bool slowExitHandler) {
    int fromChild = -1;
    const pid_t child = ForkProgramChild(
        [&](int toParent) { RunProgramInto(state, home, toParent, slowExitHandler); }, &fromChild);
    ASSERT_GE(child, 0);
    std::string prefs, heroes;
    const bool reached = ReadPaths(fromChild, &prefs, &heroes);
    close(fromChild);
    if (!reached) {
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        FAIL() << "the program ended before it reached the state";
    }
    // The program has read its preferences: what the test finds after the
    // signal was written then.
    std::remove(prefs.c_str());
    const std::string hero = heroes + "/Hero.ru3hero";
    const int64_t heroBefore = ModifiedNanoseconds(hero);
    kill(child, signal);
    const ChildEnd end = WaitForTheEnd(child);
    std::printf("ended %.2f s after %s\n", end.seconds, sigabbrev_np(signal));
    ASSERT_TRUE(end.status) << "still running " << kHangBound.count() << " s after the signal";
    const int status = *end.status;
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
        << (WIFSIGNALED(status) ? "killed by signal " + std::to_string(WTERMSIG(status))
                                : "exit status " + std::to_string(WEXITSTATUS(status)));
    EXPECT_TRUE(Exists(prefs)) << "the preferences were not saved";
    if (state == State::SafeRoom) {
        EXPECT_GT(ModifiedNanoseconds(hero), heroBefore) << "the progress due was not saved";
    }
    if (heroBefore >= 0) {
        EXPECT_TRUE(Exists(hero)) << "the hero file was lost";
    }
}

bool HasDisplay() { return std::getenv("DISPLAY") != nullptr; }

// A state and the signal sent in it.
class TerminationSignals : public testing::TestWithParam<std::tuple<State, int>> {};

TEST_P(TerminationSignals, EndTheProgramInOrder) {
    if (!HasDisplay()) GTEST_SKIP() << "needs a display (Xvfb)";
    ASSERT_FALSE(ProcessScratchFolder().empty());
    const auto [state, signal] = GetParam();
    SignalInState(state, signal, MakeProgramHome(StateName() + "-" + std::to_string(signal)), false);
}

// The program saves and closes what it keeps and ends there, however long a
// library's exit handler would wait.
TEST(TerminationSignalBesideASlowExitHandler, EndsTheProgramWithoutWaitingForIt) {
    if (!HasDisplay()) GTEST_SKIP() << "needs a display (Xvfb)";
    ASSERT_FALSE(ProcessScratchFolder().empty());
    SignalInState(State::MainScreen, SIGTERM, MakeProgramHome("slow-exit-handler"), true);
}

std::string SignalName(const testing::TestParamInfo<std::tuple<State, int>>& info) {
    return sigabbrev_np(std::get<1>(info.param));
}

// The suite of a state: `state`/TerminationSignals, a test for each signal.
#define EACH_SIGNAL_IN(state)                                                                                   \
    INSTANTIATE_TEST_SUITE_P(state, TerminationSignals,                                                         \
                             testing::Combine(testing::Values(State::state), testing::ValuesIn(kSignals)), \
                             SignalName)

EACH_SIGNAL_IN(Films);
EACH_SIGNAL_IN(Title);
EACH_SIGNAL_IN(StartUpAlert);
EACH_SIGNAL_IN(MainScreen);
EACH_SIGNAL_IN(Dialog);
EACH_SIGNAL_IN(SafeRoom);
EACH_SIGNAL_IN(UnsafeRoom);
EACH_SIGNAL_IN(QuitGameOpen);
EACH_SIGNAL_IN(Unfocused);
}  // namespace
