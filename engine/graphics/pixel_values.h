// Pixel values shared by the software drawing routines: the see-through value
// of each depth, and the channel arithmetic of 5-5-5 pixels.
//
// A 5-5-5 pixel keeps red in bits 10-14, green in bits 5-9 and blue in bits
// 0-4. To scale or mix all three channels with one multiplication the pixel is
// "spread": green is copied up to bits 21-25 and cleared below, so that each
// channel has five spare bits above it (mask 0x03E07C1F). "Folding" moves green
// back down. The steps are bit-exact with the rotate-and-insert form the
// drawing code has always used, including for values outside 0-31.
#pragma once

#include <cstdint>

// The value that marks a pixel as see-through, compared as the whole value:
// 0 at 8 bits, white (0x7FFF) at 16 bits, 0x00FFFFFF at 32 bits.
template <class Pixel>
inline constexpr Pixel kTransparent = 0;
template <>
inline constexpr uint16_t kTransparent<uint16_t> = 0x7FFF;
template <>
inline constexpr uint32_t kTransparent<uint32_t> = 0x00FFFFFF;

// The channel fields of a spread 5-5-5 pixel.
constexpr uint32_t kSpreadChannels = 0x03E07C1F;

// Green (bits 5-9) copied to bits 21-25 and cleared where it was; every other
// bit of the value stays.
constexpr uint32_t Spread555(uint32_t value) { return (value & 0xFC1FFC1Fu) | ((value & 0x3E0u) << 16); }

// Bits 21-25 copied back down to bits 5-9; the low 16 bits are the pixel.
constexpr uint16_t Fold555(uint32_t value) {
    return static_cast<uint16_t>((value & ~0x3E0u) | ((value >> 16) & 0x3E0u));
}

// Every channel of the pixel times factor/32, rounded down (factors 0-32;
// larger factors let the channels spill into their neighbours).
constexpr uint16_t Darken555(uint16_t pixel, uint32_t factor) {
    return Fold555(((Spread555(pixel) * factor) >> 5) & kSpreadChannels);
}

// Every channel moves from the destination's toward the source's by
// weight/32: d + floor(weight * (s - d) / 32) for weights 0-32. The weight is
// taken as an unsigned 32-bit value (a negative weight wraps); the source may
// carry bits above the pixel's 16, which then spill as the arithmetic gives.
constexpr uint16_t Blend555(uint32_t source, uint16_t destination, uint32_t weight) {
    uint32_t from = Spread555(destination);
    uint32_t step = ((Spread555(source) - from) * weight) >> 5;
    return Fold555((from + step) & kSpreadChannels);
}
