// A procedure run periodically on the main thread's event loop: between
// frames, during waits and during modal loops alike, with no second thread.
#pragma once

#include <cstdint>

#include "platform/timers.h"

class Timer;
using TimerProc = void (*)(Timer* timer);

class Timer {
public:
    // A nil procedure installs nothing.
    Timer(TimerProc proc, uint32_t ms, void* data);
    ~Timer();
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    // Replaces the installed timer (never two at once): stores the three
    // values and, for a procedure, installs a timer that fires on the next
    // pass of the event loop and then every ms milliseconds. Returns 1.
    uint8_t Init(TimerProc proc, uint32_t ms, void* data);

    TimerProc Func() const { return func; }
    uint32_t MS() const { return ms; }
    void* Data() const { return data; }

    // What the event loop calls: the stored procedure with its timer.
    static void TimerFunc(void* timer);

private:
    TimerProc func = nullptr;
    uint32_t ms = 0;
    void* data = nullptr;
    PlatformTimerId timerRef = 0;
};
