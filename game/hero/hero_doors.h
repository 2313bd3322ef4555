// The hero walks into a door: he turns into the scene, centred on the
// door, and the hero file records the door's link and the level it leads
// to; the door walk's steps and the level change follow.
#pragma once

#include <cstdint>

class Hero;

// h: the door's horizontal centre; doorStamp: its link stamp (1792 to 1799),
// or -1 in the hedge maze. Any other stamp outside the maze does nothing.
void HeroEnterDoor(int16_t h, int32_t doorStamp);
// The door walk's start, whichever way he turned to the door: the walk in
// next, at full brightness and exit volume, exiting and out of harm's way.
void StartDoorWalk(Hero& hero);
