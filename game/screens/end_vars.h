// The end screen's state: the credits picture and where it stands, the
// sea's rectangles and oscillators, the sky layer, the music clock and the
// fades.
#pragma once

#include <cstdint>

#include "engine/blit/ripple.h"
#include "engine/gl/image_gl.h"
#include "game/view/scroll_layer.h"
#include "platform/types.h"

constexpr int kRippleStrips = 6;

struct EndVars {
    ImageGL creditsImage;
    Rect oceanRect;   // the ocean picture in the work pixel map
    Rect seaRect;     // the water in the view: rows 336 to 480
    Rect mixRect;     // oceanRect moved down by its height: each frame's water is mixed there
    Rect mirrorRect;  // seaRect moved up by its height: the part of the view mirrored in the water
    Rect rippleSrc[kRippleStrips];  // 40-row strips of mixRect, from its top down
    Rect rippleDst[kRippleStrips];  // 40-row strips of seaRect, from its top down
    RippleInfo ripples[kRippleStrips];
    ScrollLayer skyLayer;  // rows 40 to 376 of the sky, seen at rows 0 to 336
    int16_t creditsTop;    // the credits column's top: 480 (below the view) up to 0
    int16_t musicClock;    // quarter seconds since the music started
    double musicStart;     // the sound clock when it started, in seconds
    uint8_t creditsOn;     // the credits are shown and rising
    uint8_t endDone;       // the fade-out is over: the screen closes
    int8_t fadeDirection;  // +1 fading in, -1 fading out
};
extern EndVars endVARS;

