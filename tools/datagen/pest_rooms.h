// "Pest Run", the room where the floor pests show their ways: rats and
// snakes choosing between two ropes that hang through a platform (one
// marked against climbing down), a grub crawling on a ledge marked for
// dropping off, a bomb wall whose crack the pests walk into, an exit stamp
// at the room's side, and a spider under the ceiling over the hero's start.
#pragma once

#include <vector>

#include "castle_room_plans.h"
#include "piece_set_tables.h"

// "Pest Run": the bomb-wall halves and the rope through a platform.
std::vector<SamplePieceSet> PestRoomPieceSets();
RoomPlan PestRun();
