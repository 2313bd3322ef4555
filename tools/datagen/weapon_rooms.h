// "Arsenal", the room where loose weapons fall and lie: a ledge over the
// floor with a shovel on it, a mace and a hammer on the floor, a pool of
// water in the floor, a barrier across the floor's right part and a shelf
// whose belt carries things off into the pool. Its left edge leads into
// "Computer Room", its right edge into "Gatehouse", whose left edge leads
// back.
#pragma once

#include <vector>

#include "castle_room_plans.h"
#include "piece_set_tables.h"

// The rooms' own sets: "Belts", a belt running left over one running
// right, and "Terminals", the Computer Room's screens.
std::vector<SamplePieceSet> WeaponPieceSets();

RoomPlan Arsenal();
// "Computer Room", whose terminal chains choose the custom level sets; its
// right edge leads into "Arsenal", whose left edge leads back, and its left
// edge into "Puzzle Room".
RoomPlan ComputerRoom();
