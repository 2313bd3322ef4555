// The common ground of every software drawing routine: the three pixel
// depths with their see-through values, the colour-level record
// RGBAColor16 with its inline wrapper QuickRGBA16, and the two
// rotate-and-mask bit-field operations the 16-bit blend paths use.
#pragma once

#include <bit>
#include <cstdint>

// Pixel types and their transparent value T. A pixel equal to T is never
// drawn by the transparent-aware modes; comparisons are on the whole value,
// so 0xFFFF at 16 bits and 0xFFFFFFFF at 32 bits are ordinary colours.
template <class Pixel>
struct PixelFormat;

template <>
struct PixelFormat<uint8_t> {
    static constexpr uint8_t kTransparent = 0;  // colour index 0
    static constexpr int kBits = 8;
};

template <>
struct PixelFormat<uint16_t> {
    static constexpr uint16_t kTransparent = 0x7FFF;  // 5-5-5 white
    static constexpr int kBits = 16;
};

template <>
struct PixelFormat<uint32_t> {
    static constexpr uint32_t kTransparent = 0x00FFFFFF;
    static constexpr int kBits = 32;
};

template <class Pixel>
inline constexpr Pixel kTransparentPixel = PixelFormat<Pixel>::kTransparent;

// The index of a pixel into a lookup table of its depth. 16-bit tables hold
// the 32,768 colours of 5-5-5 pixels; bit 15 carries no colour, so it is
// dropped rather than letting such a pixel read past the table's end.
inline constexpr uint32_t LookupIndex(uint8_t pixel) { return pixel; }
inline constexpr uint32_t LookupIndex(uint16_t pixel) { return pixel & 0x7FFFu; }
inline constexpr uint32_t LookupIndex(uint32_t pixel) { return pixel; }

// Colour levels in 32nds; 32 is neutral for every field (the pixel drawn
// unchanged and fully opaque). Lower channel levels darken, higher ones move
// toward white; alpha is the opacity.
struct RGBAColor16 {
    uint8_t red;
    uint8_t green;
    uint8_t blue;
    int8_t alpha;

    RGBAColor16() { Reset(); }
    void Reset() { red = green = blue = 32, alpha = 32; }
    // Red, green and blue to one level; alpha keeps its value.
    void SetBright(int8_t level) { red = green = blue = uint8_t(level); }
};

// A temporary colour, so that a literal colour can be passed where an
// RGBAColor16 pointer or reference is expected. Each value keeps only its low
// byte (an alpha of 128 or more turns negative).
class QuickRGBA16 {
public:
    QuickRGBA16(uint16_t r, uint16_t g, uint16_t b, uint16_t a) {
        color_.red = uint8_t(r);
        color_.green = uint8_t(g);
        color_.blue = uint8_t(b);
        color_.alpha = int8_t(uint8_t(a));
    }
    operator RGBAColor16*() { return &color_; }
    operator RGBAColor16&() { return color_; }

private:
    RGBAColor16 color_;
};

// Bit masks by (begin, end), bits numbered from the most significant (bit 0
// is 0x80000000): bits begin through end set, wrapping past bit 31 to bit 0
// when begin > end. Filled before main by maskTableConstructor.
extern uint32_t rlMask[32][32];

class MaskTableConstructor {
public:
    MaskTableConstructor();
};
extern MaskTableConstructor maskTableConstructor;

// Rotate left by shift (taken modulo 32), then keep the bits of the mask
// (begin, end).
inline uint32_t __rlwinm(uint32_t value, uint8_t shift, uint8_t begin, uint8_t end) {
    return std::rotl(value, shift & 31) & rlMask[begin][end];
}

// Rotate source left by shift, then insert it into target under the mask
// (begin, end): bits outside the mask come from target.
inline uint32_t __rlwimi(uint32_t target, uint32_t source, uint8_t shift, uint8_t begin, uint8_t end) {
    const uint32_t mask = rlMask[begin][end];
    return (std::rotl(source, shift & 31) & mask) | (target & ~mask);
}

// The masks the 5-5-5 paths use, in rlMask numbering.
constexpr uint32_t kRedField16 = 0x00007C00;        // (17, 21)
constexpr uint32_t kGreenField16 = 0x000003E0;      // (22, 26)
constexpr uint32_t kBlueField16 = 0x0000001F;       // (27, 31)
constexpr uint32_t kSpreadGreenField = 0x03E00000;  // (6, 10): green moved up 16 bits
constexpr uint32_t kSpreadChannels = 0x03E07C1F;    // red, green, blue apart

// The spread form of a 5-5-5 pixel: green copied up to bits 21-25 and
// cleared at bits 5-9, so that each channel can be multiplied by a factor up
// to 32 and shifted right by 5 without running into its neighbour.
inline uint32_t SpreadPixel16(uint32_t pixel) { return __rlwimi(pixel, pixel, 16, 6, 10) & 0xFFFFFC1F; }

// Back from the spread form: green folded down to bits 5-9, low 16 bits kept.
inline uint16_t FoldPixel16(uint32_t spread) { return uint16_t(__rlwimi(spread, spread, 16, 22, 26)); }
