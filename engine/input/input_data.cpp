/*
 * Resets an input record and tests it for player input; a partial clear keeps the directions, so
 * held movement survives while the other fields start over.
 */
#include "engine/input/input_data.h"

void InputData::Clear(uint8_t all) {
    if (all) left = right = up = down = 0;
    jump = shoot = action = duck = 0;
    aimUp = aimDown = 0;
    aimDelta = 0;
    teleport = weapon = pause = escape = 0;
    actionHeld = teleportHeld = 0;
    spare1 = spare2 = 0;
}

uint8_t InputData::AnyInput() const {
    return left || right || up || down || action || duck || jump || teleport || weapon || shoot || pause || escape;
}
