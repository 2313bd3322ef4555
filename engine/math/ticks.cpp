/*
 * Paces loops from two global marks, theTicks and theTime. A start call sets its mark to the
 * present; the matching wait sleeps until the mark plus a span, then moves the mark to the
 * present. The start call must come first, since waits and elapsed times are measured from the
 * mark, while Delay ignores both.
 */
#include "engine/math/ticks.h"

#include "platform/clock.h"
#include "platform/timers.h"

int32_t theTicks;
int32_t theTime;
int32_t mainTIME;

namespace {
int32_t TickCount() { return int32_t(PlatformTickCount()); }

int32_t ReadMainTime() {
    mainTIME = int32_t(PlatformMilliseconds());
    return mainTIME;
}
}  // namespace

int32_t StartTicks() {
    theTicks = TickCount();
    return theTicks;
}

void WaitTicks(int16_t n) {
    int32_t tickTarget = int32_t(uint32_t(theTicks) + uint32_t(int32_t(n)));
    // Compared as a difference, so that the wait also ends across a wrap.
    for (int32_t left = int32_t(uint32_t(tickTarget) - uint32_t(TickCount())); left > 0;
         left = int32_t(uint32_t(tickTarget) - uint32_t(TickCount()))) {
        PlatformWaitUntil(PlatformTickDeadline(uint32_t(left)));
    }
    // The mark takes the tick actually reached, so lateness is not made up: from 100 with n = 3, a
    // call at 105 does not sleep and leaves 105, not 103.
    theTicks = TickCount();
}

uint8_t UpdateTicks(int16_t n) { return uint32_t(TickCount()) < uint32_t(theTicks) + uint32_t(int32_t(n)); }

int16_t DelayTicks() { return int16_t(uint32_t(TickCount()) - uint32_t(theTicks)); }

void Delay(int32_t n) {
    if (n > 0) PlatformWaitUntil(PlatformTickDeadline(uint32_t(n)));
}

int32_t StartTime() {
    theTime = ReadMainTime();
    return theTime;
}

void WaitTime(int32_t ms) {
    int32_t timeTarget = int32_t(uint32_t(theTime) + uint32_t(ms));
    int32_t left = int32_t(uint32_t(timeTarget) - uint32_t(ReadMainTime()));
    // A target already passed gives 0 or less and skips the sleep.
    if (left > 0) PlatformWaitUntil(PlatformNowNanoseconds() + uint64_t(left) * 1000000u);
    theTime = ReadMainTime();
}

int32_t DelayTime() { return int32_t(uint32_t(ReadMainTime()) - uint32_t(theTime)); }
