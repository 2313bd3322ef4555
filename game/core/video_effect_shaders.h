// The fragment shaders of the three video effects (grayscale, sepia, black
// and white), each beside a plain function that computes on the processor
// what the shader computes for one pixel. The functions are the reference
// the shaders are held to; change both together.
//
// Each shader reads its texture "texture" at the fragment's first texture
// coordinate; black and white also reads the texture's size in texels
// ("width", "height") to find where the texel lies in its 2 x 2 dither cell.
#pragma once

struct ShaderColor {
    float r, g, b, a;
};

extern const char* const kGrayscaleShaderSource;
extern const char* const kSepiaShaderSource;
extern const char* const kBlackWhiteShaderSource;

// L = 0.30 r + 0.59 g + 0.11 b in every channel; alpha kept.
ShaderColor GrayscaleReference(ShaderColor c);
// The sepia matrix, each channel saturating at 1; alpha kept.
ShaderColor SepiaReference(ShaderColor c);
// An ordered 2 x 2 dither of the luminance to pure black or white: dark
// grays light one texel of the cell, middle grays two (a checker), light
// grays three. (s, t) is the texture coordinate, width and height the
// texture's size in texels; alpha kept.
ShaderColor BlackWhiteReference(ShaderColor c, float s, float t, float width, float height);
