// The engine's main colour table: the colours of every 8-bit pixel map and
// of the colour indices the drawing helpers take. Nil until the screen's
// colour tables are set up; helpers then leave colours as they are.
#pragma once

#include "platform/toolkit/pixmap.h"

extern CTabHandle mainCLUT;

// Makes entry `index` of the main colour table the current port's
// foreground colour; without a table, or for an index it does not hold,
// the colour stays.
void ForeColorOfIndex(int16_t index);
