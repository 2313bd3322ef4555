// Pacing in ticks (1/60 second) and in milliseconds. Every wait sleeps and
// keeps the event-loop timers running; none spins.
#pragma once

#include <cstdint>

// The tick count at the last StartTicks, advanced by WaitTicks.
extern int32_t theTicks;
// The millisecond clock value at the last StartTime, advanced by WaitTime,
// and the clock the time variant reads (fed from the monotonic clock).
extern int32_t theTime;
extern int32_t mainTIME;

// Reads the tick count into theTicks and returns it. Every screen frame
// starts with it.
int32_t StartTicks();
// Waits until n ticks after theTicks; theTicks then holds the tick at which
// the wait ended, so consecutive waits pace from there.
void WaitTicks(int16_t n);
// True while the tick count is below theTicks + n.
uint8_t UpdateTicks(int16_t n);
// Ticks since theTicks, wrapping at 16 bits.
int16_t DelayTicks();

// Waits n ticks from now, leaving theTicks alone.
void Delay(int32_t n);

// The same three on the millisecond clock.
int32_t StartTime();
void WaitTime(int32_t ms);
int32_t DelayTime();
