// "Trap Hall", east of "Machine Hall": the traps and the swinging and
// shooting machinery at work. A trap door in the floor by the entrance
// drops the hero into the cellar below, spikes rise from the floor, a
// pounder hammers it, two laser beams fire across the room in turn, a rope
// and the blade swing overhead, a chandelier hangs over the floor, and a
// pool by the far wall swallows what rolls into it.
#pragma once

#include <vector>

#include "castle_room_plans.h"
#include "piece_set_tables.h"

RoomPlan TrapHall();
// The trap door's floor and its open hole, and the laser emitters.
std::vector<SamplePieceSet> TrapPieceSets();
