// A rectangle bursting into pieces of stone, glass, wood, brick or candle:
// short-lived special effects that the debris mover tumbles and fades.
#pragma once

#include <cstdint>

#include "platform/types.h"

// Bursts the level rectangle into up to n pieces of the action's frames,
// flying away from its middle. Stone may come in half-size pieces (all of
// them with allSmall) and is darkened with dark; without burst the pieces of
// anything but brick and small stone lie still.
void DoShatter(Rect* objRect, int16_t action, int8_t n, uint8_t allSmall = 0, uint8_t dark = 0, uint8_t burst = 1);
