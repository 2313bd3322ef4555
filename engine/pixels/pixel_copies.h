// Direct pixel routines of the basic engine: a horizontal mirror of 16-bit
// pixels, an 8-bit rectangle copy and an 8-bit to 1-bit mask maker.
// Rectangles are in each pixel map's own coordinates; nothing outside a
// pixel map's bounds is ever read or written.
#pragma once

#include <cstdint>

#include "platform/toolkit/pixmap.h"

// Mirrors the rectangle of a 16-bit pixel map horizontally in place; an odd
// middle column stays.
void FlipPixels(PixMapHandle pixMap, const Rect* rect);

// Copies 8-bit pixels from the source rectangle to the destination
// rectangle, within the clip (nil: the destination's bounds). The two
// rectangles must be the same size and the destination must meet the clip;
// else nothing is copied and the answer is 0.
uint8_t CopyRect(PixMapHandle source, PixMapHandle destination, const Rect* sourceRect,
                 const Rect* destinationRect, const Rect* clip);

// Turns the source rectangle of an 8-bit map into a mask in a 1-bit map, a
// nonzero pixel setting its bit (the first pixel of each byte in its top
// bit). With merge 0 the mask replaces the bits of the rectangle, with 1 it
// is added to them. A destination that is not 1 bit deep and rectangles of
// different sizes are fatal errors.
void CopyBlack(PixMapHandle source, PixMapHandle destination, const Rect* sourceRect,
               const Rect* destinationRect, uint8_t merge);
