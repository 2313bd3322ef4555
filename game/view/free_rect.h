// A four-cornered quad in level coordinates with its corners in 24.8 fixed
// point (256 = one pixel): 0 top left, 1 top right, 2 bottom right, 3 bottom
// left. The rotating objects (ropes, the swinging blade, the catapult, the
// chandelier, the tumbling chopper pack) are drawn as such quads.
//
// Only the corners for now: rotation, texturing and clipping come with the
// renderer of rotating objects.
#pragma once

#include <cstdint>

#include "platform/types.h"

struct FreeRect {
    int32_t cornerH[4];
    int32_t cornerV[4];

    // The unrotated box: corner 0 to corner 2, in whole pixels.
    Rect GetBounds() const;
};

// Moves the quad by (dh, dv) pixels.
void OffsetFreeRect(FreeRect* quad, int16_t dh, int16_t dv);
