// "Watchtower": the top of a tower, reached with `--level` alone. The hero
// starts there wearing the chopper pack, in mid-air, and cans of gas lie on
// the floor below him.
#pragma once

#include "castle_room_plans.h"

RoomPlan Watchtower();
