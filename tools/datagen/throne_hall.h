// "Throne Hall": the toppling throne on its cracked floor stone before the
// cracked stone of the wall behind it, the twenty treasures along the
// floor (one room's treasure each, all taken as one), a trophy stand with
// its trophy, and the wind blowing through the hall.
#pragma once

#include <vector>

#include "castle_room_plans.h"
#include "piece_set_tables.h"

std::vector<SamplePieceSet> ThroneHallPieceSets();
RoomPlan ThroneHall();
