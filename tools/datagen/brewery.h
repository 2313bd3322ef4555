// "Brewery": the second brewery henchman beside his barrel pile on the
// floor, a laser beam that fires rightward across the floor from an emitter
// by the left wall, and on the ledge where the hero starts a chopper pack on
// a hook, put back on it each time the room is entered.
#pragma once

#include "castle_room_plans.h"

RoomPlan Brewery();
