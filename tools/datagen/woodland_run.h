// "Woodland Run": a forest path two and a half screens wide, its forest
// foreground scrolling in front of the room (stamp 3335). Boulders roll in
// at the left edge along the floor: through the first stone wall, over
// which stamps 3599 let them roll, and back from the second, which has
// none. The hero starts on a long ledge above their way.
#pragma once

#include "castle_room_plans.h"

RoomPlan WoodlandRun();
