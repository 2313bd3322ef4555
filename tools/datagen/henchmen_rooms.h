// The henchmen's rooms: "Quarry", where a rock thrower stands beside a
// boulder pile and a brewery henchman beside a barrel pile with a mace
// lying at his side, "Kitchen", where the cook throws his knives, and
// "Guard Post", where guards patrol, shoot and come out of a guard door. They
// lie in a row west of "Action Room": Guard Post, Quarry, Kitchen.
// "Slave Pit", on its own, holds the whip henchman, his slaves and a key
// hook.
#pragma once

#include <vector>

#include "castle_room_plans.h"
#include "piece_set_tables.h"

// "Henchman Piles": the boulder pile and the barrel pile; "Slaves": the
// piece that places the slaves and the two of their picture.
std::vector<SamplePieceSet> HenchmenRoomPieceSets();
RoomPlan Quarry();
RoomPlan Kitchen();
RoomPlan GuardPost();
RoomPlan SlavePit();
