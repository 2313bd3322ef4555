// Guard doors: a guard generator does not drop its guards into the room, it
// makes a door in the wall (the GDOOR slot of a free guard slot) that slides
// open, lets a guard step out at its fifth frame, stays open five steps and
// closes. Two doors on one floor line open one after the other. A door
// whose lookup table is bkguardTABLE lets out a black knight's guard.
#pragma once

#include <cstdint>

// A shut door beside the spawn point (x, y), on the floor below it, opening
// toward the level's centre. True with guardNum on its slot; false when
// every guard is in play.
bool NewGuardDoor(int16_t h, int16_t v, int8_t generator);
// One animation step of the door under guardNum.
void AnimateGuardDoor();
