// A clock kept in step with another machine's: the local clock plus an
// offset and a drift rate, adjusted by the differences the other side reports.
#pragma once

#include "engine/math/time_utils.h"

class SynchTime {
public:
    // The other machine's time in microseconds: x + offset + (x - last) * rate,
    // x being the local clock.
    double GlobalMicroseconds() const;
    double GlobalMilliseconds() const { return 0.001 * GlobalMicroseconds(); }

    // Takes in a reported difference between the two clocks. After more than
    // a second since the last adjustment it becomes drift (with smooth set,
    // a small drift is split between rate and offset) or offset; within a
    // second only a difference beyond 10 ms moves the offset.
    void SynchMicroseconds(double delta, bool smooth);
    void SynchMilliseconds(double delta, bool smooth) { SynchMicroseconds(1000 * delta, smooth); }

    double (*source)() = LocalMicroseconds;  // the local time in microseconds
    double offset = 0;                       // microseconds
    double rate = 0;                         // drift per microsecond
    double last = 0;                         // local time of the last adjustment, 0 = never
};
