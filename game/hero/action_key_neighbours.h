// Stand-ins for routines of the hero's neighbours that the action key calls
// before their own code is in the game: each does the least the action key
// relies on, under its real name, and gives way to the real routine.
#pragma once

#include <cstdint>

#include "platform/types.h"

// Stand-in: the hero starts picking up what lies at his feet: from a duck or
// a crawl the ducking pick-up, otherwise the standing one (2 pixels
// forward), centred and keeping his feet; the pick-up's target is the item
// pool (longA -1) until the caller names a cell; the action press is used.
void HeroPickup();
// Stand-in: no henchman is ever found standing on the hero's bottom line.
bool CheckHenchmanPosition(Rect* henchman);
// Stand-ins: the wall eyes are not in the game yet, so closing them while
// the hero takes armour or a trophy, and opening them again when he puts
// the shield back, do nothing.
void DisableEyes();
void EnableEyes();
