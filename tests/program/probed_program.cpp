#include "probed_program.h"

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>

#include "support/hang_bound.h"
#include "support/program_child.h"

std::string ProbeCountedFrames(int frames) {
    return "rasteriser probe: " + std::to_string(frames) + " frames shown";
}

ProbedProgramEnd RunProbedProgram(const std::string& homeName, int frames) {
    ProbedProgramEnd end;
    const std::string home = MakeProgramHome(homeName);
    int said[2];
    if (pipe(said) != 0) return end;
    const pid_t child = fork();
    if (child == 0) {
        close(said[0]);
        PrepareProgramChild(home, false);
        setenv("HOME", home.c_str(), 1);
        unsetenv("XDG_DATA_HOME");
        unsetenv("XDG_CONFIG_HOME");
        setenv("LP_NUM_THREADS", "1", 1);
        setenv("LD_PRELOAD", DTV_RASTERISER_PROBE, 1);
        dup2(said[1], STDERR_FILENO);
        execl(DTV_PROGRAM, DTV_PROGRAM, static_cast<char*>(nullptr));
        std::_Exit(127);
    }
    close(said[1]);
    if (child < 0) {
        close(said[0]);
        return end;
    }
    const std::string counted = ProbeCountedFrames(frames);
    // The start-up and the frames together: only a program that hangs takes
    // three hang bounds.
    const auto deadline = std::chrono::steady_clock::now() + 3 * kHangBound;
    bool asked = false, ended = false;
    char buffer[4096];
    while (!ended && std::chrono::steady_clock::now() < deadline) {
        pollfd waiting{said[0], POLLIN, 0};
        if (poll(&waiting, 1, 100) <= 0) continue;
        const ssize_t got = read(said[0], buffer, sizeof buffer);
        if (got <= 0) {
            ended = true;
            continue;
        }
        end.said.append(buffer, size_t(got));
        if (!asked && end.said.find(counted) != std::string::npos) {
            kill(child, SIGTERM);
            asked = true;
        }
    }
    close(said[0]);
    if (!ended) kill(child, SIGKILL);
    waitpid(child, &end.status, 0);
    return end;
}
