// A spark particle: the element of the spark pool. The spark code sets its
// colour, position and alive byte; the spark drawer places it in the view
// and kills it once it has left the view.
#pragma once

#include <cstdint>

#include "engine/blit/blit_pixel_formats.h"

struct Spark {
    // drawH, drawV from the position, in view pixels; nothing for a dead spark.
    void SetDrawLoc();

    // Red, green and blue as 5-bit channel values 0-31, alpha an opacity out of 32.
    RGBAColor16 color{};
    int32_t posH{}, posV{};    // level pixels in 24.8 fixed point
    int16_t drawH{}, drawV{};  // view pixels
    uint8_t alive{};           // in flight and drawn
};
