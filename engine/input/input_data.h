// One input record of the hero: the flags of one input source for one step.
// The game keeps one for the keyboard, one for the joysticks and their merge,
// which the hero reads, and one for the scripted second hero of the ending.
// Flags are 0 or 1.
#pragma once

#include <cstdint>

struct InputData {
    // Built cleared.
    InputData() { Clear(1); }

    // Clears the record; the four directions only when `all` is nonzero.
    void Clear(uint8_t all);

    uint8_t left, right, up, down;
    uint8_t jump;
    uint8_t shoot;
    uint8_t action;
    uint8_t duck;
    uint8_t aimUp, aimDown;
    int16_t aimDelta;  // vertical aim movement of this step, positive downward
    uint8_t teleport;
    uint8_t weapon;
    uint8_t pause;
    uint8_t escape;
    uint8_t actionHeld;    // latch: the current action press has been used
    uint8_t teleportHeld;  // the same for teleport
    int16_t spare1, spare2;
};
