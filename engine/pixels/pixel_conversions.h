// One pixel between the 5-5-5 build depth and 0x00RRGGBB, shared by the
// depth copies and the PNG reader.
#pragma once

#include <cstdint>

// A 5-5-5 pixel as 0x00RRGGBB, each channel's top bits repeated below.
inline uint32_t Convert16To32(uint16_t pixel) {
    auto expand = [](uint32_t c) { return (c << 3) | (c >> 2); };
    return expand((pixel >> 10) & 31) << 16 | expand((pixel >> 5) & 31) << 8 | expand(pixel & 31);
}

// The top five bits of red, green and blue of a 0xAARRGGBB pixel as 5-5-5.
inline uint16_t Convert32To16(uint32_t pixel) {
    return uint16_t(((pixel >> 9) & 0x7C00) | ((pixel >> 6) & 0x03E0) | ((pixel >> 3) & 0x001F));
}
