// Lets a profiler sample only the timed steps of a benchmark.
//
// The walks reopen their room, off the clock, every few hundred steps, and
// the opening (fades, loading pictures) takes far longer than the steps
// between: a profile of the whole run shows little but the opening. With
//   mkfifo /tmp/ctl /tmp/ack
//   export DTV_PROFILE_CONTROL=/tmp/ctl DTV_PROFILE_ACK=/tmp/ack
//   perf record -D -1 --control fifo:/tmp/ctl,/tmp/ack ... bench_game_steps
// the benchmark switches perf's sampling on for the timed steps and off
// around the rest, waiting for each switch to be taken. Without the two
// variables it does nothing.
#pragma once

#include <cstdio>
#include <cstdlib>

class ProfileScope {
public:
    static void Enable() { Send("enable\n"); }
    static void Disable() { Send("disable\n"); }

private:
    static void Send(const char* command) {
        static FILE* const control = Open("DTV_PROFILE_CONTROL", "w");
        static FILE* const ack = Open("DTV_PROFILE_ACK", "r");
        if (!control) return;
        std::fputs(command, control);
        std::fflush(control);
        char reply[16];
        if (ack && !std::fgets(reply, sizeof reply, ack)) std::fputs("the profiler's answer is missing\n", stderr);
    }
    static FILE* Open(const char* variable, const char* mode) {
        const char* path = std::getenv(variable);
        return path ? std::fopen(path, mode) : nullptr;
    }
};
