// "Laboratory" and "Dungeon", the rooms below the hall: the laboratory's
// tube that carries the hero into the custom levels set named for it, the
// portal he comes back to with the set's trophy, its doorway back up into "Great Hall", its floor hatch over "Dungeon" (the
// room a fall out through its floor leads to) and the low hole he crawls
// into "Dungeon" through; "Dungeon" has a doorway back up.
#pragma once

#include <vector>

#include "castle_room_plans.h"
#include "piece_set_tables.h"

// "Laboratory Tubes": the tube and the label above it that names its slot;
// "Laboratory Portal": the portal back from the slot's set.
std::vector<SamplePieceSet> LaboratoryPieceSets();
// The tube's, the label's and the floor hatch's plan characters.
std::vector<PieceLegend> LaboratoryLegend();
RoomPlan Laboratory();
RoomPlan Dungeon();
