/*
 * Adds to the local clock an offset and a drift that grows with the time since `last`, which is
 * reset whenever a reported difference is accepted.
 */
#include "engine/math/synch_time.h"

double SynchTime::GlobalMicroseconds() const {
    const double x = source();
    return x + offset + (x - last) * rate;
}

void SynchTime::SynchMicroseconds(double delta, bool smooth) {
    const double now = source();
    const double elapsed = now - last;
    if (elapsed > 1000000) {
        // A delta of 2000 over 4,000,000 is a drift of 0.0005; smoothed, it adds 0.00025 to rate
        // and 1000 to offset.
        const double drift = delta / elapsed;
        if (smooth && last != 0 && drift > -0.001 && drift < 0.001) {
            rate += drift / 2;
            offset += delta / 2;
        } else {
            offset += delta;
        }
        last = now;
    } else if (delta > 10000 || delta < -10000) {
        offset += delta;
        last = now;
    }
}
