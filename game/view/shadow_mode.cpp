/*
 * Defines the shared shadow state, zeroed except for the two offsets.
 */
#include "game/view/shadow_mode.h"

uint8_t shadowMode;
int8_t shadOffsH = 6, shadOffsV = 6;
Rect shadowRect;
uint32_t maskLAYERS;
uint16_t maskTABLE[256];
