// The climbing steps of the hero's animation: walking down and up stairs,
// climbing a ladder, getting off and onto it at its top, and the rope's
// climb, turn and grab; a stair or ladder step that reaches the top or
// bottom of the room at an exit stamp leaves a pending exit.
#pragma once

#include <cstdint>

// One animation step of actions 161 to 164 and 180 to 182; any other action
// returns at once.
void HeroSteps_Climb();

// The exit up (stamp 2050, side exit 2) or down (stamp 2051, side exit 3)
// under the hero's centre or a cell beside it, as the hero file's pending
// exit.
void CheckExitUpDown();
// The exit up (stamp 2050, side exit 2) or down (stamp 2051, side exit 3)
// marked at cell c, as the hero file's pending exit when c lies in the level
// and the exit is named; true when it was taken.
bool TakeExitUpDownAt(int32_t cell, bool up);
