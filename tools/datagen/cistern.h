// "Cistern": a small room with no exits, its floor (row 12) broken by a
// pool of water five cells wide, over whose middle a rope hangs so low that
// a hero hanging from its end has his feet just above the water at either
// end of its swing and in the water's top at the bottom of it. A hero who
// comes in by no exit starts on the floor at the left.
#pragma once

#include "castle_room_plans.h"

RoomPlan Cistern();
