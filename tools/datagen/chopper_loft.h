// "Chopper Loft", east of "Throwing Range": where the hero straps on the
// chopper pack and learns to fly it. The pack hangs on its hook by the
// entrance with a can of gas beside it; a hazard strip hangs from the
// ceiling in the middle, two checkpoints stand on the course, and a ledge
// at the far end holds more gas to land on. Past the hook stand the pack's
// two stands, each with a pack on it. Its left edge leads back into
// "Throwing Range", on foot by the floor and flying high up.
#pragma once

#include <vector>

#include "castle_room_plans.h"
#include "piece_set_tables.h"

// "Chopper Hooks" (the pack on its hook, the empty hook, for a pack taken
// facing left and one taken facing right) and "Chopper Course" (the hazard
// strip and the two checkpoints) and "Chopper Stands" (the stands, full and
// empty, their feet floor).
std::vector<SamplePieceSet> ChopperLoftPieceSets();
RoomPlan ChopperLoft();
