// The screen shake that knocks, bumps and blasts start; the frame loop shakes
// the view while the count runs.
#pragma once

#include <cstdint>

#include "platform/types.h"

extern Point shakeDIR;    // the vertical and horizontal amplitude
extern Point shakeVALUE;  // the vertical and horizontal value
extern int16_t shakeCOUNT;  // steps left to shake

// Amplitudes |h| and |v|, values (vValue, hValue), `count` steps.
void ShakeScreen(int8_t h, int8_t v, int8_t hValue, int8_t vValue, int8_t count);
// No shake, no amplitude: a new game does not carry on the last one's.
void StopScreenShake();
