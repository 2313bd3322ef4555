/*
 * Holds the current shake in three globals; a new shake replaces the running one instead of adding
 * to it.
 */
#include "game/hero/screen_shake.h"

#include <cstdlib>

Point shakeDIR;
Point shakeVALUE;
int16_t shakeCOUNT;

void ShakeScreen(int8_t h, int8_t v, int8_t hValue, int8_t vValue, int8_t count) {
    shakeDIR.h = int16_t(std::abs(h));
    shakeDIR.v = int16_t(std::abs(v));
    shakeVALUE = Point{vValue, hValue};
    shakeCOUNT = count;
}

void StopScreenShake() {
    shakeDIR = shakeVALUE = Point{};
    shakeCOUNT = 0;
}
