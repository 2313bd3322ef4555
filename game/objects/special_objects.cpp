/*
 * The view activation ignores its argument and only traces its name.
 */
#include "game/objects/special_objects.h"

#include "engine/core/call_trace.h"

void ActivateViewSprites(uint8_t) { TraceCall("ActivateViewSprites"); }
