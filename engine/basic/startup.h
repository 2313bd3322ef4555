// Start-up and shutdown of the engine.
#pragma once

#include <cstdint>

// Takes the application down. With returnToCaller 0 the process ends (through
// the process-end seam below) and the call does not return.
void Shutdown(uint8_t returnToCaller);

// Calls the application's ErrorTrap hook, guarded against re-entry: a hook
// that itself raises an error does not call the hook again.
void CallErrorTrapHook();

// Test seam: replaces the final exit of Shutdown(0). The replacement must not
// return to Shutdown's caller (tests throw or longjmp out of it); nil restores
// the real exit.
using ProcessEndProc = void (*)(int status);
void SetProcessEndProc(ProcessEndProc proc);
