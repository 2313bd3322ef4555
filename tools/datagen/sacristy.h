// "Sacristy": a small room with no exits, whose floor in the middle of its
// height (row 7, one cell of platform) holds two secret passages down: the
// one at column 5 over a hollow a row deep, floored at row 9, the one at
// column 14 over stone that fills the room under the floor to its bottom.
// A hero who comes in by no exit starts on the floor at the left.
#pragma once

#include "castle_room_plans.h"

RoomPlan Sacristy();
