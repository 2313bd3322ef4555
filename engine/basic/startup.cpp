#include "engine/basic/startup.h"

#include <cstdlib>

namespace {
ProcessEndProc processEnd = nullptr;
bool inErrorTrap = false;
}

void SetProcessEndProc(ProcessEndProc proc) { processEnd = proc; }

void CallErrorTrapHook() {
    if (inErrorTrap) return;
    inErrorTrap = true;
    // The application record's ErrorTrap hook is called here once it exists.
    inErrorTrap = false;
}

void Shutdown(uint8_t returnToCaller) {
    if (returnToCaller) return;
    if (processEnd) {
        processEnd(0);
        return;
    }
    std::exit(0);
}
