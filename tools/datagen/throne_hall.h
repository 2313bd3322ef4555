// "Throne Hall": the toppling throne with the helmet resting on it, on its
// cracked floor stone before the cracked stones of the wall behind it, and
// the pull chain whose pulls crack them and rock the throne until it
// topples; the twenty treasures along the floor (one room's treasure each,
// all taken as one), a trophy stand with its trophy, and the wind blowing
// through the hall.
#pragma once

#include <vector>

#include "castle_room_plans.h"
#include "piece_set_tables.h"

std::vector<SamplePieceSet> ThroneHallPieceSets();
RoomPlan ThroneHall();
