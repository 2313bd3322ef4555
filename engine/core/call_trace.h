// A log of named calls, for tests that check the order in which the game's
// steps call into its subsystems. It records nothing until a test switches
// it on, so in the program every TraceCall is one test of a flag, inlined
// into the caller.
#pragma once

#include <string>
#include <vector>

namespace call_trace {
extern bool on;
void Record(const char* name);
}  // namespace call_trace

inline void TraceCall(const char* name) {
    if (call_trace::on) [[unlikely]]
        call_trace::Record(name);
}

// Starts (and empties) or stops the log.
void SetCallTraceOn(bool on);
const std::vector<std::string>& CallTraceLog();
