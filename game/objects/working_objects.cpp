/*
 * Both calls return at once and leave the level as it is.
 */
#include "game/objects/working_objects.h"

void DoBucket(int32_t) {}
void BreakTombstone(int32_t, uint8_t) {}

