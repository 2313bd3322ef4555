/*
 * Leaves the rectangle as it was, whatever the cell or row.
 */
#include "game/objects/offset_stamps.h"

void CheckOffsetStamp(int32_t, int16_t, Rect*) {}
