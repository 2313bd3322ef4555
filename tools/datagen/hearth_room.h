// "Hearth Room": the fireplace that opens into the witch's cave. It stands
// in the right wall, closed (7782, 7783 over 8038 to 8040).
// Fireballs thrown into it light it; burnt down, it opens (8809 over 9065,
// the rest gone), and the hero's file keeps it open from then on, so the
// room is built with it open.
#pragma once

#include <vector>

#include "castle_room_plans.h"
#include "piece_set_tables.h"

// "Hearth" (the closed fireplace) and "Open Hearth" (the way behind it).
std::vector<SamplePieceSet> HearthRoomPieceSets();
RoomPlan HearthRoom();
