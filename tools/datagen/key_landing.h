// "Key Landing": a landing at the head of a stair, west of "Winch Gallery"
// and east of "Lock Hall", its edges leading there. From the start on the
// floor the hero passes two hooks hung with key bunches, each giving him
// five keys, and comes to
// the stair door near the right edge, linked to the far door of "Doors":
// going up into it takes him there. Beyond the door hangs a chain on switch
// channel 0; pulling it overhead drops the weight over the middle of the
// floor, on the same channel.
#pragma once

#include <string>
#include <vector>

#include "castle_room_plans.h"
#include "piece_set_tables.h"

// The stair door's set; the key bunches belong in "Basic Stuff".
std::vector<SamplePieceSet> KeyLandingPieceSets();
std::vector<SamplePiece> KeyLandingBasicStuffPieces();
RoomPlan KeyLanding();
