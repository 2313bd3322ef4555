/*
 * Ties one platform timer to each Timer object; construction, replacement and destruction all go
 * through Init.
 */
#include "engine/app/event_timer.h"

Timer::Timer(TimerProc proc, uint32_t ms, void* data) { Init(proc, ms, data); }

// Removes the platform timer, which holds this object's address.
Timer::~Timer() { Init(nullptr, 0, nullptr); }

uint8_t Timer::Init(TimerProc proc, uint32_t interval, void* userData) {
    if (timerRef) {
        PlatformRemoveTimer(timerRef);
        timerRef = 0;
    }
    func = proc;
    ms = interval;
    data = userData;
    if (func) timerRef = PlatformInstallTimer(TimerFunc, this, ms);
    return 1;
}

void Timer::TimerFunc(void* timer) {
    Timer* self = static_cast<Timer*>(timer);
    if (self->func) self->func(self);
}
