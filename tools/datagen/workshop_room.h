// "Workshop": a room of lifts. A platform carries what stands on it between
// two stoppers over a shaft, and a lift rises and sinks in place, turned by
// a stopper below it and by the ceiling above.
#pragma once

#include "castle_room_plans.h"

RoomPlan Workshop();
