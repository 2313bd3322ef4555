// Rooms furnished by their stamps: "Machine Hall" with the traps and
// mechanisms, "Belfry" with the props, vultures and room-wide settings,
// and "Wrap Court", whose sides join through two warp zones that the logs
// floating across its floor pass through.
#pragma once

#include <vector>

#include "castle_room_plans.h"

RoomPlan MachineHall();
RoomPlan Belfry();
RoomPlan WrapCourt();
// The stamps of these rooms by their plan characters.
std::vector<PieceLegend> FurnishedRoomsLegend();
