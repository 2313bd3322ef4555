// Black-and-white dithering of a 16-bit 5-5-5 pixel map by error diffusion.
#pragma once

#include <cstdint>

#include "platform/toolkit/pixmap.h"

// Turns every pixel of the rectangle (storage coordinates: row and column from
// the first pixel; the part outside the storage is left out) into white
// (0x7FFF) or black (0x0000). A pixel's brightness is the sum of its three
// channels (0-93) plus the error passed to it; above 3 x threshold it becomes
// white. One eighth of the error goes to each of the six neighbours right, two
// right, below left, below, below right and two below, as long as they lie in
// the rectangle.
void DitherRect(PixMapHandle map, const Rect* rect, int32_t threshold);
