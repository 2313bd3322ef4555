// A child process that tells its test how it goes, a byte a step, on a
// pipe, and that may stop itself (SIGSTOP) at a step until the test lets it
// go on. Killed when the object ends.
#pragma once

#include <sys/types.h>

#include <functional>

class SteppingChild {
public:
    // Forks the child, which runs `run` with the writing end of the pipe.
    explicit SteppingChild(const std::function<void(int toParent)>& run);
    ~SteppingChild();
    SteppingChild(const SteppingChild&) = delete;
    SteppingChild& operator=(const SteppingChild&) = delete;

    // The child's process id; -1 when no child could be made.
    pid_t Process() const { return child; }
    // Waits for the child to tell `step` (and, when it stops there, to
    // stop); false when it tells anything else, has ended, or says nothing
    // for the hang bound.
    bool Await(char step, bool stopsThere);
    // Lets a stopped child go on.
    void GoOn();

private:
    pid_t child = -1;
    int fromChild = -1;
};
