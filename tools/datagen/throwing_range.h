// "Throwing Range", east of "Trap Hall": what the hero's bombs break. From
// the entrance: a secret wall, a blastable wall with an L-shaped secret
// passage above and behind it, a tombstone and two grave crosses (the last
// one to break opens the barrier by the far wall), boards, a belt
// running right, and the rope of a hanging bucket; torches on the walls and
// moths under the ceiling. Its right edge leads into "Chopper Loft".
#pragma once

#include <vector>

#include "castle_room_plans.h"
#include "piece_set_tables.h"

// The blastable walls' other pieces and rubble, the secret walls and the
// secret cover, the crosses, boards, bucket hook and belt pieces.
std::vector<SamplePieceSet> ThrowingRangePieceSets();
RoomPlan ThrowingRange();
