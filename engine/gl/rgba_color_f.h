// A colour in floats, 1.0 being full: the drawing colour of GL images and of
// the 32-bit image buffer.
#pragma once

struct RGBAColorF {
    float red = 1.0f;
    float green = 1.0f;
    float blue = 1.0f;
    float alpha = 1.0f;

    // Back to opaque white.
    void Reset() { *this = RGBAColorF{}; }
    // Red, green and blue to the level; alpha unchanged.
    void SetBright(float level) { red = green = blue = level; }
};
