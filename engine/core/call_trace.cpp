/*
 * Keeps the traced names in one growing list, in call order.
 */
#include "engine/core/call_trace.h"

namespace {
std::vector<std::string>& Log() {
    static std::vector<std::string> log;
    return log;
}
}  // namespace

namespace call_trace {
bool on = false;
void Record(const char* name) { Log().emplace_back(name); }
}  // namespace call_trace

void SetCallTraceOn(bool on) {
    call_trace::on = on;
    // Stopping empties it too, so read the log first.
    Log().clear();
}

const std::vector<std::string>& CallTraceLog() { return Log(); }
