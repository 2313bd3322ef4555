/*
 * Storage for the two row-skipping switches, both starting at 0.
 */
#include "engine/pixels/line_skipping.h"

uint8_t lineSKIPPING = 0;
uint8_t lineINTERLACE = 0;
