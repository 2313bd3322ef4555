// The whole program run in a child process, as its executable runs it, in a
// home of its own: the test forks, the child prepares the home and the
// preferences a later start finds, and then runs the program.
#pragma once

#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <string>

#include "engine/app/main_prefs.h"
#include "engine/text/strings.h"
#include "game/application_record.h"
#include "game/screens/main_screen.h"
#include "game/screens/preferences.h"
#include "platform/events.h"
#include "platform/user_folders.h"
#include "support/build_folder.h"
#include "support/hang_bound.h"
#include "support/scratch_folder.h"

// The program's data folder in the home.
inline std::string ProgramDataFolder(const std::string& home) { return home + "/.local/share/Duravu to Vantrel"; }

// A fresh home in the scratch folder, with the program's data folder made.
inline std::string MakeProgramHome(const std::string& name) {
    const std::string home = ScratchPath(name);
    mkdir(home.c_str(), 0700);
    mkdir((home + "/.local").c_str(), 0700);
    mkdir((home + "/.local/share").c_str(), 0700);
    mkdir(ProgramDataFolder(home).c_str(), 0700);
    return home;
}

// In the child: the home and the sample data set, the sound heard through
// nothing, and the default preferences saved, with the films and the title
// shown or not. The child sets its sound outputs itself, so that it runs the
// same however the test was started: on a machine without a sound card
// OpenAL's probing would otherwise find no device, and the program would
// wait on its alert that sound needs OpenAL. OpenAL's null output still
// opens a device, which the program must close as it ends.
inline void PrepareProgramChild(const std::string& home, bool showIntros) {
    setenv("ALSOFT_DRIVERS", "null", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    PlatformUserFolders folders;
    folders.executableFolder = BuildFolder();
    folders.home = home;
    folders.temporary = home;
    PlatformSetUserFolders(folders);
    // Other processes' windows on the shared display take no focus from it,
    // and their warps of the display's one pointer do not move its cursor.
    PlatformIgnoreSystemFocus(true);
    PlatformIgnoreSystemPointer(true);
    SetupApplicationRecord();  // the preferences' folder is named after the program
    mainPREFS.SetFileName("RU3 Prefs");
    PREFS.Defaults();
    PREFS.showIntros = showIntros;
    SavePreferences();
}

// In the child: the program starts a game in the named level at once, as
// its --level option asks.
inline void StartProgramInLevel(const char* name) {
    CToPStr(name, gotoLevelNAME);
    startLevelREQUESTED = 1;
}

// Forks a child that runs `run` with the writing end of a pipe to the
// parent; the child ends when `run` returns, if it does. The parent gets
// the child's id (-1 when no child could be made) and the reading end.
inline pid_t ForkProgramChild(const std::function<void(int toParent)>& run, int* fromChild) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) return -1;
    const pid_t child = fork();
    if (child == 0) {
        close(pipeEnds[0]);
        run(pipeEnds[1]);
        std::_Exit(102);
    }
    close(pipeEnds[1]);
    *fromChild = pipeEnds[0];
    if (child < 0) close(pipeEnds[0]);
    return child;
}

// In the child: the text written to the parent through the pipe's end.
inline void TellParent(int toParent, const std::string& text) {
    (void)!write(toParent, text.data(), text.size());
}

// How often the part occurs in what a child said.
inline size_t Occurrences(const std::string& said, const std::string& part) {
    size_t count = 0;
    for (size_t at = said.find(part); at != std::string::npos; at = said.find(part, at + 1)) count++;
    return count;
}

// How a child ended: its wait status (-1 when no child could be made) and
// what it wrote to the pipe (its error output, as the cases send it).
struct ProgramChildEnd {
    int status = -1;
    std::string said;
};

// Forks the child as above and reads what it writes until it ends, within
// the limit, kHangBound unless given (a child still running then is killed,
// and its text ends there).
inline ProgramChildEnd RunProgramChildToItsEnd(const std::function<void(int toParent)>& run,
                                               std::chrono::seconds limit = kHangBound) {
    ProgramChildEnd end;
    int from = -1;
    const pid_t child = ForkProgramChild(run, &from);
    if (child < 0) return end;
    const auto deadline = std::chrono::steady_clock::now() + limit;
    char buffer[4096];
    bool ended = false;
    while (!ended && std::chrono::steady_clock::now() < deadline) {
        pollfd waiting{from, POLLIN, 0};
        if (poll(&waiting, 1, 100) <= 0) continue;
        const ssize_t got = read(from, buffer, sizeof buffer);
        if (got <= 0)
            ended = true;
        else
            end.said.append(buffer, size_t(got));
    }
    close(from);
    if (!ended) kill(child, SIGKILL);
    waitpid(child, &end.status, 0);
    return end;
}
