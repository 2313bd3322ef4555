// "Conveyor Hall", right of "Rope Loft": conveyor belts the hero rides and
// rolls off dead, and a checkpoint that moves his restart point.
#pragma once

#include "castle_room_plans.h"

RoomPlan ConveyorHall();
