// One input record of the hero: the flags of one input source for one step.
// The game keeps one for the keyboard and the mouse, one for the joysticks,
// their merge, which the hero reads, and one for the scripted second hero
// of the ending. Flags are 0 or 1.
//
// Name map: where hero control speaks of the record's spare byte that
// latches the action press, it means `actionHeld`.
#pragma once

#include <cstdint>

struct InputData {
    // Built cleared.
    InputData() { Clear(1); }

    // Clears the record; the four directions only when `all` is nonzero.
    void Clear(uint8_t all);
    // Whether any of left, right, up, down, action, duck, jump, teleport,
    // weapon, shoot, pause or escape is set; the aim, the latches and the
    // spare fields do not count.
    uint8_t AnyInput() const;

    uint8_t left, right, up, down;
    uint8_t jump;
    uint8_t shoot;
    uint8_t action;
    uint8_t duck;
    uint8_t aimUp, aimDown;  // nothing sets them
    int16_t aimDelta;        // vertical aim movement of this step, positive downward
    uint8_t teleport;
    uint8_t weapon;
    uint8_t pause;
    uint8_t escape;
    uint8_t actionHeld;    // latch: the current action press has been used
    uint8_t teleportHeld;  // the same for teleport
    int16_t spare1, spare2;
};
