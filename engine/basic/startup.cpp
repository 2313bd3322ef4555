#include "engine/basic/startup.h"

#include <cstdlib>

#include "engine/basic/application.h"

namespace {
ProcessEndProc processEnd = nullptr;
bool inErrorTrap = false;
}

void SetProcessEndProc(ProcessEndProc proc) { processEnd = proc; }

void CallErrorTrapHook() {
    if (inErrorTrap) return;
    inErrorTrap = true;
    // Cleared however the hook ends, even when a test's exit seam unwinds it.
    struct ClearGuard {
        ~ClearGuard() { inErrorTrap = false; }
    } clearGuard;
    APPL.ErrorTrap();
}

void Shutdown(uint8_t returnToCaller) {
    if (returnToCaller) return;
    if (processEnd) {
        processEnd(0);
        return;
    }
    std::exit(0);
}
