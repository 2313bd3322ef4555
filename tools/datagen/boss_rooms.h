// The rooms of the first bosses, joined in a row going left from "Upper
// Gallery": "Hog Run", where a warthog charges along a platform over two
// fire jets; "Moat", where a tentacle rises from the water under the floor
// and its death opens a gate; and "Gargoyle Bridge", where a gargoyle
// swoops over a pit that falls into "Dungeon".
#pragma once

#include "castle_room_plans.h"

RoomPlan Moat();
RoomPlan HogRun();
RoomPlan GargoyleBridge();
