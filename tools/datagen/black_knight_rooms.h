// "Black Knight's Throne Room": one screen, 640 pixels wide, entered by a
// door from "Great Hall". The knight sits on his throne on the right; the
// chandelier hangs over the room's middle, shaken by two levers on the left
// at the height of a standing hero's reach (each on a channel of its own that also stamps a cell of the
// chandelier's upper half: it falls at the second shake); bats hang in the
// ceiling's cells 1-3, 6-8, 11-13 and 16-18; a ledge 160 pixels above the
// floor on the left, and the sword under the chandelier.
#pragma once

#include <vector>

#include "castle_room_plans.h"
#include "piece_set_tables.h"

// "Black Knight's Throne": the throne the knight sits on (layer 6).
std::vector<SamplePieceSet> BlackKnightPieceSets();
RoomPlan BlackKnightsThroneRoom();
