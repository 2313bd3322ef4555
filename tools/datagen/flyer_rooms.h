// The rooms of the flying and falling pests. "Aviary": a timed bat under
// the ceiling, books over the walkway, a bottle generator on a shelf over
// it, a crow on a ledge, a plant pod on its stem by the floor facing the
// way the hero comes, flocks of birds crossing the view while the hero is
// in the room's right part, and a vulture gliding in to its perch in the
// middle, the bounds of its flight stamped. Its left side leads to
// "Invaders", where two vultures glide in, and its right side to
// "Belfry".
#pragma once

#include <vector>

#include "castle_room_plans.h"
#include "piece_set_tables.h"

// "Plant Stems": the stems a plant pod hangs from, opening left or right.
std::vector<SamplePieceSet> FlyerRoomPieceSets();
RoomPlan Aviary();
RoomPlan Invaders();
