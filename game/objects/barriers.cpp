/*
 * An empty overload for an unsigned piece: it ignores its arguments and changes nothing.
 */
#include "game/objects/barriers.h"

void DoBarrier(int32_t, uint16_t, uint8_t, uint8_t) {}
