// "Grand Stairway": a hall of stairs, each flight built by its stamp from a
// ledge down to the floor: down to the right (3073) and to the left, with a
// half step first (3074, 3075), in the second style (3076, 3077) and in the
// room's own style (3078, 3079), whose steps come from the set holding the
// stair-step property. Under the third ledge stands a telescope on the
// floor, where the hero starts; under the fourth hangs a wall torch of the
// stairway, whose flame the room lights above it.
#pragma once

#include <vector>

#include "castle_room_plans.h"
#include "piece_set_tables.h"

// "Stairway Steps" (the second style's steps), "Own Stairs" (the room's own
// steps, the stair-step property on the first of its top row's right-going
// pair), "Telescope" and "Stairway Torch".
std::vector<SamplePieceSet> GrandStairwayPieceSets();
RoomPlan GrandStairway();
