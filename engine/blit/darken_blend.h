// The two channel operations of the 16-bit shading paths, done on the spread
// form of 5-5-5 pixels so that one multiplication scales all three channels.
// Both are bit-exact with the rotate-and-mask steps the drawing code has always
// used, including for values outside their usual ranges.
#pragma once

#include <cstdint>

#include "engine/blit/blit_pixel_formats.h"

// Every channel of the pixel times factor/32, rounded down (factors 0-32;
// larger factors let the channels spill into their neighbours).
inline uint16_t Darken555(uint16_t pixel, uint32_t factor) {
    return FoldPixel16(((SpreadPixel16(pixel) * factor) >> 5) & kSpreadChannels);
}

// Moves a spread destination d toward a spread colour g by the share k/32,
// every channel at once: each channel becomes d + floor((g - d) * k / 32).
// The subtraction and product wrap in 32 bits; the wrap of a negative channel
// lands only in bits the mask clears.
inline uint32_t BlendSpread(uint32_t d, uint32_t g, uint32_t k) {
    return (d + (((g - d) * k) >> 5)) & kSpreadChannels;
}

// Every channel moves from the destination's toward the source's by
// weight/32: d + floor(weight * (s - d) / 32) for weights 0-32. The weight is
// taken as an unsigned 32-bit value (a negative weight wraps); the source may
// carry bits above the pixel's 16, which then spill as the arithmetic gives.
inline uint16_t Blend555(uint32_t source, uint16_t destination, uint32_t weight) {
    return FoldPixel16(BlendSpread(SpreadPixel16(destination), SpreadPixel16(source), weight));
}
