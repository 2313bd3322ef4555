// A gamma table: output intensity 0.0-1.0 for each input level of each
// channel (red, green and blue, 256 levels each, 768 floats in all).
#pragma once

struct GammaTable {
    float red[256];
    float green[256];
    float blue[256];
};
