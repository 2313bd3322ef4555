// "Mason's Yard": the walls and ladders that stamps build, side by side. On
// the floor, from the hero's start rightward, the walls of stamps 19 (a
// double wall always broken through), 531 (double, broken through below
// Intermediate), 786 and 787 (single and double, broken through below
// Advanced) and 1043 (a double secret wall); from the ledge on the right,
// ladders down to the floor of stamps 2817 (double), 2818 (the second kind)
// and 2819 (double, the second kind). High on the left a window of frosted
// glass in layer 1 over the back wall, blended over that wall alone.
#pragma once

#include "castle_room_plans.h"

RoomPlan MasonsYard();
