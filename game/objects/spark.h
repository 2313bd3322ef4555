// Sparks: single-pixel particles, up to 1,024 at once in the SPARK pool.
// Bursts are emitted by DoSparks and stepped by MoveSparks; the spark drawer
// places each live spark in the view, plots it and kills it once it has left
// the view.
#pragma once

#include <cstdint>

#include "engine/blit/blit_pixel_formats.h"

struct Spark {
    // Colour (32, 32, 32, 32) and every other field 0.
    void Reset();
    // drawH, drawV from the position, in view pixels; nothing for a dead spark.
    void SetDrawLoc();

    // Red, green and blue as 5-bit channel values 0-31; alpha is both the
    // opacity out of 32 and the steps left to live.
    RGBAColor16 color{};
    int32_t hPos{}, vPos{};      // level pixels in 24.8 fixed point
    int32_t speed{};             // launch speed, 24.8
    int32_t hSpeed{}, vSpeed{};  // per step, 24.8; down is positive
    int16_t angle{};             // launch direction in degrees 0-359, 90 = down
    int16_t drawH{}, drawV{};    // view pixels
    uint8_t dist{};              // launch speed in whole pixels and pull of gravity
    uint8_t active{};            // in flight and drawn
    uint8_t gravity{};           // falls, bounces off floors and drowns
};

// Emits up to n sparks at the level point (h, v). Equal angle bounds mean any
// direction, otherwise minAngle to maxAngle - 1 degrees; equal speeds give
// every spark that speed. color's alpha is the life, shortened by up to 15
// steps with alphaJitter. Nothing is emitted inside a wall during play.
void DoSparks(int16_t n, int8_t minSpeed, int8_t maxSpeed, RGBAColor16 color, int16_t h, int16_t v,
              uint8_t alphaJitter, int16_t minAngle, int16_t maxAngle, uint8_t gravity);
// One game step of every live spark.
void MoveSparks();
