#include "engine/core/call_trace.h"

namespace {
bool traceOn = false;
std::vector<std::string>& Log() {
    static std::vector<std::string> log;
    return log;
}
}  // namespace

void TraceCall(const char* name) {
    if (traceOn) Log().emplace_back(name);
}

void SetCallTraceOn(bool on) {
    traceOn = on;
    Log().clear();
}

const std::vector<std::string>& CallTraceLog() { return Log(); }
