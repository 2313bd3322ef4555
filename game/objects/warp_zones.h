// The warp zones of a level that wraps around: the strips beyond its left
// and right sides where sprites still count as inside the level. Both are
// all zeros (empty) in a level without warp stamps; placing the level's
// objects rebuilds them.
#pragma once

#include "platform/types.h"

extern Rect warpRectLEFT;
extern Rect warpRectRIGHT;
