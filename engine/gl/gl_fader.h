// The GL fader: the whole GL picture darkened toward a fade colour, drawn
// as a blended quad over it each frame, with the brightness steps and the
// blocking fades built on it.
#pragma once

#include <cstdint>

#include "platform/types.h"

// Brightness is 255 - darkness: 255 shows the picture unchanged, 0 the fade
// colour alone. The fade colour (0-255 a channel) is set directly for
// flashes of another colour than black.
struct GLFader {
    int16_t red;
    int16_t green;
    int16_t blue;
    int16_t darkness;

    // Black fade colour, full brightness.
    void Reset() { red = green = blue = darkness = 0; }
    int16_t Bright() const { return int16_t(255 - darkness); }
    // Brightness limited to 0-255.
    void SetBright(int16_t brightness);
};
extern GLFader glFADER;

int16_t Brightness_GL();
void MinBright_GL();   // brightness 0
void NormBright_GL();  // brightness 255
void MaxBright_GL();   // brightness 255
// Brightness up or down by a step, within 0-255.
void Brighter_GL(uint8_t step);
void Darker_GL(uint8_t step);
// Fade to 255 or to 0 one step a tick, presenting each frame (FlushToScreen);
// a full fade takes 255 / step ticks, rounded up. A step of 0 does nothing.
void FadeIn_GL(uint8_t step);
void FadeOut_GL(uint8_t step);
// Draws the fade over the rectangle (nil = mainRECT) unless the brightness
// is 255; leaves texturing and blending off.
void FadeGL(const Rect* rect);
