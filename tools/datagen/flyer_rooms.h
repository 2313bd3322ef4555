// "Aviary", the room of the flying and falling pests: a timed bat under the
// ceiling, books over the walkway, a bottle generator on a shelf over it,
// crows on a ledge, flocks of birds crossing the view while the hero is in
// the room's right part, and a vulture gliding in to its perch in the
// middle, the bounds of its flight stamped. Its left side leads to "Pest
// Run".
#pragma once

#include "castle_room_plans.h"

RoomPlan Aviary();
