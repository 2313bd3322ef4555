/*
 * Forks a child that execs the built program with the probe preloaded, and hands back its wait
 * status and standard error for the test to search.
 */
#include "probed_program.h"
#include "support/build_folder.h"

#include <unistd.h>

#include <cstdlib>

#include "support/hang_bound.h"
#include "support/program_child.h"

std::string ProbeCountedFrames(int frames) {
    // Must match the probe's own line word for word; the probe reports only multiples of 50, so
    // 150 is found but 120 never would be.
    return "rasteriser probe: " + std::to_string(frames) + " frames shown";
}

ProbedProgramEnd RunProbedProgram(const std::string& homeName, int frames) {
    const std::string home = MakeProgramHome(homeName);
    // The start-up and the frames together: only a program that hangs takes
    // three hang bounds.
    const ProgramChildEnd end = RunProgramChildToItsEnd(
        [&](int toParent) {
            PrepareProgramChild(home, false);
            // Only the environment and open descriptors outlast the exec, so the home is passed on
            // here.
            setenv("HOME", home.c_str(), 1);
            unsetenv("XDG_DATA_HOME");
            unsetenv("XDG_CONFIG_HOME");
            setenv("LP_NUM_THREADS", "1", 1);
            const std::string probe = BuildFolder() + "/tests/librasteriser_race_probe.so";
            const std::string program = BuildFolder() + "/duravu-to-vantrel";
            // Set in the child alone, the preload takes hold at the exec and leaves the test's own
            // process without the probe.
            setenv("LD_PRELOAD", probe.c_str(), 1);
            setenv("RASTERISER_PROBE_FRAMES", std::to_string(frames).c_str(), 1);
            dup2(toParent, STDERR_FILENO);
            execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
        },
        3 * kHangBound);
    return {end.status, end.said};
}
