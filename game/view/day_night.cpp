#include "game/view/day_night.h"

TimeInfo timeINFO;

void ResetClockCounters() {
    timeINFO.lastAdvance = 0;
    timeINFO.stepCount = 0;
}
