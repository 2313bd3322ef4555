// The engine's clocks: a calibrated microsecond clock, millisecond waits that
// sleep, a stopwatch, and the local date as text.
#pragma once

#include <cstdint>

// Calibrates the microsecond clock against the up-time clock, once; the
// second and later calls do nothing.
void InitTime();
// Recomputes the rate between the two clocks since calibration.
void UpdateTime();
// Microseconds on the calibrated clock (before InitTime: the plain
// microsecond clock).
double LocalMicroseconds();
double LocalMilliseconds();
double UnsignedWideToDouble(uint64_t value);

// Remembers the present as the start of a wait.
void StartMilliseconds();
// Returns once `ms` milliseconds have passed since StartMilliseconds. It
// gives the system its idle turn and sleeps, firing the event-loop timers
// that fall due meanwhile.
void WaitMilliseconds(int32_t ms);

// A stopwatch of up to 2,000,000,000 microseconds; starting a running one
// restarts it.
void StartTimer();
// 0 when the stopwatch is not running; otherwise stops it and returns the
// microseconds elapsed (at most 2,000,000,000).
int32_t EndTimer();

// The C library's text of the local date and time without its line feed, in
// one static buffer.
const char* LocalTime();
