// "Catapult Yard": the catapult on the floor at the right, under a ledge
// from whose left end the hero drops into its bowl; launched, he flies up
// and to the left into a column of secret wall one cell wide standing
// across the yard, blasts his way through it and comes down beyond it,
// tumbling on along the floor into the low haystack (columns 3 and 4)
// before the tall one by the left wall. The room's treasure lies by the
// haystacks and the tower clock hangs over the ledge.
#pragma once

#include <vector>

#include "castle_room_plans.h"
#include "piece_set_tables.h"

std::vector<SamplePieceSet> CatapultYardPieceSets();
RoomPlan CatapultYard();
