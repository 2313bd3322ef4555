// Event-loop timers without threads: a timer's procedure runs on the main
// thread whenever the event loop is polled (the event pump) or waits (every
// sleeping wait goes through PlatformWaitUntil, which wakes up for timers).
#pragma once

#include <cstdint>

using PlatformTimerProc = void (*)(void* data);
using PlatformTimerId = uint32_t;  // 0 is never a timer

// Installs a timer that fires on the next poll and then every `intervalMs`
// milliseconds (0: once only). A timer that falls behind fires once and
// is rescheduled from the present, never in a burst.
PlatformTimerId PlatformInstallTimer(PlatformTimerProc proc, void* data, uint32_t intervalMs);

// Removes a timer; no call follows, even when it is removed from inside a
// timer procedure. Unknown ids and 0 are ignored.
void PlatformRemoveTimer(PlatformTimerId id);

// Runs the procedures of the timers that are due. Timer procedures never run
// nested: a procedure that polls or waits does not fire timers itself.
void PlatformFireDueTimers();

// Sleeps until the clock reaches the deadline, firing timers when they fall
// due meanwhile (and once on entry). Never spins.
void PlatformWaitUntil(uint64_t deadlineNanoseconds);
