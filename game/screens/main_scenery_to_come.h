// The main screen's scenery is being built beside this: until it lands, the
// sky-scroll delay it shares with the end screen is kept here.
#pragma once

#include <cstdint>

// Alternates 1 and 0 so that a scrolling sky moves every second step.
extern uint8_t scrollDelay;
