/*
 * Forks a child, takes its progress from a pipe, one byte per Await with a time limit on that
 * byte, and resumes or kills it by signal.
 */
#include "stepping_child.h"

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>

#include "support/hang_bound.h"
#include "support/program_child.h"

SteppingChild::SteppingChild(const std::function<void(int toParent)>& run) {
    child = ForkProgramChild(run, &fromChild);
}

SteppingChild::~SteppingChild() {
    if (child < 0) return;
    close(fromChild);
    // SIGKILL ends even a stopped child, so the waitpid that reaps it returns.
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
}

bool SteppingChild::Await(char step, bool stopsThere) {
    pollfd waiting{fromChild, POLLIN, 0};
    const int waitMs = int(std::chrono::milliseconds(kHangBound).count());
    char told = 0;
    if (child < 0 || poll(&waiting, 1, waitMs) <= 0 || read(fromChild, &told, 1) != 1 || told != step)
        return false;
    int status = 0;
    // WUNTRACED also reports stops.
    return !stopsThere || (waitpid(child, &status, WUNTRACED) == child && WIFSTOPPED(status));
}

void SteppingChild::GoOn() {
    if (child > 0) kill(child, SIGCONT);
}
