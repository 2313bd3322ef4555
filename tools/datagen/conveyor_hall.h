// "Conveyor Hall", right of "Rope Loft": conveyor belts the hero rides and
// rolls off dead.
#pragma once

#include "castle_room_plans.h"

RoomPlan ConveyorHall();
