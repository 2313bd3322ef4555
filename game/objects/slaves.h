// The three whipped slaves: set up again, heads down, each time their
// layer-4 piece (4040) comes near the view.
#pragma once

#include "platform/types.h"

// The slaves stand 40 pixels apart from the cell's right edge, the first
// inside the cell; the area they notice the hero in is 304 x 100 around
// the middle one.
void ActivateSlaves(const Rect& cell);
// One step of the slaves; they do not move yet.
void MoveSlaves();
