// "Chapel": a small room whose floor is the room's bottom row, with the
// floor piece over a secret passage down standing on it at columns 12 and
// 13 (the piece in column 12; the hero ducks over it with his centre 8
// pixels right of its cell's centre). Under it, at the room's bottom, the
// exit down, named "Upper Gallery". A second passage stands on a ledge in
// the middle of the room (row 8, columns 6 to 9), its piece at column 7:
// far from the room's bottom, it leads out by the same exit. A hero who
// comes in by no exit starts on the floor at the left.
#pragma once

#include <vector>

#include "castle_room_plans.h"
#include "piece_set_tables.h"

// "Secret Passage": the one floor piece over the passage.
std::vector<SamplePieceSet> ChapelPieceSets();
RoomPlan Chapel();
