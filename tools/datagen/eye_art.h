// The wall eyes' pictures on the enemy sheet: the sockets with their
// eyeballs, the irises looking in their nine directions, the blinking lids
// and the wide-open stare, drawn so that a player sees an eye.
#pragma once

#include <cstdint>

#include "plain_art.h"

// Paints frame `step` of `action` into `box` when it is a part of a wall eye;
// false for any other action, which the caller paints.
bool PaintEyeFrame(Canvas& canvas, int16_t action, int step, const Rect& box);
